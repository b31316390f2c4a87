#!/usr/bin/env python3
"""Writes the description modules of chapter 2's shifts (content/chapters/season02/chapter02/
levelNN[_bonus01]/gameplay.tbl) from the figures each shift must meet.

The figures of a shift are its row below: the number of spawn entries, how many entries name
each customer type and each behaviour, how many order one and two products, the sum of the
delays and the smallest and largest delay after the first entry. Levels 10 to 30 also meet
figures across the shifts: how behaviours pair with customer types and order sizes over all
their entries (PAIRS), how their delays spread, and level 16 repeats level 14 but for ten named
changes. Level 12 bonus is written as given entry by entry.

Everything else (which type and order size an entry pairs with its behaviour, the order of the
entries, the single delays) is drawn from a fixed seed, so a run writes the same files. The
tool is not part of the game: run it by hand and commit what it writes.

    python3 tools/chapter2Schedules.py [CONTENT_DIR]
"""

import os
import random
import sys

from chapter2Events import event_lines
from scheduleTools import anneal, draw_gaps, greedy_matrix, write_description

TYPES = ["c2regular", "c2regular2", "c2regular3", "c2rich", "c2senior", "c2men"]
MINIGAMES = {"minigameDress1", "minigameSweater", "minigameNecklaceGreen", "minigameNecklaceViolet",
             "minigameNecklacePink", "minigameNecklaceMix"}

