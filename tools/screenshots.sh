#!/usr/bin/env bash
# Takes the README's and the AppStream metainfo's pictures again with the driver, headless, on a
# save held in memory: the station boarding, a carriage's panel, fares in the evening, the
# research window and the welcome-back window.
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

# A tapped carriage's panel beside the next carriage's seat-row bubble.
run <<SCRIPT
wait main
advance 3s
grant cash 200000
unlock 1
upgrade 1 9
buy-seat 1
unlock 2
upgrade 2 4
advance 4s          # the mission tip has gone
press-scene Factory_1_1(Clone)/Station/EnterLineRoot/EnterLine_1
press-scene Factory_1_1(Clone)/Station/EnterLineRoot/EnterLine_1
press-scene Factory_1_1(Clone)/Station/EnterLineRoot/EnterLine_1
press-scene Factory_1_1(Clone)/Station/EnterLineRoot/EnterLine_1
press-scene Factory_1_1(Clone)/Station/EnterLineRoot/EnterLine_1
advance 2s          # the first ticket check, tapped through, is over
tap 390 460          # on the carriage, beside its seat-row bubble
advance 0.5s
screenshot $docs/panels.png
quit
SCRIPT

# Passengers paying in the evening: the earning texts rise under the night light.
{
  sed -n '/^wait main/,/^dump model/p' tests/e2e/scripts/train_stop.txt | grep -v '^dump'
  echo "advance 8s"
  echo "game-hour 21"
  echo "earn 1"
  echo "earn 2"
  echo "advance 0.3s"
  echo "screenshot $docs/earnings.png"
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
echo "screenshots: wrote docs/station.png, panels.png, earnings.png, research.png and offline.png"
