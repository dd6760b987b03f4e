#!/usr/bin/env bash
# Part of package-test.sh, run inside xvfb-run: starts the installed /usr/bin/sortilo without
# an event (the start window must appear, with the recent event's name) and with an event
# folder (the draw window must appear), and takes a screenshot of each into
# $SORTILO_PACKAGE_OUT.
set -euo pipefail
out="$SORTILO_PACKAGE_OUT"
work="$(mktemp -d)"
pid=""
cleanup() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "package test: $*" >&2; exit 1; }

wait_for_window() { # title: waits up to 20 s for a visible window with exactly this title
    for _ in $(seq 200); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

# A user of their own, with one recent event.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$XDG_CONFIG_HOME/sortilo" "$work/年会2026"
printf '张三 13800000001\r\n李四 13800000002\r\n' | iconv -f UTF-8 -t GBK >"$work/年会2026/抽奖号码库.txt"
printf '[events]\nrecent=%s\n' "$work/年会2026" >"$XDG_CONFIG_HOME/sortilo/sortilo.conf"

cd "$work"
/usr/bin/sortilo &
pid=$!
wait_for_window "Sortilo — 选择活动" || fail "no start window"
sleep 1
import -window root "$out/package-start-window.png"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""

/usr/bin/sortilo "$work/年会2026" &
pid=$!
wait_for_window "SortiloVer4.8" || fail "no draw window"
sleep 1
import -window root "$out/package-draw-window.png"