# (level, bonus, entries, types, behaviours, order size 1, order size 2, schedule s, min gap ms, max gap ms)
ROWS = [
    (1, False, 8, {'c2regular': 2, 'c2rich': 2, 'c2senior': 2, 'c2men': 1, 'c2regular2': 1}, {'counter': 3, 'fitting': 2, 'rack': 2, 'minigameDress1': 1}, 8, 0, 72.0, 8500, 11500),
    (2, False, 9, {'c2regular': 2, 'c2rich': 2, 'c2senior': 2, 'c2men': 1, 'c2regular2': 1, 'c2regular3': 1}, {'counter': 3, 'fitting': 2, 'minigameDress1': 2, 'rack': 2}, 9, 0, 80.25, 8500, 11500),
    (2, True, 10, {'c2rich': 3, 'c2regular2': 2, 'c2senior': 2, 'c2men': 1, 'c2regular': 1, 'c2regular3': 1}, {'counter': 4, 'fitting': 2, 'minigameDress1': 2, 'rack': 2}, 10, 0, 89.5, 8500, 11500),
    (3, False, 11, {'c2regular2': 3, 'c2rich': 3, 'c2men': 2, 'c2regular3': 2, 'c2senior': 1}, {'counter': 4, 'rack': 3, 'minigameDress1': 2, 'fitting': 1, 'minigameSweater': 1}, 8, 3, 101.75, 7500, 12000),
    (4, False, 12, {'c2rich': 3, 'c2senior': 3, 'c2regular': 2, 'c2regular2': 2, 'c2men': 1, 'c2regular3': 1}, {'counter': 5, 'minigameDress1': 3, 'rack': 3, 'minigameSweater': 1}, 9, 3, 108.25, 7000, 12500),
    (4, True, 12, {'c2regular': 3, 'c2rich': 3, 'c2men': 2, 'c2regular3': 2, 'c2regular2': 1, 'c2senior': 1}, {'counter': 4, 'rack': 3, 'fitting': 2, 'minigameSweater': 2, 'minigameDress1': 1}, 9, 3, 105.0, 7000, 13000),
    (5, False, 16, {'c2senior': 5, 'c2regular': 3, 'c2rich': 3, 'c2men': 2, 'c2regular3': 2, 'c2regular2': 1}, {'counter': 6, 'fitting': 4, 'rack': 2, 'minigameDress1': 1, 'minigameNecklaceGreen': 1, 'minigameNecklaceMix': 1, 'minigameSweater': 1}, 9, 7, 110.0, 4500, 10000),
    (6, False, 13, {'c2regular': 4, 'c2regular3': 3, 'c2rich': 3, 'c2senior': 2, 'c2men': 1}, {'counter': 6, 'rack': 3, 'minigameDress1': 2, 'fitting': 1, 'minigameSweater': 1}, 8, 5, 110.5, 4500, 11500),
    (7, True, 15, {'c2rich': 4, 'c2senior': 4, 'c2regular': 3, 'c2regular3': 2, 'c2men': 1, 'c2regular2': 1}, {'counter': 6, 'rack': 3, 'minigameDress1': 2, 'minigameSweater': 2, 'fitting': 1, 'minigameNecklaceViolet': 1}, 10, 5, 129.0, 5500, 11000),
    (8, False, 16, {'c2regular': 3, 'c2regular2': 3, 'c2regular3': 3, 'c2senior': 3, 'c2men': 2, 'c2rich': 2}, {'counter': 6, 'fitting': 2, 'minigameDress1': 2, 'minigameSweater': 2, 'rack': 2, 'minigameNecklaceMix': 1, 'minigameNecklaceViolet': 1}, 10, 6, 136.1, 5500, 10500),
    (9, False, 16, {'c2regular': 4, 'c2regular3': 4, 'c2rich': 3, 'c2senior': 3, 'c2men': 1, 'c2regular2': 1}, {'counter': 7, 'minigameDress1': 3, 'rack': 3, 'fitting': 1, 'minigameNecklacePink': 1, 'minigameSweater': 1}, 11, 5, 148.0, 8500, 11000),
    (9, True, 18, {'c2regular': 5, 'c2senior': 4, 'c2rich': 3, 'c2men': 2, 'c2regular2': 2, 'c2regular3': 2}, {'counter': 7, 'rack': 3, 'fitting': 2, 'minigameDress1': 2, 'minigameSweater': 2, 'minigameNecklaceGreen': 1, 'minigameNecklaceViolet': 1}, 13, 5, 159.5, 4500, 12500),
    (10, False, 17, {'c2regular': 3, 'c2regular2': 1, 'c2regular3': 3, 'c2rich': 6, 'c2senior': 3, 'c2men': 1}, {'counter': 8, 'fitting': 3, 'minigameDress1': 2, 'minigameSweater': 1, 'minigameNecklaceGreen': 1, 'minigameNecklaceViolet': 1, 'minigameNecklacePink': 1}, 11, 6, 153.4, 5500, 11250),
    (11, False, 18, {'c2regular': 5, 'c2regular2': 2, 'c2regular3': 2, 'c2rich': 4, 'c2senior': 3, 'c2men': 2}, {'counter': 9, 'fitting': 2, 'rack': 2, 'minigameDress1': 3, 'minigameSweater': 1, 'minigameNecklaceMix': 1}, 11, 7, 169.0, 5500, 12500),
    (12, True, 9, {'c2regular': 2, 'c2regular3': 2, 'c2rich': 4, 'c2senior': 1}, {'minigameNecklaceGreen': 2, 'challenge5_counter': 3, 'challenge5_fittingTriple': 3, 'challenge5_rack': 1}, 9, 0, 79.45, 8750, 11000),
    (13, False, 10, {'c2regular': 3, 'c2regular2': 1, 'c2regular3': 2, 'c2rich': 2, 'c2senior': 1, 'c2men': 1}, {'counter': 5, 'fitting': 1, 'rack': 1, 'minigameDress1': 1, 'minigameSweater': 1, 'minigameNecklaceViolet': 1}, 6, 4, 78.5, 6500, 10500),
    (14, False, 18, {'c2regular': 5, 'c2regular2': 3, 'c2regular3': 3, 'c2rich': 3, 'c2senior': 4}, {'counter': 6, 'fitting': 4, 'rack': 3, 'minigameDress1': 1, 'minigameSweater': 2, 'minigameNecklaceGreen': 2}, 11, 7, 155.25, 5000, 12500),
    (14, True, 19, {'c2regular': 3, 'c2regular2': 3, 'c2regular3': 3, 'c2rich': 4, 'c2senior': 5, 'c2men': 1}, {'counter': 8, 'fitting': 4, 'rack': 1, 'minigameDress1': 1, 'minigameSweater': 2, 'minigameNecklaceGreen': 1, 'minigameNecklacePink': 1, 'minigameNecklaceMix': 1}, 11, 8, 182.5, 7500, 12500),
    (16, False, 18, {'c2regular': 3, 'c2regular2': 2, 'c2regular3': 3, 'c2rich': 4, 'c2senior': 4, 'c2men': 2}, {'counter': 8, 'fitting': 2, 'rack': 3, 'minigameDress1': 1, 'minigameSweater': 2, 'minigameNecklaceGreen': 2}, 11, 7, 155.25, 5000, 12500),
    (17, False, 18, {'c2regular': 4, 'c2regular2': 1, 'c2regular3': 3, 'c2rich': 5, 'c2senior': 4, 'c2men': 1}, {'counter': 8, 'fitting': 2, 'rack': 2, 'minigameDress1': 2, 'minigameSweater': 1, 'minigameNecklaceGreen': 1, 'minigameNecklaceViolet': 1, 'minigameNecklaceMix': 1}, 11, 7, 169.25, 8500, 11500),
    (17, True, 20, {'c2regular': 3, 'c2regular2': 3, 'c2regular3': 3, 'c2rich': 5, 'c2senior': 4, 'c2men': 2}, {'counter': 9, 'fitting': 4, 'minigameDress1': 2, 'minigameSweater': 1, 'minigameNecklaceGreen': 2, 'minigameNecklacePink': 2}, 13, 7, 192.45, 8000, 13500),
    (19, False, 19, {'c2regular': 3, 'c2regular2': 3, 'c2regular3': 2, 'c2rich': 3, 'c2senior': 5, 'c2men': 3}, {'counter': 8, 'fitting': 3, 'rack': 2, 'minigameDress1': 2, 'minigameSweater': 2, 'minigameNecklaceGreen': 2}, 12, 7, 159.7, 4500, 11500),
    (19, True, 20, {'c2regular': 3, 'c2regular2': 4, 'c2regular3': 2, 'c2rich': 5, 'c2senior': 4, 'c2men': 2}, {'counter': 9, 'fitting': 3, 'rack': 1, 'minigameDress1': 2, 'minigameSweater': 2, 'minigameNecklaceGreen': 1, 'minigameNecklaceViolet': 1, 'minigameNecklaceMix': 1}, 14, 6, 186.25, 4500, 13500),
    (20, False, 19, {'c2regular': 4, 'c2regular2': 2, 'c2regular3': 3, 'c2rich': 4, 'c2senior': 4, 'c2men': 2}, {'counter': 8, 'fitting': 3, 'rack': 2, 'minigameDress1': 1, 'minigameSweater': 3, 'minigameNecklaceGreen': 2}, 12, 7, 182.15, 6000, 12500),
    (21, False, 17, {'c2regular': 3, 'c2regular2': 1, 'c2regular3': 3, 'c2rich': 5, 'c2senior': 5}, {'fitting': 2, 'minigameDress1': 2, 'event15_counter': 8, 'event15_rack': 5}, 8, 9, 152.25, 7500, 11500),
    (22, False, 18, {'c2regular': 3, 'c2regular3': 5, 'c2rich': 4, 'c2senior': 5, 'c2men': 1}, {'counter': 7, 'fitting': 3, 'rack': 2, 'minigameDress1': 3, 'minigameSweater': 1, 'minigameNecklaceGreen': 1, 'minigameNecklaceViolet': 1}, 11, 7, 172.0, 8000, 12500),
    (22, True, 18, {'c2regular': 2, 'c2regular2': 5, 'c2regular3': 2, 'c2rich': 3, 'c2senior': 5, 'c2men': 1}, {'counter': 8, 'fitting': 1, 'minigameDress1': 2, 'minigameSweater': 2, 'minigameNecklaceGreen': 2, 'minigameNecklacePink': 1, 'minigameNecklaceMix': 2}, 11, 7, 170.0, 8000, 12000),
    (23, False, 19, {'c2regular': 4, 'c2regular2': 4, 'c2regular3': 2, 'c2rich': 4, 'c2senior': 4, 'c2men': 1}, {'counter': 10, 'rack': 2, 'minigameDress1': 3, 'minigameSweater': 2, 'minigameNecklaceGreen': 2}, 13, 6, 167.45, 500, 12500),
    (24, False, 20, {'c2regular': 5, 'c2regular2': 2, 'c2regular3': 4, 'c2rich': 4, 'c2senior': 4, 'c2men': 1}, {'counter': 8, 'fitting': 4, 'rack': 1, 'minigameDress1': 2, 'minigameSweater': 2, 'minigameNecklaceGreen': 2, 'minigameNecklacePink': 1}, 13, 7, 187.5, 8000, 12500),
    (24, True, 11, {'c2regular': 2, 'c2regular2': 1, 'c2regular3': 2, 'c2rich': 3, 'c2senior': 2, 'c2men': 1}, {'counter': 4, 'fitting': 2, 'rack': 3, 'minigameDress1': 2}, 11, 0, 92.0, 6500, 11500),
    (26, False, 20, {'c2regular': 4, 'c2regular2': 3, 'c2regular3': 3, 'c2rich': 3, 'c2senior': 6, 'c2men': 1}, {'counter': 10, 'fitting': 2, 'rack': 1, 'minigameDress1': 1, 'minigameSweater': 3, 'minigameNecklaceGreen': 1, 'minigameNecklaceViolet': 1, 'minigameNecklacePink': 1}, 12, 8, 191.3, 8000, 12500),
    (27, True, 16, {'c2regular': 4, 'c2regular2': 2, 'c2regular3': 2, 'c2rich': 3, 'c2senior': 3, 'c2men': 2}, {'counter': 6, 'fitting': 3, 'rack': 4, 'minigameDress1': 3}, 0, 16, 145.9, 8500, 11500),
    (28, False, 21, {'c2regular': 3, 'c2regular2': 1, 'c2regular3': 5, 'c2rich': 5, 'c2senior': 6, 'c2men': 1}, {'counter': 8, 'fitting': 6, 'minigameDress1': 2, 'minigameSweater': 1, 'minigameNecklaceGreen': 1, 'minigameNecklaceViolet': 1, 'minigameNecklaceMix': 2}, 16, 5, 192.3, 6500, 12500),
    (29, True, 20, {'c2regular': 2, 'c2regular2': 3, 'c2regular3': 4, 'c2rich': 5, 'c2senior': 5, 'c2men': 1}, {'counter': 7, 'fitting': 4, 'rack': 2, 'minigameDress1': 3, 'minigameSweater': 2, 'minigameNecklaceGreen': 1, 'minigameNecklaceViolet': 1}, 9, 11, 192.3, 8000, 12500),
    (30, False, 22, {'c2regular': 4, 'c2regular2': 5, 'c2regular3': 3, 'c2rich': 4, 'c2senior': 5, 'c2men': 1}, {'counter': 9, 'fitting': 5, 'rack': 2, 'minigameDress1': 3, 'minigameSweater': 1, 'minigameNecklaceViolet': 1, 'minigameNecklaceMix': 1}, 10, 12, 206.0, 5000, 12000),
]

