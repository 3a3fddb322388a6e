#!/usr/bin/env python3
"""Writes the balance tables of Cellburst into assets/GameJson/<Table>.json (all but Language, which
tools/gen_language.py writes).

Standard library only. The output is deterministic (a fixed random seed), so running it twice gives the
same files. The formulas are described in docs/balance.md; change them here and regenerate:

    python3 tools/gen_balance.py            # writes the tables
    python3 tools/gen_balance.py --check    # exits 1 when the committed tables differ from the output
    python3 tools/gen_balance.py --path     # prints the reference player's path level by level
"""
import json
import math
import os
import random
import sys

LEVELS = 200
FIRE_SPEED_ROWS = 106
FIRE_POWER_ROWS = 300
COIN_LEVEL_ROWS = 200
WEAPON_LEVEL_ROWS = 60
SEED = 20261230

SUFFIXES = ["", "K", "M", "B", "T", "P", "E", "Z", "Y", "S"]

# Virus kinds by block of five ids: ids 5b+1 .. 5b+4 have 1..4 generations, id 5b+5 is the boss of the
# block (5 generations). Block 5 holds ids 26..30, which the balancer treats as splashers (kind 6).
BLOCK_KINDS = [0, 1, 2, 3, 4, 6, 5, 7, 8, 9, 10, 11]
# First level at which each block may appear in a level.
BLOCK_UNLOCK = [1, 8, 12, 16, 20, 25, 30, 35, 40, 45, 50, 55]
KIND_SPEED = {0: 1.0, 1: 0.9, 2: 0.85, 3: 0.85, 4: 1.1, 5: 0.9, 6: 0.95, 7: 1.0, 8: 0.9, 9: 0.7, 10: 0.8, 11: 0.9}


def sig3(v):
    """v rounded to three significant digits."""
    if v == 0:
        return 0.0
    e = math.floor(math.log10(abs(v)))
    q = 10 ** (e - 2)
    return round(v / q) * q


