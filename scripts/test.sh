#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite headless.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/install-deps.sh"
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSORTILO_WERROR=ON \
    "${launcher[@]}"
cmake --build "$here/build" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
source "$here/scripts/fixed-media-stack.sh"
use_fixed_media_stack "$here/build"
cd "$here/build" && ctest --output-on-failure -j"$(nproc)" --timeout 300