# Levels 10 to 30 together: per behaviour, the entries of each type (in TYPES order) and the
# entries ordering one and two products.
PAIRS = {
    "counter": ([21, 12, 34, 42, 26, 28], 57, 106),
    "fitting": ([15, 9, 6, 17, 16, 0], 41, 22),
    "rack": ([8, 0, 9, 11, 6, 0], 15, 19),
    "minigameDress1": ([5, 3, 5, 6, 25, 0], 39, 5),
    "minigameSweater": ([6, 22, 2, 1, 1, 0], 32, 0),
    "minigameNecklaceGreen": ([9, 4, 2, 4, 7, 0], 26, 0),
    "minigameNecklaceViolet": ([4, 0, 2, 3, 0, 0], 9, 0),
    "minigameNecklacePink": ([2, 0, 0, 1, 4, 0], 7, 0),
    "minigameNecklaceMix": ([2, 2, 2, 1, 2, 0], 8, 1),
    "challenge5_counter": ([1, 0, 0, 2, 0, 0], 3, 0),
    "challenge5_fittingTriple": ([0, 0, 1, 1, 1, 0], 3, 0),
    "challenge5_rack": ([1, 0, 0, 0, 0, 0], 1, 0),
    "event15_counter": ([2, 0, 2, 2, 2, 0], 3, 5),
    "event15_rack": ([1, 0, 1, 1, 2, 0], 2, 3),
}

