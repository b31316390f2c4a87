#!/usr/bin/env python3
"""Writes the description modules of chapter 3's shifts and challenge levels up to level 25
(content/chapters/season02/chapter03/levelNN[_bonus01]/gameplay.tbl) from the figures they
must meet.

Levels 1 to 3 and the opening challenge level, level 4 and level 12 bonus are written as given,
entry by entry. The other shifts meet their rows (groups, two-product orders, minigame
behaviours, the sum and the range of the waits) and, together, the figures of the chapter's
shifts and of its challenge levels: how many entries name each customer type and each
behaviour, in how many levels a behaviour occurs, how many entries state `groupSize` 1 and
order two products. Six challenge levels wait as the shift before them does, in another order.

Everything else is drawn from a fixed seed, so a run writes the same files. The tool is not
part of the game: run it by hand and commit what it writes.

    python3 tools/chapter3Schedules.py [CONTENT_DIR]
"""

import os
import random
import sys

from chapter3EventDescs import event_lines
from scheduleTools import anneal, draw_gaps, greedy_matrix, write_description

TYPES = ["c3regular", "c3regular2", "c3regular3", "c3regular4", "c3rich1", "c3rich2", "c3rich2man"]
PLACES = ["counter", "fitting", "shoes", "searchbin"]
MINIGAMES = ["fittingMinigameDress", "minigameWatchCircle", "shoesMinigameLace", "minigameWatchSquare", "minigameWatchTriangle"]

# The opening shifts, entry by entry: behaviour, type, order size, wait, group size.
OPENING = {
    (1, False): [("counter", "c3regular4", 1, 500, None), ("fitting", "c3rich1", 1, 8000, 1), ("shoes", "c3regular", 1, 11000, None),
                 ("counter", "c3rich2man", 1, 10500, None), ("fitting", "c3regular4", 1, 11000, None),
                 ("counter", "c3regular3", 1, 11000, None), ("fitting", "c3regular2", 1, 10500, 1),
                 ("shoes", "c3regular3", 1, 9500, None), ("counter", "c3regular2", 1, 11500, None)],
    (2, False): [("counter", "c3regular4", 1, 500, None), ("shoes", "c3regular4", 1, 8000, None), ("fitting", "c3regular", 1, 12000, 1),
                 ("searchbin", "c3regular", 1, 11500, None), ("counter", "c3rich2", 1, 12000, None),
                 ("fitting", "c3regular4", 1, 11500, None), ("shoes", "c3regular3", 1, 9000, None),
                 ("counter", "c3regular2", 1, 11500, None), ("fitting", "c3rich1", 1, 9500, None),
                 ("counter", "c3rich2man", 1, 11500, None)],
    (2, True): [("counter", "c3rich2", 1, 500, None), ("shoes", "c3regular3", 1, 8000, None), ("fitting", "c3regular", 1, 11500, None),
                ("shoes", "c3regular2", 1, 9000, None), ("counter", "c3rich2man", 1, 11500, None), ("fitting", "c3rich1", 1, 12000, 1),
                ("searchbin", "c3regular", 1, 11500, None), ("counter", "c3regular4", 1, 12000, None),
                ("fitting", "c3regular4", 1, 9500, None), ("counter", "c3regular2", 1, 11500, None)],
    (3, False): [("minigameWatchCircle", "c3regular3", 1, 500, None), ("fitting", "c3rich1", 1, 8500, 1),
                 ("counter", "c3regular2", 1, 11500, None), ("shoes", "c3rich2", 1, 10000, None),
                 ("counter", "c3regular2", 1, 11500, None), ("shoes", "c3regular2", 1, 11500, None),
                 ("counter", "c3regular2", 1, 12000, None), ("searchbin", "c3rich2", 1, 11500, None),
                 ("fitting", "c3regular4", 1, 10000, None), ("minigameWatchCircle", "c3rich2man", 1, 11500, None)],
    (4, False): [("shoes", "c3regular", 1, 500, None), ("searchbin", "c3rich2man", 1, 8000, None),
                 ("minigameWatchCircle", "c3rich1", 1, 11500, None), ("fitting", "c3regular", 1, 10500, None),
                 ("fitting", "c3regular4", 1, 11500, None), ("counter", "c3regular", 1, 11500, None),
                 ("shoes", "c3regular", 1, 9500, None), ("fitting", "c3regular2", 1, 11500, None),
                 ("minigameWatchCircle", "c3regular", 1, 11500, None), ("fitting", "c3rich1", 1, 9500, 1),
                 ("counter", "c3rich2man", 1, 11500, None)],
    (12, True): [("counter", "c3regular3", 1, 500, None), ("minigameWatchCircle", "c3regular4", 1, 600, None),
                 ("shoes", "c3regular3", 1, 750, None), ("fitting", "c3regular4", 1, 500, 1), ("searchbin", "c3regular2", 2, 500, None),
                 ("counter", "c3regular", 1, 25500, None), ("fitting", "c3rich1", 1, 500, 1),
                 ("minigameWatchSquare", "c3rich2", 1, 700, None), ("counter", "c3regular", 2, 500, None),
                 ("fitting", "c3regular3", 1, 500, 1), ("shoes", "c3regular4", 1, 24000, None), ("fitting", "c3regular4", 2, 500, 1),
                 ("counter", "c3regular3", 1, 900, None), ("minigameWatchTriangle", "c3rich2", 1, 300, None),
                 ("fitting", "c3regular2", 2, 500, None), ("counter", "c3regular", 1, 22500, None), ("fitting", "c3regular", 1, 500, None),
                 ("counter", "c3rich2man", 1, 700, None)],
}

