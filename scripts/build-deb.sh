#!/usr/bin/env bash
# Builds the Debian package ledgora_<version>_<arch>.deb into build/deb from a copy of the
# tracked sources, so the Debian tools' outputs (written beside the source folder) stay in build/.
# Usage: scripts/build-deb.sh  (prints the path of the package it built)
set -euo pipefail
cd "$(dirname "$0")/.."
version=$(dpkg-parsechangelog -l debian/changelog -S Version)
project_version=$(sed -n 's/^project(Ledgora VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
if [ "$version" != "$project_version" ]; then
  echo "debian/changelog says $version but the project is $project_version" >&2
  exit 1
fi
out=build/deb
source_copy=$out/ledgora-$version
rm -rf "$out"
mkdir -p "$source_copy"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$source_copy"
else
  tar --exclude=./build -cf - . | tar -xf - -C "$source_copy"
fi
# JOBS, as `make test JOBS=n` sets it, keeps the package build within the same parallelism.
export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=${JOBS:-$(nproc)}}"
(cd "$source_copy" && dpkg-buildpackage -b -us -uc --no-sign >../build.log 2>&1) || {
  tail -40 "$out/build.log" >&2
  exit 1
}
echo "$out/ledgora_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb"