# Level 12 bonus, entry by entry: delay, behaviour, type, order size.
LEVEL_12_BONUS = [
    (500, "challenge5_counter", "c2regular", 1), (8750, "minigameNecklaceGreen", "c2regular3", 1),
    (10250, "challenge5_fittingTriple", "c2rich", 1), (9550, "challenge5_rack", "c2regular", 1),
    (10250, "challenge5_fittingTriple", "c2senior", 1), (9700, "challenge5_counter", "c2rich", 1),
    (11000, "challenge5_fittingTriple", "c2regular3", 1), (8750, "minigameNecklaceGreen", "c2rich", 1),
    (10700, "challenge5_counter", "c2rich", 1),
]

# Delays of levels 10 to 30 after their first entries: how many lie from 8000 to 11500 ms, the
# most frequent value, and the bounds of all but level 23's fifth.
LATE_INSIDE = 326
LATE_MODE = 9500
LATE_LOW, LATE_HIGH = 4500, 13500

ZEROS = "{ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }"
CHECKOUT_MOODS = ["checkoutBonusMoodAngry", "checkoutBonusMoodAnnoyed", "checkoutBonusMoodNormal",
                  "checkoutBonusMoodHappy", "checkoutBonusMoodEcstatic"]
PRODUCTS = ["#s1r", "#s2r", "#s3r", "#s4r", "#s5r", "#d1", "#d2", "#sb1", "#sb2", "#s6",
            "#c1-1#c1-2#c1-2#c1-2", "#c1-1#c1-3#c1-3#c1-3", "#c1-1#c1-4#c1-4#c1-4", "#c1-1#c1-2#c1-3#c1-4"]
