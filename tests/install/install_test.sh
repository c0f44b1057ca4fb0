#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks what a package would carry.
# Usage: install_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
prefix="$root/usr"

for file in bin/ledgora bin/ledgora-cli libexec/ledgora/ledgora-pdf \
    share/man/man1/ledgora.1 share/man/man1/ledgora-cli.1 \
    share/applications/ledgora.desktop share/metainfo/jp.kazetoko.ledgora.metainfo.xml \
    share/mime/packages/ledgora.xml share/icons/hicolor/scalable/apps/ledgora.svg \
    share/icons/hicolor/scalable/mimetypes/application-x-ledgora.svg \
    share/ledgora/ledgora-help.html; do
  [ -s "$prefix/$file" ] || fail "missing $file"
done

for size in 16 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/ledgora.png"
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  [ "$(od -An -tu4 --endian=big -j16 -N8 "$icon" | tr -s ' ')" = " $size $size" ] ||
    fail "icon of $size pixels"
done

desktop="$prefix/share/applications/ledgora.desktop"
desktop-file-validate "$desktop" || fail "desktop entry"
for key in 'Name[ja]' GenericName 'GenericName[ja]' 'Comment[ja]' Keywords 'Keywords[ja]'; do
  grep -qF "$key=" "$desktop" || fail "desktop entry without $key"
done
grep -q '^Keywords\[ja\]=.*青色申告' "$desktop" || fail "Japanese keywords"
grep -qF '<comment xml:lang="ja">' "$prefix/share/mime/packages/ledgora.xml" || fail "MIME comment"
grep -qF "<release version=\"$version\"" "$prefix/share/metainfo/jp.kazetoko.ledgora.metainfo.xml" ||
  fail "metainfo release"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/jp.kazetoko.ledgora.metainfo.xml" \
    >/dev/null || fail "metainfo"
fi

grep -q '^\.TH LEDGORA "1"' "$prefix/share/man/man1/ledgora.1" || fail "ledgora.1 header"
grep -qF '\-\-month' "$prefix/share/man/man1/ledgora.1" || fail "ledgora.1 options"
grep -q '^\.TH LEDGORA-CLI "1"' "$prefix/share/man/man1/ledgora-cli.1" || fail "ledgora-cli.1 header"

# Both programs answer without a display.
for program in ledgora ledgora-cli; do
  help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/$program" --help) || fail "$program --help"
  case "$help" in Usage:*) ;; *) fail "$program --help prints: $help" ;; esac
  [ "$(env -u DISPLAY "$prefix/bin/$program" --version)" = "$program $version" ] ||
    fail "$program --version"
  status=0
  env -u DISPLAY "$prefix/bin/$program" --no-such-option >/dev/null 2>&1 || status=$?
  [ "$status" -eq 2 ] || fail "$program --no-such-option exits with $status"
done
# print --pdf runs the installed PDF writer beside the program's libraries.
"$prefix/bin/ledgora-cli" new "$root/new.ldg" || fail "ledgora-cli new"
env -u DISPLAY "$prefix/bin/ledgora-cli" print accounts "$root/new.ldg" --pdf "$root/accounts.pdf" ||
  fail "installed print --pdf"
[ -s "$root/accounts.pdf" ] || fail "installed print --pdf wrote nothing"
echo "installed and checked: $prefix"
