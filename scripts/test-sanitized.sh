#!/usr/bin/env bash
# Builds the whole suite with AddressSanitizer and UndefinedBehaviorSanitizer (in its own
# build folder, build-sanitized) and runs every test with ctest. A memory error, a leak or
# undefined behaviour ends the process that has it, so its test fails. Leaks inside system
# libraries that the suite cannot free are suppressed by name in tests/sanitizer/lsan.supp.
# The package check is left to the normal build: a sanitized program is no package. The sound
# tests play through a fixed set of GStreamer plugins (scripts/fixed-media-stack.sh), so the
# verdict does not depend on which audio elements the machine happens to have.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build-sanitized"
if [ "$(id -u)" = 0 ]; then
    "$here/scripts/install-deps.sh"
fi
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
start=$SECONDS
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORTILO_WERROR=ON \
    -DSORTILO_SANITIZE=address,undefined -DSORTILO_BUILD_BENCH=OFF "${launcher[@]}"
cmake --build "$build" -j"$(nproc)"
built=$SECONDS

supp="$here/tests/sanitizer"
export QT_QPA_PLATFORM=offscreen
source "$here/scripts/fixed-media-stack.sh"
use_fixed_media_stack "$build"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$supp/ubsan.supp"
status=0
(cd "$build" && ctest --output-on-failure -j"$(nproc)" --timeout 900 -LE package) || status=$?
echo "sanitized suite: build $((built - start)) s, tests $((SECONDS - built)) s"
exit "$status"
