"""Helpers the schedule generators share: tables of whole numbers with given sums, moved
entry by entry until a cost is zero, and delays drawn to a sum and a range."""

import math
import os


def greedy_matrix(rows_count, cols_count, allowed):
    """A table of whole numbers with the given row and column sums, putting nothing where
    `allowed` says no when it can."""
    rows = dict(rows_count)
    cols = dict(cols_count)
    m = {r: {c: 0 for c in cols} for r in rows}
    for r in sorted(rows, key=lambda r: sum(1 for c in cols if allowed(r, c))):
        for c in sorted(cols, key=lambda c: -cols[c]):
            if not allowed(r, c):
                continue
            take = min(rows[r], cols[c])
            m[r][c] += take
            rows[r] -= take
            cols[c] -= take
    for r in rows:
        for c in cols:
            take = min(rows[r], cols[c])
            m[r][c] += take
            rows[r] -= take
            cols[c] -= take
    assert all(v == 0 for v in rows.values()) and all(v == 0 for v in cols.values())
    return m


def anneal(mats, cell_cost, rng, steps, target=None):
    """Moves entries of per-level tables two by two (keeping every row and column sum) until
    the cost is zero: with a `target`, how far the tables' sums are from it, cell by cell;
    else what `cell_cost` charges for each entry in a cell."""
    agg = {}
    for m in mats:
        for r in m:
            for c in m[r]:
                agg[(r, c)] = agg.get((r, c), 0) + m[r][c]

    def cell(r, c, total):
        if target is not None:
            return abs(total - target.get(r, {}).get(c, 0))
        return total * cell_cost(r, c)

    current = sum(cell(r, c, v) for (r, c), v in agg.items())
    temp = 2.0
    for step in range(steps):
        if current == 0:
            return 0
        m = rng.choice(mats)
        rs = list(m)
        if len(rs) < 2:
            continue
        cs = list(m[rs[0]])
        r1, r2 = rng.sample(rs, 2)
        c1, c2 = rng.sample(cs, 2)
        if m[r1][c1] == 0 or m[r2][c2] == 0:
            continue
        moves = [((r1, c1), -1), ((r2, c2), -1), ((r1, c2), 1), ((r2, c1), 1)]
        delta = sum(cell(r, c, agg[(r, c)] + d) - cell(r, c, agg[(r, c)]) for (r, c), d in moves)
        if delta <= 0 or rng.random() < math.exp(-delta / temp):
            for (r, c), d in moves:
                m[r][c] += d
                agg[(r, c)] += d
            current += delta
        temp = max(0.05, temp * 0.9995)
    return current


def draw_gaps(n, total, pinned, lo, hi, rng):
    """n gaps in steps of 50 ms summing to `total`: the `pinned` values, and the others drawn
    from `lo` to `hi`; the gaps come in a drawn order."""
    free = n - len(pinned)
    rest = total - sum(pinned)
    while True:
        if free == 0:
            assert rest == 0
            gaps = list(pinned)
            break
        mean = rest / free
        spread = min(mean - lo, hi - mean, 1500)
        gaps = [int(round(rng.uniform(mean - spread, mean + spread) / 50)) * 50 for _ in range(free)]
        diff = rest - sum(gaps)
        tries = 0
        while diff != 0 and tries < 100000:
            i = rng.randrange(free)
            step = 50 if diff > 0 else -50
            if lo <= gaps[i] + step <= hi:
                gaps[i] += step
                diff -= step
            tries += 1
        if diff == 0:
            gaps += list(pinned)
            break
    order = list(range(n))
    rng.shuffle(order)
    out = [0] * n
    for slot, g in zip(order, gaps):
        out[slot] = g
    return out, set(order[free:])


def seconds(ms):
    s = ms / 1000
    return ("%d" % s) if s == int(s) else ("%g" % s)


def level_name(level, bonus):
    return "level%02d%s" % (level, "_bonus01" if bonus else "")


CHANCES = "levelDesc.customerChances = { regular = 100, rich = 100, senior = 100 }"


def write_description(content, chapter, level, bonus, extra, entries, chances=CHANCES):
    """Writes the module of one shift: the common keys, `extra` lines, and its spawn entries,
    each (delay, behaviour, type, order size, group size or None)."""
    folder = os.path.join(content, "chapters", "season02", "chapter%02d" % chapter, level_name(level, bonus))
    os.makedirs(folder, exist_ok=True)
    total = sum(e[0] for e in entries)
    title = "Chapter %d, level %d%s: %d customers, the last of them %s seconds into the shift." % (
        chapter, level, " bonus" if bonus else "", len(entries), seconds(total))
    lines = ["-- " + title, "levelDesc = levelDesc or {}", "levelDesc.autoStartShift = true", 'levelDesc.musicMood = "-"', chances]
    lines += extra
    lines.append("levelDesc.triggers = {")
    for d, b, t, o, g in entries:
        group = "" if g is None else ", groupSize = %d" % g
        lines.append('\t{ trigger = "spawn", delay = %d, behaviourID = "%s", traits = "%s", orderSize = %d%s },' % (d, b, t, o, group))
    lines.append("}")
    with open(os.path.join(folder, "gameplay.tbl"), "w") as f:
        f.write("\n".join(lines) + "\n")