# The shifts from level 4 on: (level, groups, two-product orders, minigame entries, waits s, min wait ms, max wait ms)
SHIFTS = [
    (4, 11, 0, 2, 107.0, 8000, 11500), (5, 10, 3, 3, 98.6, 8500, 12500), (7, 11, 11, 2, 108.5, 9000, 12000),
    (8, 12, 2, 3, 116.5, 8500, 12000), (9, 12, 3, 3, 116.0, 7500, 12000), (11, 13, 3, 4, 129.0, 8500, 12000),
    (12, 12, 3, 3, 121.0, 8500, 12500), (13, 13, 5, 6, 136.0, 8500, 14000), (14, 14, 4, 4, 137.1, 8500, 11500),
    (16, 15, 3, 4, 148.9, 8500, 12500), (17, 16, 5, 3, 157.4, 8500, 12000), (18, 17, 5, 3, 161.9, 0, 12500),
    (19, 16, 6, 4, 165.0, 8000, 12500), (21, 17, 6, 3, 177.7, 8500, 12500), (22, 18, 6, 5, 180.9, 8500, 12500),
    (24, 19, 6, 5, 192.0, 8000, 12500), (25, 20, 5, 5, 199.5, 8500, 12500),
]
# Across the shifts from level 4: entries of each type; entries of each behaviour and the number of shifts using it.
SHIFT_TYPES = {"c3regular": 54, "c3regular4": 48, "c3regular3": 39, "c3regular2": 38, "c3rich2": 35, "c3rich2man": 18, "c3rich1": 14}
SHIFT_BEHAVIOURS = {"counter": (76, 17), "fitting": (60, 17), "shoes": (27, 14), "searchbin": (21, 15), "fittingMinigameDress": (20, 14),
                    "minigameWatchCircle": (14, 12), "shoesMinigameLace": (11, 8), "minigameWatchSquare": (11, 10),
                    "minigameWatchTriangle": (6, 6)}
SHIFT_GROUP_SIZES = 19
# The first shift a behaviour may come in.
FROM_LEVEL = {"minigameWatchSquare": 9, "minigameWatchTriangle": 17}