ALL_TYPES_ORDERED = ["c2regular", "c2regular2", "c2regular3", "c2rich", "c2senior", "c2men"]


def key(row):
    return (row[0], row[1])


def late(row):
    return row[0] >= 10


# --- pairing behaviours with types and order sizes ---

def men_only_at_counter(b, t):
    return t != "c2men" or b == "counter"


def early_pairs(row, rng):
    """Levels 1 to 9: men go to the counter, and a minigame customer orders one product."""
    types = greedy_matrix(row[4], row[3], men_only_at_counter)
    orders = greedy_matrix(row[4], {1: row[5], 2: row[6]}, lambda b, o: o == 1 or b not in MINIGAMES)
    assert anneal([types], lambda b, t: 0 if men_only_at_counter(b, t) else 1, rng, 20000) == 0
    assert anneal([orders], lambda b, o: 1 if (o == 2 and b in MINIGAMES) else 0, rng, 20000) == 0
    return types, orders


def late_pairs(rows, fixed, rng):
    """Levels 10 to 30: the tables of all levels but those fixed add up to PAIRS."""
    free = [r for r in rows if key(r) not in fixed]
    target_t = {b: {t: PAIRS[b][0][i] for i, t in enumerate(TYPES)} for b in PAIRS}
    target_o = {b: {1: PAIRS[b][1], 2: PAIRS[b][2]} for b in PAIRS}
    for entries in fixed.values():
        for _, b, t, o in entries:
            target_t[b][t] -= 1
            target_o[b][o] -= 1
    assert all(v >= 0 for d in target_t.values() for v in d.values()), target_t
    assert all(v >= 0 for d in target_o.values() for v in d.values()), target_o

    types = [greedy_matrix(r[4], r[3], lambda b, t: target_t[b][t] > 0) for r in free]
    orders = [greedy_matrix(r[4], {1: r[5], 2: r[6]}, lambda b, o: target_o[b][o] > 0) for r in free]
    left_t = anneal(types, None, rng, 2000000, target_t)
    left_o = anneal(orders, None, rng, 2000000, target_o)
    assert left_t == 0 and left_o == 0, (left_t, left_o)
    return {key(r): (t, o) for r, t, o in zip(free, types, orders)}


