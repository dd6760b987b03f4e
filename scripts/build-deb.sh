#!/usr/bin/env bash
# Installs what is missing, builds Sortilo in release mode and makes the Debian package
# build/sortilo_<version>_amd64.deb (install it with: apt install ./build/sortilo_*.deb).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$here/build" -j"$(nproc)" --target sortilo manpage
cd "$here/build" && cpack -G DEB