# The challenge levels: (level, groups, two-product orders, minigame entries, waits s, min wait ms, max wait ms)
CHALLENGES = [
    (4, 12, 0, 2, 122.5, 8000, 15500), (7, 11, 1, 2, 108.5, 9000, 12000), (9, 12, 3, 0, 116.0, 7500, 12000),
    (12, 18, 4, 3, 80.45, 300, 25500), (14, 14, 4, 4, 137.1, 8500, 11500), (17, 16, 5, 3, 157.4, 8500, 12000),
    (19, 20, 6, 7, 201.5, 5500, 12500), (22, 18, 6, 5, 180.9, 8500, 12500), (24, 19, 6, 5, 192.0, 8000, 12500),
]
CHALLENGE_TYPES = {"c3regular": 31, "c3regular4": 26, "c3regular3": 24, "c3regular2": 20, "c3rich2": 19, "c3rich2man": 12, "c3rich1": 8}
# The seven levels on the common behaviours, together.
CHALLENGE_BEHAVIOURS = {"counter": 33, "fitting": 28, "shoes": 14, "searchbin": 9, "minigameWatchCircle": 8, "fittingMinigameDress": 5,
                        "minigameWatchTriangle": 4, "shoesMinigameLace": 4, "minigameWatchSquare": 3}
OWN_BEHAVIOURS = {
    9: {"challenge4_counter": 6, "challenge4_fitting": 4, "challenge4_searchbin": 1, "challenge4_shoes": 1},
    19: {"challenge8_counter": 7, "challenge8_fitting": 3, "challenge8_shoes": 3, "challenge8_fittingMinigameDress": 2,
         "challenge8_minigameWatchSquare": 2, "challenge8_shoesMinigameLace": 2, "challenge8_minigameWatchCircle": 1},
}
CHALLENGE_GROUP_SIZES = 14
# These wait as the shift before them, in another order.
SAME_WAITS = [7, 9, 14, 17, 22, 24]
CHALLENGE_PACE = (7500, 12500)

ZEROS = "{ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }"
SCORES = "levelDesc.scores = { { 975, 1400, 1825 }, { 1195, 1300, 1600, 1900, 2100 }, { 975, 1400, 1825 } }"
PRODUCTS = ["#s1", "#s2", "#s3", "#s4", "#s5", "#s6", "#s7", "#c1-1#c1-4", "#c1-2#c1-4", "#c1-3#c1-4",
            "#c2-1#c2-4#c2-5", "#c2-2#c2-4#c2-5", "#c2-3#c2-4#c2-5", "#d1", "#d2", "#d3"]


def is_minigame(b):
    return "inigame" in b


def fitting_visit(b):
    return b.endswith("fitting")


# --- which behaviours each level holds ---

def shift_behaviours(rng):
    """Behaviour counts per shift: the rows' minigame entries, the totals and the number of
    shifts using each behaviour, counter and fitting in every shift."""
    fixed = {4: {}}
    for b, _, _, _, _ in OPENING[(4, False)]:
        fixed[4][b] = fixed[4].get(b, 0) + 1
    free = [r for r in SHIFTS if r[0] not in fixed]
    totals = {b: n - fixed[4].get(b, 0) for b, (n, _) in SHIFT_BEHAVIOURS.items()}
    users = {b: u - (1 if fixed[4].get(b) else 0) for b, (_, u) in SHIFT_BEHAVIOURS.items()}
    place_totals = {b: totals[b] for b in PLACES}
    game_totals = {b: totals[b] for b in MINIGAMES}
    places = greedy_matrix({r[0]: r[1] - r[3] for r in free}, place_totals, lambda lv, b: True)
    games = greedy_matrix({r[0]: r[3] for r in free}, game_totals, lambda lv, b: lv >= FROM_LEVEL.get(b, 0))
    return fixed, places, games, users


