; The installer of tavelo for Windows (NSIS, Modern UI), in French or English:
; welcome, licence, folder, progress, a finish page that can start tavelo.
; Both programs, the manual, the README and the licences go under Program
; Files; the sample surveys go into the user's own working folder
; (Documents\tavelo\EXAMPLES), where the Start-menu entries start the programs.
; The uninstaller removes what was installed and nothing else: an example the
; user changed, or any file the user wrote, stays.
;   makensis -DVERSION=... -DSOURCE=<staging folder> -DSORTIE=<setup.exe> -DICONE=<.ico> tavelo.nsi
Unicode true
; A 64-bit installer, as the programs it installs (and Wine runs it without its 32-bit part)
Target amd64-unicode
SetCompressor /SOLID lzma
Name "tavelo ${VERSION}"
OutFile "${SORTIE}"
InstallDir "$PROGRAMFILES64\tavelo"
RequestExecutionLevel admin
ShowInstDetails show
BrandingText "tavelo ${VERSION}"

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define CLE "Software\Microsoft\Windows\CurrentVersion\Uninstall\tavelo"
!define CLE_UTILISATEUR "Software\tavelo"
!define EDITEUR "the tavelo authors"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1036 "ProductName" "tavelo"
VIAddVersionKey /LANG=1036 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1036 "FileDescription" "Installation de tavelo"
VIAddVersionKey /LANG=1036 "CompanyName" "${EDITEUR}"
VIAddVersionKey /LANG=1036 "LegalCopyright" "Copyright (c) ${EDITEUR}, MIT licence"

!define MUI_ICON "${ICONE}"
!define MUI_UNICON "${ICONE}"
!define MUI_ABORTWARNING
; The language chosen is kept for the uninstaller.
!define MUI_LANGDLL_REGISTRY_ROOT HKCU
!define MUI_LANGDLL_REGISTRY_KEY "${CLE_UTILISATEUR}"
!define MUI_LANGDLL_REGISTRY_VALUENAME "Langue"

