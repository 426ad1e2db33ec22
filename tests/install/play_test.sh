#!/usr/bin/env bash
# ./play without a display explains how to play and stops before it installs, builds or opens a
# save, with or without the game's options; only a headless check or a script goes on.
#   play_test.sh SOURCE_DIR
set -euo pipefail
src="$1"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
fail() { echo "play test: $*" >&2; exit 1; }
for args in "" "--language de" "--size 400x980 --seed 3"; do
  set +e
  # shellcheck disable=SC2086
  out="$(env -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" XDG_DATA_HOME="$home/data" \
    PATH="/usr/bin:/bin" "$src/play" $args 2>&1)"
  rc=$?
  set -e
  [ "$rc" = 1 ] || fail "'./play $args' exited $rc, not 1: $out"
  grep -q "No display found" <<<"$out" || fail "'./play $args' did not explain itself: $out"
  grep -q -- "--headless --seconds" <<<"$out" || fail "'./play $args' named no way to check: $out"
  [ -z "$(ls -A "$home")" ] || fail "'./play $args' wrote into the home folder"
done
echo "play test: passed"