def spread_presence(table, users, required, allowed, rng, steps=400000, required_at=()):
    """Moves entries between levels (two by two, keeping every level's count of place visits and
    of minigame visits, and every behaviour's count) until each behaviour occurs in as many
    levels as `users` says, the `required` ones in every level and each (level, behaviour) of
    `required_at` there, and none where `allowed` says no."""
    levels = list(table)

    def cost():
        c = 0
        for b in users:
            present = sum(1 for lv in levels if table[lv].get(b, 0) > 0)
            c += abs(present - users[b])
        for lv in levels:
            for b, n in table[lv].items():
                if n > 0 and not allowed(lv, b):
                    c += 10 * n
            for b in required:
                if table[lv].get(b, 0) == 0:
                    c += 5
        for lv, b in required_at:
            if table[lv].get(b, 0) == 0:
                c += 5
        return c

    current = cost()
    for _ in range(steps):
        if current == 0:
            return
        l1, l2 = rng.sample(levels, 2)
        kind = PLACES if rng.random() < 0.5 else MINIGAMES
        b1, b2 = rng.sample(kind, 2)
        if table[l1].get(b1, 0) == 0 or table[l2].get(b2, 0) == 0:
            continue
        table[l1].setdefault(b2, 0)
        table[l2].setdefault(b1, 0)
        table[l1][b1] -= 1; table[l1][b2] += 1; table[l2][b2] -= 1; table[l2][b1] += 1
        new = cost()
        if new <= current or rng.random() < 0.02:
            current = new
        else:
            table[l1][b1] += 1; table[l1][b2] -= 1; table[l2][b2] += 1; table[l2][b1] -= 1
    raise AssertionError("behaviours cannot be spread over the levels: %d" % current)


def deal_types(sizes, totals, fixed_entries, rng):
    """Customer types for each level's entries from the totals, less those of fixed entries."""
    pool = dict(totals)
    for entries in fixed_entries:
        for _, t, _, _, _ in entries:
            pool[t] -= 1
    assert all(v >= 0 for v in pool.values()), pool
    deck = [t for t, n in pool.items() for _ in range(n)]
    assert len(deck) == sum(sizes.values()), (len(deck), sum(sizes.values()))
    rng.shuffle(deck)
    out = {}
    for k, n in sizes.items():
        out[k], deck = deck[:n], deck[n:]
    return out


def build_entries(behaviours, types, twos, rng, pinned=None):
    """A level's entries (behaviour, type, order size) in a drawn order; two-product orders go to
    place visits first. `pinned` places one entry at a position."""
    bs = [b for b, n in behaviours.items() for _ in range(n)]
    rng.shuffle(bs)
    ts = list(types)
    rng.shuffle(ts)
    entries = [[b, t, 1] for b, t in zip(bs, ts)]
    if pinned:
        pos, (pb, pt, po) = pinned
        i = next(i for i, e in enumerate(entries) if e[0] == pb)
        if entries[i][1] != pt:
            j = next(j for j, e in enumerate(entries) if e[1] == pt)
            entries[i][1], entries[j][1] = entries[j][1], entries[i][1]
        entries[i], entries[pos] = entries[pos], entries[i]
    order = [i for i, e in enumerate(entries) if not is_minigame(e[0])]
    rng.shuffle(order)
    order += [i for i, e in enumerate(entries) if is_minigame(e[0])]
    if pinned:
        order.remove(pinned[0])
        order.insert(0 if pinned[1][2] == 2 else len(order), pinned[0])
    for i in order[:twos]:
        entries[i][2] = 2
    return [tuple(e) for e in entries]


def add_group_sizes(levels, count, rng):
    """`groupSize` 1 on `count` fitting visits drawn among the levels' entries."""
    slots = [(k, i) for k, es in levels.items() for i, e in enumerate(es) if fitting_visit(e[0])]
    chosen = set(rng.sample(slots, count))
    return {k: [e + ((1,) if (k, i) in chosen else (None,)) for i, e in enumerate(es)] for k, es in levels.items()}


