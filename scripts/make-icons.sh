#!/usr/bin/env bash
# Renders the program icon's PNG sizes from data/ledgora.svg (needs rsvg-convert, from librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/.."
for size in 16 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" data/ledgora.svg --output "data/icons/ledgora-$size.png"
done