def unit(v):
    """Unit-number text of v with at most three significant digits ("12.3K", "450", "1.05M")."""
    v = sig3(v)
    if v < 1000:
        return "%.3g" % v
    e = int(math.floor(math.log10(v) + 1e-9))
    k = min(e // 3 * 3, 27)
    m = v / 10 ** k
    text = ("%.2f" % m).rstrip("0").rstrip(".")
    return text + SUFFIXES[k // 3]


def fire_speed_count(s):
    return 10 + 2 * s


def fire_power_value(p):
    return 10 * 1.05 ** p


def fire_speed_cost(s):
    return 60 * 1.12 ** s


def fire_power_cost(p):
    return 50 * 1.07 ** p


def coin_count(c):
    return 4 * 1.12 ** c


def coin_count_cost(c):
    return 150 * 1.14 ** c


def offline_rate(c):
    return 6 * 1.12 ** c


def offline_cost(c):
    return 200 * 1.14 ** c


def f_count(c):
    """The balancer's reading of a fire-speed count."""
    if c <= 50:
        return float(c)
    if c <= 100:
        return 50 + (c - 50) * 0.5
    return 75.0


def dps(p, s):
    return parse_unit(unit(fire_power_value(p))) * f_count(fire_speed_count(s))


def parse_unit(text):
    if text[-1] in SUFFIXES[1:]:
        return float(text[:-1]) * 10 ** (3 * SUFFIXES.index(text[-1]))
    return float(text)


def level_type(level):
    if level % 10 == 0:
        return 2
    if level >= 15 and level % 10 == 5:
        return 1
    return 0


def level_seconds(level):
    """Seconds of the reference player's fire that a level's hit points are worth."""
    if level == 1:
        return 10.0
    t = 18 + 12 * ((level - 1) % 10) / 9 + 0.05 * level
    kind = level_type(level)
    if kind == 2:
        t *= 0.8
    elif kind == 1:
        t *= 0.5
    return t


def reference_path():
    """Upgrade rows of a reference player at the start of each level: earns a level's coins, then buys
    the cheapest upgrade while it can."""
    p = s = c = 0
    coins = 0.0
    path = []
    for level in range(1, LEVELS + 1):
        path.append((p, s, c))
        kills = 24 + level / 10
        factor = max(1.0, (level + 100) ** 0.43 / 10)
        piece = math.floor(coin_count(c) * factor)
        coins += 1.5 * kills * max(piece, 1)
        while True:
            offers = []
            if p < FIRE_POWER_ROWS - 1:
                offers.append((parse_unit(unit(fire_power_cost(p))), "p"))
            if s < FIRE_SPEED_ROWS - 1:
                offers.append((parse_unit(unit(fire_speed_cost(s))), "s"))
            if c < COIN_LEVEL_ROWS - 1:
                offers.append((parse_unit(unit(coin_count_cost(c))), "c"))
            if not offers:
                break
            cost, what = min(offers)
            if cost > coins:
                break
            coins -= cost
            if what == "p":
                p += 1
            elif what == "s":
                s += 1
            else:
                c += 1
    return path


def level_rows(rng):
    rows = []
    for level in range(1, LEVELS + 1):
        stage = (level - 1) // 10
        weights = [100, 100, 100, 100, 30, 30, 30, 60]
        if level <= 5:
            weights = [100, 100, 100, 100, 0, 0, 0, 60]
        rows.append({
            "Type": level_type(level),
            "CombineIDs": [2 * level - 1, 2 * level],
            "InitPos": [1.5, 2.5, 3.5],
            "BgID": stage % 7 + 1,
            "ShowBound": 6 + min(level // 8, 14),
            "ItemsDropChance": [2, 4, 6, 8, 10],
            "ItemsDropNum": [2 + level // 50, 0],
            "ItemsDropWeight": weights,
        })
    return rows


def combine_rows(rng, path):
    rows = []
    for level in range(1, LEVELS + 1):
        p, s, _ = path[level - 1]
        total = dps(p, s) * level_seconds(level)
        gmax = min(4, 1 + level // 6)
        gmin = 1 if level < 30 else 2
        open_blocks = [b for b in range(1, len(BLOCK_UNLOCK)) if BLOCK_UNLOCK[b] <= level]
        for variant in range(2):
            ids = [g for g in range(gmin, gmax + 1)]
            weights = [60 // len(ids)] * len(ids)
            if level == 1:
                ids, weights = [1, 2], [50, 50]
            elif open_blocks:
                picks = rng.sample(open_blocks, min(len(open_blocks), 1 + variant))
                for b in picks:
                    g = rng.randint(gmin, gmax)
                    ids.append(5 * b + g)
                    weights.append(40 // len(picks))
            boss = 0
            boss_mul = 0.0
            if level_type(level) == 2:
                blocks = [0] + open_blocks
                boss = 5 * blocks[(level // 10 + variant) % len(blocks)] + 5
                boss_mul = round(15 + level / 10, 1)
            rows.append({
                "BallID": [], "Rounds": [], "HitCont": [], "Dir": [], "Coin": [],
                "CoinNum": 10 * level,
                "VenomIDs": ids,
                "VenomWeights": weights,
                "TotalHp": unit(total * (1.0 + 0.1 * variant)),
                "BossID": boss,
                "BossHPMul": boss_mul,
            })
    return rows


def venom_rows():
    rows = []
    for b, kind in enumerate(BLOCK_KINDS):
        for g in range(1, 6):
            rows.append({
                "Type": kind,
                "MoveSpeed": round((1.7 - 0.15 * g) * KIND_SPEED[kind], 3),
                "RotateSpeed": 30.0,
                "DivideCount": g,
                "DivideID": 5 * b + g - 1 if g > 1 else 0,
                "Scale": round(0.45 + 0.15 * g, 2),
                "ShowValue": 2 ** (g - 1),
                "HitEffect": 0.1,
                "BombScale": round(0.6 + 0.2 * g, 2),
                "Shake": round(0.05 * g, 2),
            })
    return rows


WEAPONS = [
    ("Green Ball", "绿球", 3, 0.6),
    ("Fire Bird", "火鸟", 8, 0.5),
    ("Guardian", "守护", 15, 1.0),
    ("Rocket", "火箭", 25, 0.8),
    ("Thunder", "雷电", 40, 0.9),
]


def weapon_rows():
    rows = []
    for i, (en, cn, unlock, interval) in enumerate(WEAPONS):
        rows.append({
            "ID": str(i),
            "TitleName": [en, cn],
            "ImageName": "weapon_%d" % (i + 1),
            "UnLockLevel": unlock,
            "FireDistance": interval,
            "FireDistanceOffset": 1,
            "BulletSpeed": 8.0,
            "LevelMax": [30, WEAPON_LEVEL_ROWS],
        })
    return rows


def weapon_level_rows():
    rows = []
    for r in range(WEAPON_LEVEL_ROWS):
        row = {}
        for slot in range(1, 6):
            m = 1 + 0.5 * (slot - 1)
            value_cost = unit(500 * m * 1.15 ** r)
            power = unit(8 * m * 1.08 ** r)
            power_cost = unit(400 * m * 1.12 ** r)
            if slot == 1:
                row.update({"FireScale_1": round(1 + 0.03 * r, 2), "FireScaleCost_1": value_cost})
            elif slot == 2:
                row.update({"FireDistance_2": round(5 + 0.1 * r, 2), "FireDistanceCost_2": value_cost})
            elif slot == 3:
                row.update({"FireWide_3": round(1 + 0.02 * r, 2), "FireWideCost_3": value_cost})
            elif slot == 4:
                row.update({"FireScale_4": round(1 + 0.03 * r, 2), "FireScaleCost_4": value_cost})
            else:
                row.update({"FireScale_5": round(1 + 0.02 * r, 2), "FireNetScale_5": round(1 + 0.03 * r, 2),
                            "FireScaleCost_5": value_cost})
            row["FirePower_%d" % slot] = power
            row["FirePowerCost_%d" % slot] = power_cost
        rows.append(row)
    return rows


BATTLE_ITEMS = [
    (1, "FirePower", 10, 20, "Fire power up"),
    (2, "FireRate", 10, 20, "Fire rate up"),
    (3, "WeakenVirus", 8, 15, "Weaken virus"),
    (4, "Shield", 6, 25, "Protective shield"),
    (5, "ImpactWave", 1, 30, "Ultrasonic wave"),
]

def tables():
    rng = random.Random(SEED)
    path = reference_path()
    t = {}
    t["Level"] = level_rows(rng)
    t["FireSpeed"] = [{"Count": fire_speed_count(s), "Cost": unit(fire_speed_cost(s))} for s in range(FIRE_SPEED_ROWS)]
    t["FirePower"] = [{"Power": unit(fire_power_value(p)), "Cost": unit(fire_power_cost(p))}
                      for p in range(FIRE_POWER_ROWS)]
    t["Coin"] = [{"ItemType": i + 1, "Cost": cost, "RotateSpeed": 180.0, "DisappearSpeed": 1.0}
                 for i, cost in enumerate([1, 5, 10, 50, 100])]
    t["Venom"] = venom_rows()
    t["Weapon"] = weapon_rows()
    t["WeaponLevel"] = weapon_level_rows()
    t["Common"] = [{"Value": 30.0}, {"Value": 30.0}]
    t["CoinLevel"] = [{"CoinCount": round(coin_count(c), 2), "CoinCountCost": unit(coin_count_cost(c)),
                       "OffLine": round(offline_rate(c), 2), "OffLineCost": unit(offline_cost(c))}
                      for c in range(COIN_LEVEL_ROWS)]
    t["BarrierCombine"] = combine_rows(rng, path)
    t["BossLevel"] = [{"LevelID": lv, "BossID": t["BarrierCombine"][2 * lv - 2]["BossID"]}
                      for lv in range(1, LEVELS + 1) if level_type(lv) == 2]
    t["LuckyDraw"] = (
        [{"Type": i, "ItemId": i, "AddNum": 2.0 if i != 5 else 1.0, "Rate": 12.0} for i in range(1, 6)]
        + [{"Type": 6, "ItemId": 0, "AddNum": 2.0, "Rate": 15.0},
           {"Type": 7, "ItemId": 0, "AddNum": 5.0, "Rate": 8.0},
           {"Type": 8, "ItemId": 0, "AddNum": 100.0, "Rate": 5.0}])
    t["BattleItem"] = [{"ID": i, "Effect": eff, "Time": sec, "Price": price, "EnName": name}
                       for i, eff, sec, price, name in BATTLE_ITEMS]
    t["WeaponParamRate"] = [{k: 1.0 for k in [
        "Count", "Power", "FireScale_1", "FirePower_1", "FireDistance_2", "FirePower_2", "FireWide_3",
        "FirePower_3", "FireScale_4", "FirePower_4", "FireScale_5", "FireNetScale_5", "FirePower_5"]}]
    t["CoinCostRate"] = [{k: 1.0 for k in [
        "CostSpeed", "CostFire", "CoinCountCost", "OffLineCost", "WeaponCost", "CoinCount"]}]
    # LanguageID: text ids of tools/language/texts.tsv (tools/gen_language.py writes Language.json).
    t["NpcLevel"] = [
        {"ID": 1, "Level": 1, "NpcID": 1, "LocationType": 0, "Repeat": 0, "LanguageID": 165},
        {"ID": 2, "Level": 1, "NpcID": 1, "LocationType": 1, "Repeat": 0, "LanguageID": 168},
        {"ID": 3, "Level": 10, "NpcID": 1, "LocationType": 0, "Repeat": 0, "LanguageID": 169},
        {"ID": 4, "Level": 10, "NpcID": 1, "LocationType": 1, "Repeat": 0, "LanguageID": 170},
    ]
    # The tester's level jump: per level, the reference player's rows (counted from 1) and a side-weapon
    # level that grows one step every five levels.
    t["TestWeapon"] = [{"Speed": s + 1, "Power": p + 1, "Coin": c + 1, "WeaponLevel": min(1 + level // 5, 30)}
                       for level, (p, s, c) in enumerate(path)]
    return t, path


def render(rows):
    # One row per line keeps diffs of the committed tables readable.
    return "[\n" + ",\n".join(json.dumps(r, ensure_ascii=False, separators=(",", ":")) for r in rows) + "\n]\n"


def main(argv):
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "GameJson")
    t, path = tables()
    if "--path" in argv:
        for level, (p, s, c) in enumerate(path, 1):
            print("level %3d  power row %3d  speed row %3d  coin row %3d  dps %s" % (level, p, s, c, unit(dps(p, s))))
        return 0
    check = "--check" in argv
    differ = []
    os.makedirs(root, exist_ok=True)
    for name, rows in t.items():
        text = render(rows)
        file = os.path.join(root, name + ".json")
        if check:
            try:
                with open(file, encoding="utf-8") as fh:
                    if fh.read() != text:
                        differ.append(name)
            except OSError:
                differ.append(name)
        else:
            with open(file, "w", encoding="utf-8") as fh:
                fh.write(text)
    if check and differ:
        print("tables differ from the generator: " + ", ".join(differ))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
