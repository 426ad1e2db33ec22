#!/usr/bin/env python3
"""Writes the reference tables that carry texts, and the language table with every text key.

    python3 tools/content/make_texts.py [assets folder]

Tables: ceo, ceoskill, boost, shop, mission, spin, upgrade, achievement, tipgift, tipguide,
language. Every text a table names, and every key the code and the windows show (UI_KEYS), must
have a row in translations.py with all fourteen translations; the script stops otherwise.
"""
import os
import re
import sys

from make_tables import LINES, WORLDS, write
from texts_interface import KEYS as INTERFACE_KEYS
from translations import COLUMNS, TEXTS

# Keys the code and the window layouts show through the localising text setter.
UI_KEYS = [
    # message tips
    "Not much cash", "Not much diamonds", "Not AD Ready,Please Wait!", "Get {0} Cash!",
    "Get {0} Boost!",
    # random missions
    "Play for {0}m", "Earn {0} cash", "Spend {0} cash",
    # gifts and guide tips
    "RANDOM GIFT", "TREASURE CHEST!",
    "Great, we got a treasure chest. You can get a lot of money by selling it!", "GO", "OK",
    # rebuild window
    "Stage {0} - MAX", "Stage {0}", "Profit x{0}", "Rebuild", "Rebuild this carriage?",
    # achievements
    "Reward:Passenger profit X{0}", "Achievements", "Claim",
    # carriage panels
    "Free", "Lv{0}", "Max", "Unlock", "Upgrade", "Building permit", "Permit pending", "Skip",
    "Seats",
    # research and CEO windows
    "min", "LV {0}", "level+{0}", "Research", "Common", "Epic", "CEO", "Hire", "Locked",
    # flying reward
    "Free Cash", "Auto Collect", "AUTO COLLECT IN ALL FACTORIES FOR 10 MIN!", "Speed Up",
    "SPEED UP YOUR TRAIN FOR 3 MIN!", "Crew Member",
    # HUD, shop, spin, settings and small windows
    "Collect", "Missions", "Shop", "Time Warp", "Boosts", "Spin", "Spin the wheel",
    "Settings", "Sound", "Music", "Language", "Offline Earnings",
    "While you were away your trains earned", "Rate Catline", "Do you enjoy Catline?", "Yes",
    "No", "Congratulations!", "Every line is finished. A new journey begins!", "Continue",
    "Next line", "Previous line", "Loading", "Buy for {0} diamonds?", "Mission complete!",
    "Achievement reached!",
] + INTERFACE_KEYS

# --- CEOs -----------------------------------------------------------------------------------

# Index, type, Desc (one argument: "+12" for a bonus, "-5" for a cut), Add per CEO level.
SKILLS = [
    (1, "Profits", "Fares {0}%", 0.10),
    (2, "Profits", "Fares {0}%", 0.05),
    (3, "AwayTime", "Away time {0} min", 2),
    (4, "AwayProfit", "Away earnings {0}%", 0.10),
    (5, "UpgradePrice1", "Upgrades of carriages 1-5 {0}%", -0.02),
    (6, "UpgradePrice2", "Upgrades of carriages 6-10 {0}%", -0.02),
    (7, "FactorTime", "First carriage permits {0}%", -0.03),
    (8, "FloorTime", "Carriage permits {0}%", -0.03),
    (9, "FactorySpend", "All upgrades {0}%", -0.01),
    (10, "AwayTime", "Away time {0} min", 1),
    (11, "AwayProfit", "Away earnings {0}%", 0.05),
    (12, "Profits", "Fares {0}%", 0.03),
]

