#!/usr/bin/env bash
# Installs what is missing, builds Sortilo in release mode and runs it on a demo event folder.
# The demo folder lives outside the source tree and is kept between runs (the draw's results
# and saved progress stay there); delete it, or set SORTILO_DEMO_DIR, for a fresh event.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
demo_dir="${SORTILO_DEMO_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/sortilo/demo-event}"

"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$here/build" -j"$(nproc)" --target sortilo

if [ ! -e "$demo_dir/抽奖号码库.txt" ]; then
    python3 "$here/demo/make_demo.py" "$demo_dir"
fi
echo "event folder: $demo_dir"
exec "$here/build/src/sortilo" "$demo_dir"