!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "$(LANCER)"
!define MUI_FINISHPAGE_RUN_FUNCTION Lance
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "$(LIRE_README)"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${SOURCE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "English"

LangString LANCER ${LANG_FRENCH} "Lancer tavelo"
LangString LANCER ${LANG_ENGLISH} "Start tavelo"
LangString LIRE_README ${LANG_FRENCH} "Afficher le fichier README"
LangString LIRE_README ${LANG_ENGLISH} "Show the README"
LangString MANUEL ${LANG_FRENCH} "Manuel de tavelo"
LangString MANUEL ${LANG_ENGLISH} "tavelo manual"
LangString EXEMPLES ${LANG_FRENCH} "Exemples"
LangString EXEMPLES ${LANG_ENGLISH} "Examples"
LangString DESINSTALLER ${LANG_FRENCH} "Desinstaller tavelo"
LangString DESINSTALLER ${LANG_ENGLISH} "Uninstall tavelo"

Var DOSSIER  ; the user's working folder

; An example copied into the user's folder, unless a file of that name is
; there already (the user's); its time is noted, to tell at uninstalling
; whether the user has changed it since.
!macro EXEMPLE NOM
  IfFileExists "$DOSSIER\EXAMPLES\${NOM}" +4 0
  File "${SOURCE}\EXAMPLES\${NOM}"
  GetFileTime "$DOSSIER\EXAMPLES\${NOM}" $0 $1
  WriteRegStr HKCU "${CLE_UTILISATEUR}\exemples" "${NOM}" "$0 $1"
!macroend

; The example removed if it is the one installed, unchanged.
!macro UN_EXEMPLE NOM
  ReadRegStr $2 HKCU "${CLE_UTILISATEUR}\exemples" "${NOM}"
  StrCmp $2 "" +4 0
  GetFileTime "$DOSSIER\EXAMPLES\${NOM}" $0 $1
  StrCmp $2 "$0 $1" 0 +2
  Delete "$DOSSIER\EXAMPLES\${NOM}"
!macroend

Function .onInit
  !insertmacro MUI_LANGDLL_DISPLAY
FunctionEnd

Function un.onInit
  !insertmacro MUI_UNGETLANGUAGE
FunctionEnd

; The finish page starts tavelo as the Start-menu entry does, in the user's folder.
Function Lance
  ExecShell "open" "$SMPROGRAMS\tavelo\tavelo.lnk"
FunctionEnd

Section "tavelo"
  ; The user who installs gets the working folder and the Start-menu entries.
  SetShellVarContext current
  StrCpy $DOSSIER "$DOCUMENTS\tavelo"
  SetOutPath "$INSTDIR"
  File "${SOURCE}\tavelo.exe"
  File "${SOURCE}\tavelo-ancien.exe"
  File "${SOURCE}\README.txt"
  File "${SOURCE}\LICENSE.txt"
  File "${SOURCE}\tavelo.html"
  SetOutPath "$INSTDIR\glibc-libm"
  File "${SOURCE}\glibc-libm\COPYING.LIB"
  File "${SOURCE}\glibc-libm\README.md"
  CreateDirectory "$DOSSIER\EXAMPLES"
  SetOutPath "$DOSSIER\EXAMPLES"
  !include "${SOURCE}\..\exemples.nsh"
  WriteRegStr HKCU "${CLE_UTILISATEUR}" "Dossier" "$DOSSIER"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; A shortcut starts in the folder of the last SetOutPath: the user's own.
  CreateDirectory "$SMPROGRAMS\tavelo"
  SetOutPath "$DOSSIER"
  CreateShortCut "$SMPROGRAMS\tavelo\tavelo.lnk" "$INSTDIR\tavelo.exe" "" "$INSTDIR\tavelo.exe" 0
  CreateShortCut "$SMPROGRAMS\tavelo\tavelo-ancien.lnk" "$INSTDIR\tavelo-ancien.exe" "" \
    "$INSTDIR\tavelo-ancien.exe" 0
  CreateShortCut "$SMPROGRAMS\tavelo\$(MANUEL).lnk" "$INSTDIR\tavelo.html"
  CreateShortCut "$SMPROGRAMS\tavelo\$(EXEMPLES).lnk" "$DOSSIER\EXAMPLES"
  CreateShortCut "$SMPROGRAMS\tavelo\README.lnk" "$INSTDIR\README.txt"
  CreateShortCut "$SMPROGRAMS\tavelo\$(DESINSTALLER).lnk" "$INSTDIR\uninstall.exe"

  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegStr HKLM "${CLE}" "DisplayName" "tavelo"
  WriteRegStr HKLM "${CLE}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${CLE}" "DisplayIcon" "$INSTDIR\tavelo.exe,0"
  WriteRegStr HKLM "${CLE}" "Publisher" "${EDITEUR}"
  WriteRegStr HKLM "${CLE}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${CLE}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${CLE}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${CLE}" "EstimatedSize" $0
  WriteRegDWORD HKLM "${CLE}" "NoModify" 1
  WriteRegDWORD HKLM "${CLE}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\tavelo\tavelo.lnk"
  Delete "$SMPROGRAMS\tavelo\tavelo-ancien.lnk"
  Delete "$SMPROGRAMS\tavelo\$(MANUEL).lnk"
  Delete "$SMPROGRAMS\tavelo\$(EXEMPLES).lnk"
  Delete "$SMPROGRAMS\tavelo\README.lnk"
  Delete "$SMPROGRAMS\tavelo\$(DESINSTALLER).lnk"
  RMDir "$SMPROGRAMS\tavelo"
  ReadRegStr $DOSSIER HKCU "${CLE_UTILISATEUR}" "Dossier"
  StrCmp $DOSSIER "" programmes
  !include "${SOURCE}\..\un_exemples.nsh"
  ; Emptied folders go; a folder that holds the user's files stays.
  RMDir "$DOSSIER\EXAMPLES"
  RMDir "$DOSSIER"
programmes:
  Delete "$INSTDIR\tavelo.exe"
  Delete "$INSTDIR\tavelo-ancien.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\tavelo.html"
  Delete "$INSTDIR\glibc-libm\COPYING.LIB"
  Delete "$INSTDIR\glibc-libm\README.md"
  RMDir "$INSTDIR\glibc-libm"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${CLE}"
  DeleteRegKey HKCU "${CLE_UTILISATEUR}"
SectionEnd
