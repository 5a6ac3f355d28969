#!/bin/sh
# Packages the Windows build: dist/tavelo-VERSION-win64.zip (both programs,
# the sample surveys, the README, the manual as HTML and the licence of the
# glibc code they hold) and the installer
# dist/tavelo-VERSION-setup.exe made with NSIS.
#   tools/windows/paquet.sh BUILD_WINDOWS
set -e
racine=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
version=$(cat "$build/VERSION")
dist="$racine/dist"
nom="tavelo-$version-win64"
etape="$build/paquet/$nom"
rm -rf "$build/paquet"
mkdir -p "$etape/examples" "$etape/glibc-libm" "$dist"
cp "$build/tavelo.exe" "$build/tavelo-ancien.exe" "$racine/README.md" "$etape/"
cp "$racine"/examples/* "$etape/examples/"
# The programs hold glibc's atan, sin and cos: its licence and where its source is.
cp "$racine/third_party/glibc-libm/COPYING.LIB" "$racine/third_party/glibc-libm/README.md" \
  "$etape/glibc-libm/"
groff -man -Thtml -P -l "$racine/man/tavelo.1" > "$etape/tavelo.html" 2>"$build/paquet/groff.err"
if [ -s "$build/paquet/groff.err" ]; then
  cat "$build/paquet/groff.err" >&2
  exit 1
fi
rm -f "$dist/$nom.zip"
(cd "$build/paquet" && zip -q -r -X "$dist/$nom.zip" "$nom")
makensis -V2 -DVERSION="$version" -DSOURCE="$etape" -DSORTIE="$dist/tavelo-$version-setup.exe" \
  "$racine/tools/windows/tavelo.nsi" >"$build/paquet/makensis.log" || {
  cat "$build/paquet/makensis.log" >&2
  exit 1
}
echo "tavelo: $dist/$nom.zip and $dist/tavelo-$version-setup.exe"
