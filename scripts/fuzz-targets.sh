#!/usr/bin/env bash
# Prints the names of the libFuzzer targets built in a folder (tests/fuzz of a build), one a
# line: the executable regular files named fuzz_<name>. The build also leaves fuzz_*_autogen
# folders there, which are no targets.
set -euo pipefail
dir="${1:?usage: fuzz-targets.sh BUILD/tests/fuzz}"
for exe in "$dir"/fuzz_*; do
    if [ -f "$exe" ] && [ -x "$exe" ]; then
        echo "${exe##*/fuzz_}"
    fi
done