# Index, name, skills, hiring weight, diamonds of the first upgrade, description.
CEOS = [
    (1, "Marlow Tinsley", "1", 10, 10, "Knows every passenger by name"),
    (2, "Greta Holloway", "3,4", 12, 12, "Keeps the trains running at night"),
    (3, "Pim Okonkwo", "5", 12, 12, "Haggles with every supplier"),
    (4, "Juniper Vale", "6", 12, 12, "Buys spare parts in bulk"),
    (5, "Rufus Abernathy", "7", 10, 15, "Friends with the town planner"),
    (6, "Sabine Kettleworth", "8", 10, 15, "Fills in forms at lightning speed"),
    (7, "Otis Brambleby", "9", 8, 18, "Counts every coin twice"),
    (8, "Clementine Rourke", "2,11", 8, 18, "Sells snacks on every platform"),
    (9, "Hector Lindqvist", "10,12", 8, 18, "Never misses a timetable"),
    (10, "Tamsin Achebe", "5,8", 6, 20, "Builds carriages on a budget"),
    (11, "Wendell Fairweather", "6,7", 6, 20, "Opens new lines with a smile"),
    (12, "Nadia Pemberton", "1,9", 4, 25, "Runs the busiest station in town"),
    (13, "Ignatius Moss", "2,3", 6, 20, "Naps on the night train, earns anyway"),
    (14, "Ophelia Drummond", "12,4", 6, 20, "Plans every journey to the minute"),
]

# --- boosts and shop ------------------------------------------------------------------------

# Index, kind, multiple, seconds per use.
BOOSTS = [
    (1, "Boost_x2", 2, 3600), (2, "Boost_x4", 4, 1800), (3, "Boost_x5", 5, 1800),
    (4, "Boost_x10", 10, 900), (5, "Boost_x20", 20, 600), (6, "Boost_x50", 50, 300),
    (7, "Boost_x100", 100, 300), (8, "Boost_x500", 500, 120), (9, "Boost_x1000", 1000, 60),
]

# ItemId, how it is paid, kind, price in diamonds, seconds of income or boost row, Desc.
# Every item is paid in diamonds: the shop takes no cash and offers nothing for adverts.
SHOP = [
    (1, "Diamond", "TimeWarp", 20, 3600, "1 hour"),
    (2, "Diamond", "TimeWarp", 60, 4 * 3600, "4 hours"),
    (3, "Diamond", "TimeWarp", 150, 12 * 3600, "12 hours"),
    (4, "Diamond", "TimeWarp", 260, 24 * 3600, "1 day"),
    (5, "Diamond", "Boost", 15, 1, "x2 1h"),
    (6, "Diamond", "Boost", 25, 3, "x5 30m"),
    (7, "Diamond", "Boost", 40, 4, "x10 15m"),
    (8, "Diamond", "Boost", 60, 5, "x20 10m"),
    (9, "Diamond", "Boost", 90, 7, "x100 5m"),
]

# --- missions -------------------------------------------------------------------------------

