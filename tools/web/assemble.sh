#!/bin/sh
# Lays out dist/web/ from the page's files (web/) and the web builds' programs
# (BUILD/st, BUILD/mt); the service worker's cache is named for their contents.
set -e
BUILD=${1:-build-web}
OUT=${2:-dist/web}
rm -rf "$OUT"
mkdir -p "$OUT"
cp web/index.html web/app.js web/manifest.webmanifest web/icone.svg "$OUT/"
for ed in tavelo tavelo-ancien; do
  for f in "$BUILD/st/$ed-st.js" "$BUILD/st/$ed-st.wasm" "$BUILD/mt/$ed-mt.js" "$BUILD/mt/$ed-mt.wasm" \
           "$BUILD/mt/$ed-mt.worker.js"; do
    if [ -f "$f" ]; then cp "$f" "$OUT/"; else echo "tavelo: $f not built: the page will not have it"; fi
  done
done
version=$(cat "$OUT"/* | sha256sum | cut -c1-16)
sed "s/@VERSION@/$version/" web/sw.js > "$OUT/sw.js"
echo "tavelo: dist/web/ laid out (version $version)"