def entries_from(types, orders, rng):
    """Spawn entries (behaviour, type, order size) from a level's tables, in a drawn order."""
    out = []
    for b in types:
        ts = [t for t, n in types[b].items() for _ in range(n)]
        os_ = [o for o, n in orders[b].items() for _ in range(n)]
        rng.shuffle(ts)
        rng.shuffle(os_)
        out += [(b, t, o) for t, o in zip(ts, os_)]
    rng.shuffle(out)
    return out


def levels_14_and_16(rng):
    """Level 14, and level 16: the same delays and order sizes, with other behaviours at
    entries 8, 13, 14, 15 and 18 and other types at entries 1, 6, 9, 13 and 17."""
    fixed_b = {1: "counter", 6: "counter", 8: "fitting", 9: "rack", 13: "fitting", 14: "rack",
               15: "minigameSweater", 17: "counter", 18: "minigameNecklaceGreen"}
    later_b = {8: "counter", 13: "counter", 14: "minigameSweater", 15: "minigameNecklaceGreen", 18: "rack"}
    fixed_t = {1: "c2regular", 6: "c2regular2", 9: "c2senior", 13: "c2regular", 17: "c2regular3"}
    later_t = {1: "c2men", 6: "c2rich", 9: "c2regular3", 13: "c2men", 17: "c2senior"}
    row = next(r for r in ROWS if key(r) == (14, False))
    rest_b = dict(row[4])
    for b in fixed_b.values():
        rest_b[b] -= 1
    rest_t = dict(row[3])
    for t in fixed_t.values():
        rest_t[t] -= 1
    free = [p for p in range(1, 19) if p not in fixed_b]
    bs = [b for b, n in rest_b.items() for _ in range(n)]
    rng.shuffle(bs)
    behaviour = dict(fixed_b)
    behaviour.update(zip(free, bs))
    # a rack visit is never a c2regular2 customer's, in either level
    while True:
        ts = [t for t, n in rest_t.items() for _ in range(n)]
        rng.shuffle(ts)
        typ = dict(fixed_t)
        typ.update(zip([p for p in range(1, 19) if p not in fixed_t], ts))
        if all(typ[p] != "c2regular2" or (behaviour[p] != "rack" and later_b.get(p) != "rack") for p in range(1, 19)):
            break
    # minigame customers order one product; seven of the others order two
    ones_only = [p for p in range(1, 19) if behaviour[p] in MINIGAMES or later_b.get(p, "") in MINIGAMES]
    others = [p for p in range(1, 19) if p not in ones_only]
    twos = set(rng.sample(others, row[6]))
    order = {p: 2 if p in twos else 1 for p in range(1, 19)}
    fourteen = [(behaviour[p], typ[p], order[p]) for p in range(1, 19)]
    sixteen = [(later_b.get(p, behaviour[p]), later_t.get(p, typ[p]), order[p]) for p in range(1, 19)]
    return fourteen, sixteen


# --- delays ---

def spread_late_delays(schedules, weights, rng):
    """Moves steps of 50 ms between the free delays of levels 10 to 30 until LATE_INSIDE of them
    lie from 8000 to 11500 ms and LATE_MODE is the most frequent value. A schedule counts as
    often as its weight says (level 14's delays are level 16's too)."""
    counts = {}
    for k, (gaps, lo, hi, fixed) in schedules.items():
        for g in gaps:
            counts[g] = counts.get(g, 0) + weights.get(k, 1)

    def inside_count():
        return sum(n for g, n in counts.items() if 8000 <= g <= 11500)

    def cost():
        mode = counts.get(LATE_MODE, 0)
        best_other = max(n for g, n in counts.items() if g != LATE_MODE and n > 0)
        return abs(inside_count() - LATE_INSIDE) * 10 + max(0, best_other + 4 - mode)

    def move(g, to, w):
        counts[g] -= w
        counts[to] = counts.get(to, 0) + w

    movable = [k for k, (gaps, lo, hi, fixed) in schedules.items() if len(gaps) - len(fixed) >= 2]
    current = cost()
    for step in range(400000):
        if current == 0:
            return
        k = rng.choice(movable)
        gaps, lo, hi, fixed = schedules[k]
        free = [i for i in range(len(gaps)) if i not in fixed]
        i, j = rng.sample(free, 2)
        amount = LATE_MODE - gaps[i] if rng.random() < 0.3 else 50 * rng.randint(-30, 30)
        if amount == 0 or not (lo <= gaps[i] + amount <= hi and lo <= gaps[j] - amount <= hi):
            continue
        w = weights.get(k, 1)
        gi, gj = gaps[i], gaps[j]
        move(gi, gi + amount, w)
        move(gj, gj - amount, w)
        new = cost()
        if new <= current:
            gaps[i], gaps[j] = gi + amount, gj - amount
            current = new
        else:
            move(gi + amount, gi, w)
            move(gj - amount, gj, w)
    raise AssertionError("the delays of levels 10 to 30 cannot be spread: %d" % current)


