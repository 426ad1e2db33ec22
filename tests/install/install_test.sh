#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks it as a desktop would: the menu entry and
# the metainfo validate, the icons are there at their sizes, and the installed program, started
# from another folder without --assets, finds its assets and reaches Main. A program without its
# assets stops with exit code 2 before it opens a save.
#   install_test.sh CMAKE BUILD_DIR
set -euo pipefail
cmake_cmd="$1"
build="$2"
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

DESTDIR="$stage/root" "$cmake_cmd" --install "$build" --prefix /usr >/dev/null
prefix="$stage/root/usr"
id=org.catline.Catline

for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps installs it)"
done
desktop-file-validate "$prefix/share/applications/$id.desktop"
for metainfo in "$prefix/share/metainfo/$id.metainfo.xml" "$build/packaging/with-screenshots.metainfo.xml"; do
  appstreamcli validate --no-net --explain "$metainfo" >"$stage/as.txt" ||
    { cat "$stage/as.txt"; fail "appstreamcli validate failed on $metainfo"; }
done
grep -q '<project_license>MIT</project_license>' "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo states no MIT licence"
! grep -qi 'chart\|loading screen' "$build/packaging/with-screenshots.metainfo.xml" ||
  fail "a screenshot caption does not say what it shows"
gzip -t "$prefix/share/man/man6/catline.6.gz" || fail "man page is not a gzip file"

# PNG: width and height are the big-endian words at bytes 16 and 20.
for size in 16 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$icon" ] || fail "no icon $icon"
  read -r w h < <(od -An -tu1 -j16 -N8 "$icon" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "$icon is ${w}x$h, not ${size}x$size"
done
svg="$prefix/share/icons/hicolor/scalable/apps/$id.svg"
grep -q '<svg ' "$svg" 2>/dev/null || fail "no scalable icon $svg"
for doc in copyright LICENSE changelog.gz; do
  [ -f "$prefix/share/doc/catline/$doc" ] || fail "no share/doc/catline/$doc"
done

mkdir -p "$stage/elsewhere"
cd "$stage/elsewhere"
"$prefix/bin/catline" --version | grep -q '^catline [0-9]' || fail "--version"
printf 'wait main\nquit\n' |
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$prefix/bin/catline" --headless --script - \
    --save-dir "$stage/save" >"$stage/run.txt" 2>&1 ||
  { cat "$stage/run.txt"; fail "the installed program did not reach Main"; }

# Alone, without share/catline beside it.
mkdir -p "$stage/lonely/bin"
cp "$prefix/bin/catline" "$stage/lonely/bin/"
set +e
"$stage/lonely/bin/catline" --headless --seconds 1 --save-dir "$stage/lonely-save" \
  >"$stage/lonely.txt" 2>&1
rc=$?
set -e
[ "$rc" = 2 ] || { cat "$stage/lonely.txt"; fail "exit code $rc without assets, not 2"; }
grep -q "no assets found (looked in $stage/lonely/share/catline, $stage/lonely/share/games/catline)" \
  "$stage/lonely.txt" ||
  { cat "$stage/lonely.txt"; fail "no clear line about the missing assets"; }
[ ! -e "$stage/lonely-save" ] || fail "the save folder was touched without assets"
echo "install test: passed"
