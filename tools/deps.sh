#!/bin/sh
# Installs the Debian packages that the build and the tests use, when it can
# (root with apt-get); otherwise names the missing ones. With "windows", the
# packages of the Windows build, its tests under Wine and its installer too; with "web",
# those of the web build and its tests in headless Chromium.
pkgs="cmake g++ make python3 libgtest-dev libbenchmark-dev libx11-dev libcairo2-dev fonts-dejavu-core libedit-dev pkg-config xvfb x11-utils tmux man-db clang libclang-rt-14-dev gdal-bin python3-ezdxf libeigen3-dev libboost-math-dev python3-numpy"
if [ "$1" = web ]; then
  pkgs="$pkgs emscripten libstb-dev chromium-headless-shell fonts-dejavu-core"
fi
if [ "$1" = windows ]; then
  pkgs="$pkgs g++-mingw-w64-x86-64-posix wine wine64 nsis zip groff xvfb"
fi
missing=""
for p in $pkgs; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
  echo "tavelo: installing$missing"
  (apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing) >/dev/null 2>&1 ||
    echo "tavelo: could not install$missing; the build goes on without what is missing"
else
  echo "tavelo: missing packages:$missing (install them with apt-get; the build goes on without them)"
fi
exit 0
