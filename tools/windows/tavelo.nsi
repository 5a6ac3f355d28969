; The installer of tavelo for Windows: both programs, the manual and the
; sample surveys under Program Files, a Start-menu entry that opens a console
; running tavelo in the user's documents folder, and an uninstaller.
; makensis -DVERSION=... -DSOURCE=<staging folder> -DSORTIE=<setup.exe> tavelo.nsi
; A 64-bit installer, as the programs it installs (and Wine runs it without its 32-bit part)
Target amd64-unicode
SetCompressor /SOLID lzma
Name "tavelo ${VERSION}"
OutFile "${SORTIE}"
InstallDir "$PROGRAMFILES64\tavelo"
RequestExecutionLevel admin
ShowInstDetails show

!define CLE "Software\Microsoft\Windows\CurrentVersion\Uninstall\tavelo"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "tavelo"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File "${SOURCE}\tavelo.exe"
  File "${SOURCE}\tavelo-ancien.exe"
  File "${SOURCE}\README.md"
  File "${SOURCE}\tavelo.html"
  SetOutPath "$INSTDIR\examples"
  File "${SOURCE}\examples\*.*"
  SetOutPath "$INSTDIR\glibc-libm"
  File "${SOURCE}\glibc-libm\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateDirectory "$SMPROGRAMS\tavelo"
  ; cmd expands the user's folder when the entry is opened, for whoever opens it.
  CreateShortCut "$SMPROGRAMS\tavelo\tavelo.lnk" "$SYSDIR\cmd.exe" \
    '/c cd /d "%USERPROFILE%\Documents" && "$INSTDIR\tavelo.exe"' "$INSTDIR\tavelo.exe" 0
  CreateShortCut "$SMPROGRAMS\tavelo\Manuel de tavelo.lnk" "$INSTDIR\tavelo.html"
  CreateShortCut "$SMPROGRAMS\tavelo\Desinstaller tavelo.lnk" "$INSTDIR\uninstall.exe"
  WriteRegStr HKLM "${CLE}" "DisplayName" "tavelo"
  WriteRegStr HKLM "${CLE}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${CLE}" "Publisher" "tavelo"
  WriteRegStr HKLM "${CLE}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${CLE}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegDWORD HKLM "${CLE}" "NoModify" 1
  WriteRegDWORD HKLM "${CLE}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\tavelo\tavelo.lnk"
  Delete "$SMPROGRAMS\tavelo\Manuel de tavelo.lnk"
  Delete "$SMPROGRAMS\tavelo\Desinstaller tavelo.lnk"
  RMDir "$SMPROGRAMS\tavelo"
  Delete "$INSTDIR\tavelo.exe"
  Delete "$INSTDIR\tavelo-ancien.exe"
  Delete "$INSTDIR\README.md"
  Delete "$INSTDIR\tavelo.html"
  RMDir /r "$INSTDIR\examples"
  RMDir /r "$INSTDIR\glibc-libm"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${CLE}"
SectionEnd
