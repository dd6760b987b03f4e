#!/usr/bin/env bash
# Builds the Debian package and checks it: its files, its dependencies, the menu entry and the
# AppStream metainfo through their validators, and the program it carries (--version). Then,
# as root, installs it with apt (which pulls in what it needs), runs /usr/bin/sortilo --version
# and starts it under Xvfb at 1920x1080: the start window (no event) and the draw window (an
# event folder as argument), with a screenshot of each. The package is removed again at the
# end unless --keep-installed is given.
#
#   bash scripts/package-test.sh [--check-only] [--no-build] [--keep-installed]
#        [--build-dir DIR] [--out DIR]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build"
out=""
check_only=0
no_build=0
keep_installed=0
while (($#)); do
    case "$1" in
    --check-only) check_only=1 ;;
    --no-build) no_build=1 ;;
    --keep-installed) keep_installed=1 ;;
    --build-dir) build="$2"; shift ;;
    --out) out="$2"; shift ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
    esac
    shift
done
out="${out:-$build/package}"

fail() { echo "package test: $*" >&2; exit 1; }
step() { echo "== $*"; }

if ((!no_build)); then
    step "build"
    [ -f "$build/CMakeCache.txt" ] || cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
    cmake --build "$build" -j"$(nproc)" --target sortilo manpage
fi

step "package"
rm -rf "$out" && mkdir -p "$out"
(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log") || { cat "$out/cpack.log"; fail "cpack failed"; }
version="$(sed -n 's/^project(Sortilo VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")"
deb="$out/sortilo_${version}_amd64.deb"
[ -f "$deb" ] || fail "no $deb (have: $(ls "$out"))"
echo "$deb: $(stat -c %s "$deb") bytes"

step "file list"
app=io.github.sortilo.Sortilo
expected="/usr/bin/sortilo
/usr/share/applications/$app.desktop
/usr/share/doc/sortilo/copyright
/usr/share/metainfo/$app.metainfo.xml
/usr/share/man/man1/sortilo.1.gz
/usr/share/icons/hicolor/scalable/apps/sortilo.svg"
for size in 16 24 32 48 64 128 256 512; do
    expected+=$'\n'"/usr/share/icons/hicolor/${size}x${size}/apps/sortilo.png"
done
actual="$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./|/|' | sort)"
diff <(sort <<<"$expected") <(echo "$actual") || fail "unexpected file list (< expected, > in the package)"

step "dependencies"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6multimedia6 libqt6printsupport6 libsodium23 libxlsxwriter4 \
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good "fonts-noto-cjk | fonts-wqy-zenhei"; do
    grep -qF "$needed" <<<"$depends" || fail "Depends lacks $needed"
done

step "contents"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/$app.desktop"
grep -qx 'Name\[zh_CN\]=抽奖' "$root/usr/share/applications/$app.desktop" || fail "no Name[zh_CN]=抽奖"
grep -qx 'Exec=sortilo %f' "$root/usr/share/applications/$app.desktop" || fail "Exec without %f"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app.metainfo.xml"
file "$root/usr/bin/sortilo" | grep -q 'ELF 64-bit.*x86-64.*stripped' || fail "$(file "$root/usr/bin/sortilo")"
file "$root/usr/share/icons/hicolor/48x48/apps/sortilo.png" | grep -q 'PNG image data, 48 x 48' ||
    fail "the 48 px icon is not a 48 px PNG"
zcat "$root/usr/share/man/man1/sortilo.1.gz" | grep -q '^\.TH SORTILO 1' || fail "no manual page"
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/sortilo" --version)" = "sortilo $version" ] ||
    fail "--version of the packaged program"

if ((check_only)); then
    echo "package checked: $deb"
    exit 0
fi
[ "$(id -u)" = 0 ] || fail "installing needs root (or use --check-only)"

step "install"
was_installed=0
dpkg-query -W -f='${Status}' sortilo 2>/dev/null | grep -q "install ok installed" && was_installed=1
DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb" >"$out/apt.log" 2>&1 ||
    { tail -20 "$out/apt.log"; fail "apt-get install failed"; }
cleanup() {
    rm -rf "$root"
    if ((!keep_installed && !was_installed)); then
        DEBIAN_FRONTEND=noninteractive apt-get remove -y sortilo >/dev/null 2>&1 || true
    fi
}
trap cleanup EXIT
[ "$(/usr/bin/sortilo --version)" = "sortilo $version" ] || fail "/usr/bin/sortilo --version"
dpkg -L sortilo | grep -qx /usr/bin/sortilo || fail "dpkg does not list /usr/bin/sortilo"

step "the installed program under Xvfb"
export SORTILO_PACKAGE_OUT="$out"
xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" bash "$here/scripts/package-test-screen.sh"
echo "package installed and started: $deb; screenshots in $out"
