#!/bin/sh
# Packages the Windows build: dist/tavelo-VERSION-win64.zip (both programs,
# stripped of their debug sections, the sample surveys in EXAMPLES, the
# Windows README and the licence as CRLF text, the manual as HTML, and the
# licence of the glibc code they hold) and the installer
# dist/tavelo-VERSION-setup.exe made with NSIS.
#   tools/windows/paquet.sh BUILD_WINDOWS
set -e
racine=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
version=$(cat "$build/VERSION")
dist="$racine/dist"
nom="tavelo-$version-win64"
paquet="$build/paquet"
etape="$paquet/$nom"
rm -rf "$paquet"
mkdir -p "$etape/EXAMPLES" "$etape/glibc-libm" "$dist"
for exe in tavelo tavelo-ancien; do
  x86_64-w64-mingw32-strip -o "$etape/$exe.exe" "$build/$exe.exe"
done
# Plain text as Windows' own tools show it: CR LF line ends.
sed 's/$/\r/' "$racine/tools/windows/README.txt" > "$etape/README.txt"
sed 's/$/\r/' "$racine/LICENSE" > "$etape/LICENSE.txt"
cp "$racine"/examples/* "$etape/EXAMPLES/"
# The programs hold glibc's atan, sin and cos: its licence and where its source is.
cp "$racine/third_party/glibc-libm/COPYING.LIB" "$racine/third_party/glibc-libm/README.md" \
  "$etape/glibc-libm/"
groff -man -Thtml -P -l "$racine/man/tavelo.1" > "$etape/tavelo.html" 2>"$paquet/groff.err"
if [ -s "$paquet/groff.err" ]; then
  cat "$paquet/groff.err" >&2
  exit 1
fi
# The installer names each example it installs, and the uninstaller each it may remove.
: > "$paquet/exemples.nsh"
: > "$paquet/un_exemples.nsh"
for f in "$racine"/examples/*; do
  echo "!insertmacro EXEMPLE \"$(basename "$f")\"" >> "$paquet/exemples.nsh"
  echo "!insertmacro UN_EXEMPLE \"$(basename "$f")\"" >> "$paquet/un_exemples.nsh"
done
rm -f "$dist/$nom.zip"
(cd "$paquet" && zip -q -r -X "$dist/$nom.zip" "$nom")
makensis -V2 -DVERSION="$version" -DSOURCE="$etape" -DSORTIE="$dist/tavelo-$version-setup.exe" \
  -DICONE="$build/tavelo.ico" "$racine/tools/windows/tavelo.nsi" >"$paquet/makensis.log" || {
  cat "$paquet/makensis.log" >&2
  exit 1
}
echo "tavelo: $dist/$nom.zip and $dist/tavelo-$version-setup.exe"
