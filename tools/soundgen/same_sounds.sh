#!/usr/bin/env bash
# Regenerates the sounds into a scratch folder and checks they are the committed files, byte
# for byte.   same_sounds.sh <gen_sounds> <assets folder>
set -euo pipefail
gen="$1"
assets="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
"$gen" "$scratch" > /dev/null
status=0
for made in "$scratch"/sound/*.ogg; do
  name="$(basename "$made")"
  if ! cmp -s "$made" "$assets/sound/$name"; then
    echo "assets/sound/$name differs from what tools/soundgen makes now"
    status=1
  fi
done
for shipped in "$assets"/sound/*.ogg; do
  name="$(basename "$shipped")"
  if [ ! -e "$scratch/sound/$name" ]; then
    echo "assets/sound/$name is not made by tools/soundgen"
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "the sounds regenerate unchanged"
exit "$status"
