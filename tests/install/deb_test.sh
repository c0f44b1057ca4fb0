#!/usr/bin/env bash
# Builds the Debian package and checks it as an installer would: its control fields and
# dependencies (dpkg-deb -I), its files unpacked into a scratch root (dpkg -x), the programs
# run from there, and lintian without errors.
# Usage: deb_test.sh SOURCE_DIR VERSION
set -euo pipefail
source_dir=$1
version=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

deb=$("$source_dir/scripts/build-deb.sh")
[ "$(basename "$deb")" = "ledgora_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb" ] ||
  fail "package named $deb"
deb="$source_dir/$deb"

info=$(dpkg-deb -I "$deb")
depends=$(dpkg-deb -f "$deb" Depends)
[ "$(dpkg-deb -f "$deb" Package)" = ledgora ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins qt6-translations-l10n \
    fonts-ipafont-mincho fonts-ipafont-gothic; do
  case "$depends" in *"$needed"*) ;; *) fail "Depends lacks $needed: $depends" ;; esac
done
grep -q '^ Description: Japanese double-entry bookkeeping' <<<"$info" || fail "description"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
for file in usr/bin/ledgora usr/bin/ledgora-cli usr/libexec/ledgora/ledgora-pdf \
    usr/share/man/man1/ledgora.1.gz usr/share/man/man1/ledgora-cli.1.gz \
    usr/share/applications/ledgora.desktop usr/share/metainfo/jp.kazetoko.ledgora.metainfo.xml \
    usr/share/mime/packages/ledgora.xml usr/share/icons/hicolor/scalable/apps/ledgora.svg \
    usr/share/icons/hicolor/256x256/apps/ledgora.png usr/share/icons/hicolor/16x16/apps/ledgora.png \
    usr/share/ledgora/ledgora-help.html usr/share/doc/ledgora/copyright \
    usr/share/doc/ledgora/changelog.gz usr/share/ledgora/starters/sole-proprietor.ldg \
    usr/share/ledgora/starters/corporate.ldg usr/share/ledgora/starters/household.ldg; do
  [ -s "$root/$file" ] || fail "package lacks $file"
done
# The starter books of ファイル → ひな形から新規作成 are whole books the unpacked program reads.
for starter in "$root"/usr/share/ledgora/starters/*.ldg; do
  env -u DISPLAY "$root/usr/bin/ledgora-cli" check "$starter" >/dev/null ||
    fail "starter book $(basename "$starter") does not pass check"
done
[ "$(env -u DISPLAY "$root/usr/bin/ledgora-cli" --version)" = "ledgora-cli $version" ] ||
  fail "unpacked ledgora-cli --version"
[ "$(env -u DISPLAY "$root/usr/bin/ledgora" --version)" = "ledgora $version" ] ||
  fail "unpacked ledgora --version"

lintian_out=$(lintian --tag-display-limit 0 "$deb" 2>&1 || true)
if grep -q '^E:' <<<"$lintian_out"; then
  echo "$lintian_out" >&2
  fail "lintian reports errors"
fi
echo "$lintian_out"
echo "package checked: $(basename "$deb")"