# Scripted missions only read the statistics the game keeps (lines unlocked, carriage reached
# in a line, carriage reached anywhere); time, earn and spend missions come at random.
def missions():
    rows = []
    mid = 1

    def add(kind, method, line, condition, desc, reward):
        nonlocal mid
        rows.append((mid, kind, method, line, condition, desc, "Diamond", reward))
        mid += 1

    for pos, reward in [(2, 3), (3, 3), (5, 4), (8, 5), (10, 6)]:
        add("ReachFloor", "Single", 1, pos, "Unlock carriage {1} on line {0}", reward)
    add("UnlockFactory", "Global", 0, 2, "Open {0} lines", 8)
    for line in range(2, LINES + 1):
        add("ReachFloor", "Single", line, 5, "Unlock carriage {1} on line {0}", 5)
        add("ReachFloor", "Single", line, 10, "Unlock carriage {1} on line {0}", 8)
    for n in range(15, 10 * LINES + 1, 15):
        add("ReachFloorAny", "Global", 0, n, "Unlock carriage {0}", 4 + n // 50)
    for count in range(3, LINES + 1, 2):
        add("UnlockFactory", "Global", 0, count, "Open {0} lines", 6 + count // 3)
    return rows


SPIN = [
    (1, "Coin", 60, 25), (2, "Coin", 300, 20), (3, "Diamond", 5, 15), (4, "Coin", 900, 12),
    (5, "Diamond", 10, 10), (6, "Coin", 1800, 8), (7, "Diamond", 20, 6), (8, "Coin", 3600, 4),
]

# --- research -------------------------------------------------------------------------------

# Name, icon, Desc (one argument: the bonus of one level), Profit, type, Max, GrindRate, BaseCost.
COMMON = [
    ("Express Engines", "research_speed", "Train speed {0}", 0.05, "ConveyorSpeed", 10, 1.0, 60),
    ("Premium Tickets", "research_price", "Ticket price {0}", 0.10, "ProductPrice", 20, 1.0, 50),
    ("Swift Service", "research_service", "Service in carriages 1-3 {0}", 0.05, "Efficiency", 10,
     1.0, 80),
    ("Front Carriage Fares", "research_revenue", "Fares in carriages 1-3 {0}", 0.15, "Revenue",
     15, 1.0, 40),
    ("Collector Cats", "research_collect", "Auto collect time {0}", 1, "AutoCollectTime",
     5, 1.5, 200),
    ("Turbo Whistle", "research_boost", "Speed boost time {0}", 1, "BoostTime", 5, 1.5,
     200),
    ("Research Grants", "research_cost", "Research costs {0}", 0.01, "ResearchCost", 10, 1.2, 150),
    ("Treasure Maps", "research_chest", "Treasure chest rate {0}", 0.05, "GoldProduct", 5, 1.5,
     300),
    ("Lucky Balloons", "research_fly", "Flying cash {0}", 0.20, "FreeCash", 10, 1.2, 100),
]
EPIC = [
    ("Golden Tracks", "epic_price", "Ticket price {0}", 0.25, "ProductPrice", 10, 10, 20),
    ("Steam Turbines", "epic_speed", "Train speed {0}", 0.10, "ConveyorSpeed", 5, 15, 30),
    ("First Class Lounge", "epic_revenue", "Fares in carriages 1-3 {0}", 0.50, "Revenue", 10, 10,
     20),
    ("Cat Conductors", "epic_service", "Service in carriages 1-3 {0}", 0.10, "Efficiency", 5, 15,
     30),
    ("Night Shift", "epic_collect", "Auto collect time {0}", 2, "AutoCollectTime", 5, 20,
     40),
    ("Rocket Whistle", "epic_boost", "Speed boost time {0}", 2, "BoostTime", 5, 20, 40),
    ("Pirate Charts", "epic_chest", "Treasure chest rate {0}", 0.10, "GoldProduct", 5, 20, 40),
    ("Hot Air Fleet", "epic_fly", "Flying cash {0}", 0.50, "FreeCash", 5, 15, 30),
]


def research():
    # Common research belongs to world 100, the world that holds the game: rows for the later
    # worlds would be built for every line and stay locked for good.
    rows = []
    index = WORLDS[0][0]
    for i, (name, icon, desc, profit, kind, top, grind, cost) in enumerate(COMMON):
        rows.append((i + 1, index, "Common", name, icon, desc, cost, profit, kind, top, grind))
    for i, (name, icon, desc, profit, kind, top, grind, cost) in enumerate(EPIC):
        rows.append((101 + i, 0, "Epic", name, icon, desc, cost, profit, kind, top, grind))
    return rows


# --- achievements and tips ------------------------------------------------------------------

# Every row applies to every line of world 100; the goal grows by a tenth per line.
ACHIEVEMENTS = [(i + 1, c, p) for i, (c, p) in enumerate([
    (50, 1.5), (200, 1.5), (500, 1.5), (1000, 1.5), (2000, 1.5), (4000, 1.5), (7000, 1.5),
    (10000, 1.5), (15000, 1.5), (25000, 1.5), (40000, 1.5), (60000, 1.5)])]

TIP_GIFTS = [(1, "Cash", "A happy passenger left you a tip!"),
             (2, "GoldProduct", "Someone forgot a golden suitcase!")]

TIP_GUIDES = [
    (1, "Upgrade", "guide_upgrade", "Upgrade your carriages to earn more!", "Sigle", 60),
    (2, "Research", "guide_research", "New research is ready to buy!", "Random", 120),
    (3, "Mission", "guide_mission", "Finish missions to win diamonds!", "Random", 180),
    (4, "Achievement", "guide_achievement", "Claim achievements for bigger fares!", "Random",
     240),
    (5, "Spin", "guide_spin", "Spin the wheel for a prize!", "Random", 300),
    (6, "Shop", "guide_shop", "Time warps and boosts wait in the shop!", "Random", 360),
    (7, "GoldItem", "guide_chest", "Treasure chests sell for lots of cash!", "Random", 420),
]


def number(value):
    return ("%g" % value) if isinstance(value, float) else str(value)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "..", "assets")
    folder = os.path.join(root, "refdata")
    keys = list(UI_KEYS)

    def text(value):
        if value not in keys:
            keys.append(value)
        return value

    write(folder, "ceoskill", "CEO skills: bonus per CEO level", ["Index", "CEOSkillType", "Desc",
          "Add"], [(i, t, text(d), number(a)) for i, t, d, a in SKILLS])
    write(folder, "ceo", "CEOs: the first row is always the first hire",
          ["Index", "Name", "Skills", "Probability", "Cost", "Icon", "Desc", "BuildingID",
           "CEOType"],
          [(i, text(n), s, p, c, "ceo_%02d" % i, text(d), 0, "None") for i, n, s, p, c, d in CEOS])
    write(folder, "boost", "timed income boosts, one row per kind",
          ["Index", "BoostType", "Multiple", "Time", "IconStr"],
          [(i, t, m, s, "boost_x%d" % m) for i, t, m, s in BOOSTS])
    write(folder, "shop", "shop items, all paid in diamonds",
          ["ItemId", "UnLockType", "ItemType", "Param", "Value", "Desc"],
          [(i, u, t, p, v, text(d)) for i, u, t, p, v, d in SHOP])
    write(folder, "mission", "scripted missions, given in table order",
          ["MissionId", "MissionType", "MissionMethod", "FactorId", "Condition", "Desc",
           "RewardType", "RewardValue"],
          [(m, t, me, f, c, text(d), r, v) for m, t, me, f, c, d, r, v in missions()])
    write(folder, "spin", "spin wheel prizes: cash in seconds of income, or diamonds",
          ["Index", "RewardType", "Value", "Probability"], SPIN)
    write(folder, "upgrade", "research: common per world (cash, per line) and epic (diamonds)",
          ["Index", "WorldID", "UpgradeType", "Name", "Icon", "Desc", "BaseCost", "Profit",
           "ProfitType", "Max", "GrindRate"],
          [(i, w, t, text(n), ic, text(d), c, number(p), k, m, number(g))
           for i, w, t, n, ic, d, c, p, k, m, g in research()])
    write(folder, "achievement", "passenger goals of every line",
          ["Index", "WorldID", "AchievementType", "Desc", "ProductID", "Condition", "Profit",
           "Difficulty"],
          [(i, 100, "Product", text("Carry {0} passengers"), 0, c, number(p), 1)
           for i, c, p in ACHIEVEMENTS])
    write(folder, "tipgift", "gift tips", ["Index", "TipGiftType", "Desc"],
          [(i, t, text(d)) for i, t, d in TIP_GIFTS])
    write(folder, "tipguide", "guide tips: seconds until each is ready",
          ["Index", "TipGuideType", "IconStr", "Desc", "TipGuildShowType", "Time"],
          [(i, t, ic, text(d), s, tm) for i, t, ic, d, s, tm in TIP_GUIDES])

    missing = [k for k in keys if k not in TEXTS]
    if missing:
        sys.exit("no translations for: " + "; ".join(missing))
    rows = []
    for key in keys:
        cells = TEXTS[key]
        if len(cells) != len(COLUMNS) or any(not c.strip() for c in cells):
            sys.exit("incomplete translations for: " + key)
        marks = sorted(re.findall(r"\{\d+\}|\\n", key))
        for column, cell in zip(COLUMNS, cells):
            if sorted(re.findall(r"\{\d+\}|\\n", cell)) != marks or "\t" in cell:
                sys.exit("placeholders differ in %s of: %s" % (column, key))
        rows.append([key] + list(cells))
    write(folder, "language", "texts; the Key column is also the English text",
          ["Key"] + COLUMNS, rows)


if __name__ == "__main__":
    main()
