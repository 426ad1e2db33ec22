#!/usr/bin/env python3
"""Writes the numeric reference tables of assets/refdata from a few tuning knobs.

    python3 tools/content/make_tables.py [assets folder]

Run it after changing a knob, then run the economy report (tools/economy_report) to see the
pacing. The text tables (language, CEOs, missions, ...) are written by make_texts.py.
"""
import os
import sys

LINES = 25          # lines of world 100, ten carriages each
WORLDS = [(100, 1, "World_Station"), (101, 2, "World_Harbour"), (102, 3, "World_Mountain"),
          (103, 4, "World_Desert"), (104, 5, "World_Snow")]

# Per position 1..10 of a line: upgrade cost step (GrindRate) and permit minutes.
GRIND = [1, 2, 2, 3, 3, 4, 4, 5, 5, 1]
PERMIT = [0, 0, 2, 3, 3, 4, 5, 6, 8, 10]
# Later lines: every cost step and permit grows a little so the game keeps its pace.
GRIND_GROWTH = 0.15     # GrindRate x (1 + growth x (line - 1)), rounded
PERMIT_GROWTH = 0.10
FIRST_CARRIAGE_PERMIT = 5  # minutes for the first carriage of lines 2 and on
SECOND_CARRIAGE_PERMIT = 3


def grind(line, pos):
    return max(1, round(GRIND[pos - 1] * (1 + GRIND_GROWTH * (line - 1))))


def permit(line, pos):
    if line > 1 and pos <= 2:
        # The first two carriages of a later line come cheap after the line before: the
        # permit keeps them from arriving in a burst.
        minutes = FIRST_CARRIAGE_PERMIT if pos == 1 else SECOND_CARRIAGE_PERMIT
        return round(minutes * (1 + PERMIT_GROWTH * (line - 1)))
    return round(PERMIT[pos - 1] * (1 + PERMIT_GROWTH * (line - 1)))


# Trip speed by carriage level: trips get quicker as a carriage is upgraded.
def speed(level):
    return round(1.5 + 0.025 * (level - 1), 3)


def suffixes(count):
    names = ["K", "M", "B", "T"]
    letters = "abcdefghijklmnopqrstuvwxyz"
    for a in letters:
        for b in letters:
            if len(names) >= count:
                return names
            names.append(a + b)
    return names


def write(folder, name, title, columns, rows):
    path = os.path.join(folder, name + ".txt")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(title + "\n")
        f.write("\t".join(columns) + "\n")
        for row in rows:
            f.write("\t".join(str(c) for c in row) + "\n")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "..", "assets")
    folder = os.path.join(root, "refdata")

    floors = []
    for line in range(1, LINES + 1):
        for pos in range(1, 11):
            n = 10 * (line - 1) + pos
            floors.append((n, line, grind(line, pos), permit(line, pos), pos, (pos - 1) % 4))
    write(folder, "floor", "carriages: line, upgrade cost step, permit minutes, position, tip model",
          ["FloorID", "Factory", "GrindRate", "UnlockTime", "ProductID", "TipModel"], floors)

    write(folder, "product", "trip speed per carriage level", ["Lv", "Speed"],
          [(lv, speed(lv)) for lv in range(1, 26)])

    # Figures reach about 10^(10 x lines + 10); the suffixes run to 10^303.
    write(folder, "units", "big-number suffixes: row u-1 is 1000^u", ["UnitsID", "Part"],
          list(enumerate(suffixes(101))))

    write(folder, "world", "worlds; every world spans all the lines (world 100 holds the game)",
          ["Index", "WorldID", "MapName", "StartFactory", "EndFactory"],
          [(index, wid, name, 1, LINES) for index, wid, name in WORLDS])

    write(folder, "map", "scene object of each line", ["Index", "MapName"],
          [(line, "Factory_%d_1" % ((line - 1) % 5 + 1)) for line in range(1, LINES + 1)])


if __name__ == "__main__":
    main()
