#!/usr/bin/env bash
# The fuzz script's choice of targets in a build folder as the build leaves it: executables
# beside the fuzz_*_autogen folders that CMake's automoc makes, and other files.
set -euo pipefail
select="${1:?usage: target_selection_test.sh scripts/fuzz-targets.sh}"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for name in list xlsx_sheet; do
    printf '#!/bin/sh\n' >"$dir/fuzz_$name"
    chmod +x "$dir/fuzz_$name"
    mkdir "$dir/fuzz_${name}_autogen"
done
touch "$dir/fuzz_notes.txt"
printf '#!/bin/sh\n' >"$dir/replay_list" && chmod +x "$dir/replay_list"
got=$("$select" "$dir" | sort | tr '\n' ' ')
want="list xlsx_sheet "
if [ "$got" != "$want" ]; then
    echo "targets: '$got', expected '$want'" >&2
    exit 1
fi