# --- writing ---

def extra_lines(level, bonus):
    """What a module sets beyond the common keys and the schedule."""
    z = ZEROS
    lines = []
    if (level, bonus) in [(1, False), (8, False), (14, False), (14, True), (16, False), (19, False), (21, False), (23, False)]:
        lines.append("levelDesc.skipShop = true")
    if (level, bonus) in [(14, False), (16, False)]:
        lines.append("levelDesc.skipMetaDifficultyIncreaseOnFirstWin = true")
    if (level, bonus) == (16, False):
        lines += ["-- Diane works this shift in the heroine's place",
                  'levelDesc.heroId = "event12_diane"',
                  'levelDesc.summaryHero = "diane"']
    if (level, bonus) == (2, True):
        lines.append("-- a challenge of the event's own: checkouts, chains, cleaning and products earn nothing")
        lines += ["levelDesc.values.%s = %s" % (k, z) for k in CHECKOUT_MOODS]
        lines += ["levelDesc.values.%s = 0" % k for k in
                  ["cleanBonus", "cleanBonusComboAdd", "moneyCustomerChain2", "moneyCustomerChain3", "moneyCustomerChain4",
                   "moneyCustomerChain5", "moneyFullOrderAtOncePerProduct", "cleanStoreBonus", "mouseBonus"]]
        lines += ["levelDesc.values.defaultProductValue = 0", "levelDesc.values.defaultProductValue = %s" % z]
        lines += ["levelDesc.eventValues.moneyFullOrderAtOncePerProduct = 0", "levelDesc.eventValues.comboMultiplier = 0"]
        lines += event_products()
        lines += ["levelDesc.characterTypes.%s.checkoutBonus = 0" % t for t in ALL_TYPES_ORDERED]
    if (level, bonus) == (5, False):
        lines.append("-- a reward day: the fitting rooms take twice as long to tidy")
        lines += ["levelDesc.objects[%d].objects[1].cleanDuration = 4000" % i for i in [1875627672, 3904344489, 3904344490]]
    if (level, bonus) == (7, True):
        lines.append("-- a challenge of cleaning: tidy rooms pay, everything else earns nothing")
        lines += ["levelDesc.values.cleanBonus = 100", "levelDesc.values.cleanBonusComboAdd = 150"]
        lines += ["levelDesc.values.%s = 0" % k for k in
                  ["moneyCustomerChain2", "moneyCustomerChain3", "moneyCustomerChain4", "moneyCustomerChain5", "mouseBonus",
                   "cleanStoreBonus", "emptyTrayBonus", "quickBonus", "moneyFullOrderAtOncePerProduct"]]
        lines += ["levelDesc.values.%s = %s" % (k, z) for k in
                  ["defaultProductValue"] + CHECKOUT_MOODS +
                  ["quickBonusTimeBase", "quickBonusTimePerProduct", "minigameQuickBonusTime", "minigameQuickBonus", "sewingQuickBonus"]]
        lines += ["levelDesc.eventValues.%s = 0" % k for k in ["comboMultiplier", "quickBonus", "moneyFullOrderAtOncePerProduct"]]
        lines += event_products()
        lines += ["levelDesc.characterTypes.%s.checkoutBonus = 0" % t for t in ALL_TYPES_ORDERED]
    if (level, bonus) == (17, False):
        lines.append("-- a reward day: customers come in content, wait patiently and take their time trying on")
        lines += ["levelDesc.objects[%d].objects[1].moodDropSpeed = 0.5" % i for i in
                  [2854503796, 1875627672, 1945499767, 3904344489, 3904344490, 1451277695]]
        lines.append("levelDesc.values.startMood = 1")
        lines += ["levelDesc.characterTypes.%s.eatingTime = 12000" % t for t in ALL_TYPES_ORDERED]
    if (level, bonus) == (19, True):
        lines.append("-- a challenge of the event's own: checkouts, products and the mouse earn nothing")
        lines += ["levelDesc.values.%s = %s" % (k, z) for k in CHECKOUT_MOODS]
        lines += ["levelDesc.characterTypes.%s.checkoutBonus = 0" % t for t in ["c2senior", "c2regular", "c2regular2", "c2regular3", "c2rich", "c2men"]]
        lines.append("levelDesc.values.mouseBonus = 0")
        lines.append("levelDesc.defaultProductSettings.points = 0")
        lines.append("levelDesc.values.defaultProductValue = %s" % z)
        lines += event_products()
    if (level, bonus) == (22, True):
        lines.append("levelDesc.scores = { { 1675, 1925, 2200 }, { 1150, 1500, 1975, 2250, 2650 }, { 1675, 1925, 2200 } }")
    if (level, bonus) in [(24, True), (27, True), (29, True)]:
        lines.append("levelDesc.scores = { { 800, 1025, 1275 }, { 680, 865, 1100, 1400, 1600 }, { 800, 1025, 1275 } }")
    return lines + event_lines(level, bonus)


