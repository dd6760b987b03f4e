#!/usr/bin/env bash
# Renders the program icon (packaging/icons/sortilo.svg) into the hicolor PNG sizes that the
# package installs. Run after changing the SVG and commit the PNGs (needs librsvg2-bin).
set -euo pipefail
icons="$(cd "$(dirname "${BASH_SOURCE[0]}")/../packaging/icons" && pwd)"
for size in 16 24 32 48 64 128 256 512; do
    mkdir -p "$icons/hicolor/${size}x${size}/apps"
    rsvg-convert -w "$size" -h "$size" "$icons/sortilo.svg" \
        -o "$icons/hicolor/${size}x${size}/apps/sortilo.png"
done
