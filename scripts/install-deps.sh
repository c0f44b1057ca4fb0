#!/usr/bin/env bash
# Installs the Debian packages the build needs; packages already present are skipped.
# Usage: scripts/install-deps.sh test|run|deb|atspi
set -euo pipefail

common=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev googletest)
gui=(qt6-base-dev qt6-qpa-plugins qt6-translations-l10n fonts-ipafont-mincho fonts-ipafont-gothic
  help2man)
# The Debian package's build and its check.
deb=(debhelper dpkg-dev lintian)
case "${1:-test}" in
  test) wanted=("${common[@]}" "${gui[@]}" clang clang-format clang-tidy libclang-rt-14-dev
    libbenchmark-dev poppler-utils desktop-file-utils appstream "${deb[@]}") ;;
  run) wanted=("${common[@]}" "${gui[@]}") ;;
  deb) wanted=("${common[@]}" "${gui[@]}" "${deb[@]}") ;;
  # What scripts/atspi-check.sh needs to read the window through the accessibility bus.
  atspi) wanted=(xvfb openbox xdotool dbus dbus-x11 at-spi2-core python3-pyatspi) ;;
  *) echo "usage: $0 test|run|deb|atspi" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