# --- waits ---

def shift_waits(row, rng):
    level, n, _, _, total, low, high = row
    first = 800 if level == 21 else 500
    rest = int(round(total * 1000)) - first
    if level == 18:
        # entry 11 comes in the same moment as entry 10
        gaps, _ = draw_gaps(n - 2, rest, [7500, high], 7500, high, rng)
        return [first] + gaps[:9] + [0] + gaps[9:]
    gaps, _ = draw_gaps(n - 1, rest, [low, high], low, high, rng)
    return [first] + gaps


def challenge_waits(row, shift_gaps, rng):
    level, n, _, _, total, low, high = row
    if level in SAME_WAITS:
        before = list(shift_gaps[level][1:])
        again = list(before)
        while again == before:
            rng.shuffle(again)
        return [500] + again
    rest = int(round(total * 1000)) - 500
    lo, hi = CHALLENGE_PACE
    if level == 4:
        gaps, _ = draw_gaps(n - 1, rest, [low, high], low, hi, rng)
    elif level == 19:
        gaps, _ = draw_gaps(n - 1, rest, [low, high], lo, high, rng)
    else:
        gaps, _ = draw_gaps(n - 1, rest, [low, high], low, high, rng)
    return [500] + gaps


# --- writing ---

def extra_lines(level, bonus):
    lines = []
    if (level, bonus) == (1, False):
        lines.append("levelDesc.skipShop = true")
    if (level, bonus) == (11, False):
        lines += ["-- Ruben works this shift in the heroine's place",
                  'levelDesc.heroId = "event8_ruben"', 'levelDesc.summaryHero = "ruben"']
    if (level, bonus) in [(12, False), (18, False), (22, True), (24, True)]:
        lines.append(SCORES)
    if (level, bonus) == (24, True):
        lines += ["-- the heroine carries one product at a time", "levelDesc.forceMaxTraySize = 1"]
    if (level, bonus) == (4, True):
        lines.append("-- a challenge of the event's own: products, checkouts, bonuses and the mouse earn nothing")
        lines += ["levelDesc.values.moneyCustomerChain%d = 0" % i for i in range(2, 6)]
        lines.append("levelDesc.values.defaultProductValue = " + ZEROS)
        lines.append("levelDesc.eventProductSettings = {")
        lines += ['\t["%s"] = { points = 0 },' % p for p in PRODUCTS]
        lines.append("}")
        lines += ["levelDesc.values.%s = %s" % (k, ZEROS) for k in
                  ["checkoutBonusMoodAngry", "checkoutBonusMoodAnnoyed", "checkoutBonusMoodNormal", "checkoutBonusMoodHappy", "checkoutBonusMoodEcstatic"]]
        lines += ["levelDesc.characterTypes.%s.checkoutBonus = 0" % t for t in
                  ["c3regular", "c3regular2", "c3regular3", "c3regular4", "c3rich2man", "c3rich1", "c3rich2"]]
        lines += ["levelDesc.values.%s = 0" % k for k in ["mouseBonus", "cleanBonus", "cleanStoreBonus", "emptyTrayBonus", "quickBonus"]]
        lines.append("levelDesc.eventValues.quickBonus = 0")
        lines.append("levelDesc.values.moneyFullOrderAtOncePerProduct = 0")
        lines.append("levelDesc.eventValues.moneyFullOrderAtOncePerProduct = 0")
        lines += ["levelDesc.values.%s = %s" % (k, ZEROS) for k in
                  ["quickBonusTimeBase", "quickBonusTimePerProduct", "minigameQuickBonusTime", "minigameQuickBonus", "sewingQuickBonus"]]
    lines += event_lines(level, bonus)
    return lines


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "content")
    rng = random.Random(20240317)
    modules = {}  # (level, bonus) -> [(delay, behaviour, type, order, groupSize)]

    for k, entries in OPENING.items():
        modules[k] = [(d, b, t, o, g) for b, t, o, d, g in entries]

    # the shifts from level 5
    fixed, places, games, users = shift_behaviours(rng)
    table = {lv: dict(list(places[lv].items()) + list(games[lv].items())) for lv in places}
    spread_presence(table, users, ["counter", "fitting"], lambda lv, b: lv >= FROM_LEVEL.get(b, 0), rng, required_at=[(18, "shoes")])
    free_rows = [r for r in SHIFTS if r[0] != 4]
    pinned18 = (None, "c3regular3", None, None, None)
    types = deal_types({r[0]: r[1] - (1 if r[0] == 18 else 0) for r in free_rows}, SHIFT_TYPES, [OPENING[(4, False)], [pinned18]], rng)
    types[18].append("c3regular3")
    shift_entries = {}
    for row in free_rows:
        pin = (10, ("shoes", "c3regular3", 2)) if row[0] == 18 else None
        shift_entries[row[0]] = build_entries(table[row[0]], types[row[0]], row[2], rng, pin)
    given = sum(1 for e in OPENING[(4, False)] if e[4] == 1)
    shift_entries = add_group_sizes(shift_entries, SHIFT_GROUP_SIZES - given, rng)
    shift_gaps = {4: [e[3] for e in OPENING[(4, False)]]}
    for row in free_rows:
        shift_gaps[row[0]] = shift_waits(row, rng)
        modules[(row[0], False)] = [(d,) + e for d, e in zip(shift_gaps[row[0]], shift_entries[row[0]])]

    # the challenge levels but level 12 bonus
    common = [r for r in CHALLENGES if r[0] not in OWN_BEHAVIOURS and r[0] != 12]
    totals = dict(CHALLENGE_BEHAVIOURS)
    for b, _, _, _, _ in OPENING[(12, True)]:
        totals[b] -= 1
    place_totals = {b: totals[b] for b in PLACES}
    game_totals = {b: totals[b] for b in MINIGAMES}
    places = greedy_matrix({r[0]: r[1] - r[3] for r in common}, place_totals, lambda lv, b: True)
    games = greedy_matrix({r[0]: r[3] for r in common}, game_totals, lambda lv, b: lv >= FROM_LEVEL.get(b, 0))
    spread_presence(games, {}, [], lambda lv, b: lv >= FROM_LEVEL.get(b, 0), rng)
    challenge_table = {lv: dict(list(places[lv].items()) + list(games[lv].items())) for lv in places}
    challenge_table.update({lv: dict(bs) for lv, bs in OWN_BEHAVIOURS.items()})
    rows = [r for r in CHALLENGES if r[0] != 12]
    types = deal_types({r[0]: r[1] for r in rows}, CHALLENGE_TYPES, [OPENING[(12, True)]], rng)
    challenge_entries = {}
    for row in rows:
        entries = build_entries(challenge_table[row[0]], types[row[0]], row[2], rng)
        if row[0] == 7:
            # only the first group orders two products
            i = next(i for i, e in enumerate(entries) if e[2] == 2)
            entries[0], entries[i] = entries[i], entries[0]
        challenge_entries[row[0]] = entries
    given = sum(1 for e in OPENING[(12, True)] if e[4] == 1)
    challenge_entries = add_group_sizes(challenge_entries, CHALLENGE_GROUP_SIZES - given, rng)
    for row in rows:
        gaps = challenge_waits(row, shift_gaps, rng)
        modules[(row[0], True)] = [(d,) + e for d, e in zip(gaps, challenge_entries[row[0]])]

    for (level, bonus), entries in sorted(modules.items()):
        chances = "levelDesc.customerChances = { regular = 100, rich = 100 }" if (level, bonus) == (1, False) else None
        kwargs = {"chances": chances} if chances else {}
        write_description(content, 3, level, bonus, extra_lines(level, bonus), entries, **kwargs)


if __name__ == "__main__":
    main()
