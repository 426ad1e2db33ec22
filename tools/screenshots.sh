#!/usr/bin/env bash
# Takes the README's and the AppStream metainfo's pictures again with the driver, headless, on a
# save held in memory: the station boarding, the research window and the welcome-back window.
#   tools/screenshots.sh [BUILD_DIR]   (default build/release; the catline program must be built)
set -euo pipefail
cd "$(dirname "$0")/.."
catline="${1:-build/release}/catline"
[ -x "$catline" ] || { echo "screenshots: no $catline (build it first)" >&2; exit 2; }
docs="$PWD/docs"
run() { "$catline" --script - --seed 7 --language en >/dev/null 2>&1; }

# The station: a full first line, its first stop, boarding under way.
{
  sed -n '/^wait main/,/^dump model/p' tests/e2e/scripts/train_stop.txt | grep -v '^dump' 
  echo "advance 8s"
  echo "screenshot $docs/station.png"
  echo "quit"
} | run

# Research, opened from the bottom bar with one level bought.
run <<SCRIPT
wait main
advance 3s
grant cash 20000
unlock 1
upgrade 1 5
unlock 2
upgrade 2 3
advance 4s          # the mission tip has gone
tap-on Win_MainWindow/Root/Bottom/btnUpgrade
advance 1s
screenshot $docs/research.png
quit
SCRIPT

# Welcome back after ten minutes away.
run <<SCRIPT
wait main
grant cash 20000
unlock 1
upgrade 1
unlock 2
upgrade 2
advance 4s          # the mission tip has gone
lose-focus
clock 600
regain-focus
wait window OfflineWindow 2s
advance 1s
screenshot $docs/offline.png
quit
SCRIPT
echo "screenshots: wrote docs/station.png, docs/research.png and docs/offline.png"
