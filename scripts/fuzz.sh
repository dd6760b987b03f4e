#!/usr/bin/env bash
# Fuzzes every parser of outside bytes with libFuzzer: builds the targets of tests/fuzz with
# clang in build-fuzz, runs each for SECONDS_PER_TARGET (default 60) on a working copy of its
# seed corpus (the repository's corpus stays as it is), one target after the other, and keeps
# the input of every finding under tests/fuzz/regressions/<target>/, which ctest replays.
# Exits non-zero when any target found something.
#   FUZZ_TARGETS="list config"  only these targets
#   FUZZ_MAX_RUNS=10000000      also stop a target after this many executions
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
build="$here/build-fuzz"
work="$build/work"

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

fuzzer_runtime() {
    compgen -G "/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" >/dev/null
}
if ! command -v clang++ >/dev/null || ! fuzzer_runtime; then
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y clang
    # libFuzzer's runtime is a package of its own beside clang (libclang-rt-<version>-dev).
    if ! fuzzer_runtime; then
        version=$(clang++ --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -1)
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y "libclang-rt-$version-dev"
    fi
fi
if [ "$(id -u)" = 0 ]; then
    "$here/scripts/install-deps.sh"
fi

launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DSORTILO_FUZZ=ON -DSORTILO_WERROR=ON \
    -DSORTILO_BUILD_TESTS=OFF -DSORTILO_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" --target fuzz_targets

if [ -n "${FUZZ_TARGETS:-}" ]; then
    read -ra targets <<<"$FUZZ_TARGETS"
else
    mapfile -t targets < <("$here/scripts/fuzz-targets.sh" "$build/tests/fuzz")
    if ((${#targets[@]} == 0)); then
        echo "no fuzz targets were built in $build/tests/fuzz" >&2
        exit 1
    fi
fi

# A finding must end the run: undefined behaviour aborts, leaks count (see the suppressions).
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$here/tests/sanitizer/lsan.supp:print_suppressions=0"

failed=()
mkdir -p "$work"
printf '%-14s %12s %8s %8s %s\n' target executions cov features result >"$work.summary"
for target in "${targets[@]}"; do
    corpus="$work/corpus/$target"
    findings="$work/findings/$target"
    regressions="$here/tests/fuzz/regressions/$target"
    rm -rf "$findings"
    mkdir -p "$corpus" "$findings"
    if [ -d "$here/tests/fuzz/corpus/$target" ]; then
        cp -n "$here/tests/fuzz/corpus/$target"/* "$corpus"/ 2>/dev/null || true
    fi
    seeds=("$corpus")
    [ -d "$regressions" ] && seeds+=("$regressions")
    log="$work/$target.log"
    echo "== fuzz_$target for ${seconds}s (log: $log)"
    status=0
    nice -n 10 "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" \
        -runs="${FUZZ_MAX_RUNS:--1}" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$findings/" "${seeds[@]}" >"$log" 2>&1 || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    last=$(grep -E '^#[0-9]+' "$log" | tail -1 || true)
    cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
    ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
    result=clean
    if [ "$status" != 0 ]; then
        result="FINDING (exit $status)"
        failed+=("$target")
        mkdir -p "$regressions"
        for input in "$findings"/*; do
            [ -f "$input" ] && cp "$input" "$regressions/" && echo "   kept ${input##*/} in tests/fuzz/regressions/$target/"
        done
        grep -E -m3 'ERROR|runtime error|property broken' "$log" | sed 's/^/   /' || true
    fi
    printf '%-14s %12s %8s %8s %s\n' "$target" "${runs:-?}" "${cov:-?}" "${ft:-?}" "$result" | tee -a "$work.summary"
done

echo
cat "$work.summary"
if ((${#failed[@]})); then
    echo "findings in: ${failed[*]} (inputs kept under tests/fuzz/regressions/)" >&2
    exit 1
fi