def event_products():
    out = ["levelDesc.eventProductSettings = {"]
    out += ['\t["%s"] = { points = 0 },' % p for p in PRODUCTS]
    out.append("}")
    return out


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "content")
    rng = random.Random(20240211)

    fourteen, sixteen = levels_14_and_16(rng)
    fixed = {
        (12, True): [(d, b, t, o) for d, b, t, o in LEVEL_12_BONUS],
        (14, False): [(0, b, t, o) for b, t, o in fourteen],
        (16, False): [(0, b, t, o) for b, t, o in sixteen],
    }
    late_rows = [r for r in ROWS if late(r)]
    pairs = late_pairs(late_rows, fixed, rng)

    schedules = {}
    late_sched = {}
    for row in ROWS:
        level, bonus, n = row[0], row[1], row[2]
        k = key(row)
        if k == (12, True):
            entries = [(b, t, o) for _, b, t, o in LEVEL_12_BONUS]
            gaps = [d for d, _, _, _ in LEVEL_12_BONUS[1:]]
            schedules[k] = (entries, gaps)
            late_sched[k] = (gaps, row[8], row[9], set(range(len(gaps))))
            continue
        if k == (16, False):
            continue  # level 14's delays
        if k == (14, False):
            entries = fourteen
        elif late(row):
            entries = entries_from(pairs[k][0], pairs[k][1], rng)
        else:
            types, orders = early_pairs(row, rng)
            entries = entries_from(types, orders, rng)
        total = int(round(row[7] * 1000)) - 500
        if k == (23, False):
            # the fifth group comes 500 ms after the fourth, the others at least 4500 ms apart
            rest, fixed_idx = draw_gaps(n - 2, total - 500, [row[9]], LATE_LOW, row[9], rng)
            gaps = rest[:3] + [500] + rest[3:]
            fixed_idx = {i if i < 3 else i + 1 for i in fixed_idx} | {3}
            lo = LATE_LOW
        else:
            gaps, fixed_idx = draw_gaps(n - 1, total, [row[8], row[9]], row[8], row[9], rng)
            lo = row[8]
        schedules[k] = (entries, gaps)
        if late(row):
            late_sched[k] = (gaps, lo, row[9], fixed_idx)

    spread_late_delays(late_sched, {(14, False): 2}, rng)
    schedules[(16, False)] = (sixteen, list(schedules[(14, False)][1]))

    for row in ROWS:
        k = key(row)
        entries, gaps = schedules[k]
        write_description(content, 2, row[0], row[1], extra_lines(row[0], row[1]),
                          [(d, b, t, o, None) for (b, t, o), d in zip(entries, [500] + gaps)])


if __name__ == "__main__":
    main()
