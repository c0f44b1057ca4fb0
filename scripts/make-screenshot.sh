#!/usr/bin/env bash
# Makes data/screenshots/cash-book.png, the screenshot the AppStream metainfo refers to: the
# program draws the sole-proprietor sample's cash book under the offscreen platform.
# Usage: make-screenshot.sh [BUILD_DIR]   (default build/release, configured when missing)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLEDGORA_TESTS=OFF -DLEDGORA_APP=ON
fi
cmake --build "$build" --target make_screenshot
ASAN_OPTIONS=detect_leaks=0 "$build/data/make_screenshot" samples/sole-proprietor.ldg \
  data/screenshots/cash-book.png
echo "data/screenshots/cash-book.png"
