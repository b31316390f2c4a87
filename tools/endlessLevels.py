#!/usr/bin/env python3
"""Writes the description modules of the endless levels of chapters 1 to 3
(content/chapters/season02/chapterCC/level10_bonus01/gameplay.tbl).

The waves of chapter 2 and chapter 3, and the first two of chapter 1, are written as given,
entry by entry; chapter 1's third and fourth waves and the order of its waves follow the shape
of chapter 2's. The tool is not part of the game: run it by hand and commit what it writes.

    python3 tools/endlessLevels.py [CONTENT_DIR]
"""

import os
import sys

# Waves entry by entry: "behaviour type orderSize delay [group N]" for a spawn, "mouse delay"
# for a mouse.
WAVES = {
    (1, "wave1"): "fittingDouble c1regular 1 500; counter c1regular2 2 3000; shoes c1senior 2 5500; shoes c1regular2 1 2500; counter c1regular 1 5500; mouse 2500; fitting c1senior2 1 2500; counter c1regular 2 7000",
    (1, "wave2"): "counter c1senior 2 50; fitting c1regular2 1 2500; shoes c1regular 1 3500; counter c1senior2 2 4500; counter c1regular2 2 6500; fittingMinigameDress c1regular2 2 8500; mouse 1000; counter c1regular 1 5000; shoes c1regular2 2 7000; counter c1senior 1 8000; shoeMinigameMeasure c1senior2 2 9000; counter c1regular 2 8000; fittingDouble c1regular2 2 8000; counter c1senior 1 4500",
    (2, "wave1"): "counter c2regular 2 100; fitting c2regular2 1 1500; counter c2men 2 5400; mouse 50; counter c2senior 2 6000; fitting c2rich 1 11000; rack c2senior 2 8000; counter c2men 2 5000",
    (2, "wave2"): "counter c2rich 2 100; fitting c2regular2 1 5880; counter c2men 1 9880; counter c2regular3 1 6880; fitting c2regular 2 5880; counter c2senior 1 10000; counter c2men 2 6880; minigameDress1 c2regular2 2 8000; counter c2rich 1 10000; mouse 50; rack c2regular3 2 4480; fitting c2regular 1 3980; counter c2men 1 7980",
    (2, "wave3"): "counter c2regular3 1 150; fitting c2rich 1 3350; rack c2senior 1 6500; fitting c2regular2 2 6000; mouse 1000; minigameSweater c2rich 2 7500; counter c2men 2 7500; rack c2senior 1 8000; counter c2regular 2 8500; minigameNecklaceViolet c2rich 1 8000; counter c2regular2 2 8000; mouse 1000; fitting c2regular 2 7500; counter c2men 1 13000; counter c2regular3 2 8500; minigameDress1 c2senior 1 10000; counter c2regular2 1 9000; fitting c2rich 2 8500; counter c2senior 1 6500",
    (2, "wave4"): "counter c2regular2 2 150; fitting c2senior 2 4350; rack c2rich 1 3500; counter c2men 2 9500; minigameNecklaceGreen c2regular 2 7000; counter c2regular3 2 8500; mouse 50; fitting c2regular 2 8000; counter c2men 1 9500; fitting c2senior 2 8500; counter c2regular2 1 8500; counter c2rich 2 8500; minigameNecklaceMix c2regular3 2 9000; counter c2senior 1 13000; fitting c2rich 2 8500; counter c2men 1 10000; fitting c2regular 2 8500; mouse 1000; counter c2regular3 1 13500; minigameDress1 c2regular2 1 7500; rack c2regular 2 8500; counter c2senior 2 12000; counter c2rich 2 7000",
    (3, "wave1"): "fitting c3regular4 1 500; counter c3regular3 1 4000; fitting c3regular 1 6500; counter c3regular2 2 6500; shoes c3regular4 1 7500; counter c3regular3 2 6000; counter c3regular3 1 6500",
    (3, "wave2"): "fitting c3regular3 1 500; fittingMinigameDress c3rich2 1 5500; counter c3rich2man 1 6500; counter c3regular 2 6100; mouse 1000; minigameWatchCircle c3rich2 1 7500; searchbin c3regular2 1 4500; fitting c3rich1 1 7500 group 1; counter c3rich2 2 6000; counter c3regular3 1 3500; counter c3rich2 1 10500",
    (3, "wave3"): "fitting c3regular3 1 500; fittingMinigameDress c3rich2 1 5500; counter c3rich2man 1 6500; counter c3regular 2 6100; mouse 1000; minigameWatchCircle c3rich2 1 7500; searchbin c3regular2 1 4500; fitting c3rich1 1 7500 group 1; counter c3rich2 2 6000; searchbin c3regular4 1 6500; minigameWatchSquare c3regular 2 8000; counter c3regular3 1 3500; mouse 1000; counter c3rich2 1 10500; fitting c3regular3 1 1500; fittingMinigameDress c3rich2 1 5500; counter c3rich2man 1 6500; counter c3regular 2 6100",
    # chapter 1's further waves, on the pattern of chapter 2's: a quick first group, one or two
    # mice, up to three minigame visits, each wave longer than the one before
    (1, "wave3"): "counter c1regular2 1 150; fitting c1senior 1 3350; shoes c1regular 2 6000; counter c1senior2 2 6500; mouse 1000; "
                  "fittingMinigameSleeve c1regular2 1 7000; counter c1regular 2 7500; shoes c1senior 1 7500; fittingDouble c1regular2 1 8000; "
                  "shoeMinigameMeasure c1senior2 1 8000; counter c1regular 2 7500; mouse 1000; fitting c1senior2 2 7000; "
                  "counter c1regular2 1 9500; fittingMinigameDress c1senior 1 9000; shoes c1regular 2 8500; counter c1senior2 1 8000",
    (1, "wave4"): "counter c1senior 2 150; fitting c1regular 2 4350; shoes c1regular2 1 3500; counter c1senior2 2 8500; "
                  "fittingMinigameDress c1regular 1 7000; counter c1regular2 2 8000; mouse 50; fittingDouble c1senior 1 7500; "
                  "counter c1regular 1 8500; shoes c1senior2 2 8000; counter c1regular2 1 8000; fitting c1senior 2 8000; "
                  "shoeMinigameMeasure c1regular 1 8500; counter c1senior2 1 9000; fittingMinigameSleeve c1regular2 1 8000; "
                  "counter c1senior 2 8500; mouse 1000; shoes c1regular 2 9000; counter c1regular2 1 7500; fitting c1senior2 2 8000; "
                  "counter c1regular 2 7000",
}

# The order of the waves: chapter 2's as given; chapter 1's on its pattern; chapter 3's first
# three waves, then its second once more and its third, the longest, from then on.
LATER = ["wave3", "wave4"] * 5 + ["wave3"]
ORDER = {
    1: ["wave1", "wave2", "wave3", "wave2", "wave4"] + LATER,
    2: ["wave1", "wave2", "wave3", "wave2", "wave4"] + LATER,
    3: ["wave1", "wave2", "wave3", "wave2"] + ["wave3"] * 12,
}

TYPES = {
    1: ["c1regular", "c1regular2", "c1senior", "c1senior2"],
    2: ["c2regular", "c2regular2", "c2regular3", "c2rich", "c2senior", "c2men"],
}

# The endless event: a step for each group that leaves, as many as one pass of the order brings.
EVENT = ('levelDesc.eventDesc = { class = "EndlessLevelEvent", name = "endless", eventSteps = %d, '
         'image = "images/gui/event_bar/icon_endless", scoreOneDone = 0, scoreAllDone = 500 }')


def entries(chapter, wave):
    out = []
    for part in WAVES[(chapter, wave)].split(";"):
        w = part.split()
        if w[0] == "mouse":
            out.append('\t{ trigger = "spawnMouse", delay = %s },' % w[1])
            continue
        group = ", groupSize = %s" % w[5] if len(w) > 4 and w[4] == "group" else ""
        out.append('\t{ trigger = "spawn", delay = %s, behaviourID = "%s", traits = "%s", orderSize = %s%s },' % (w[3], w[0], w[1], w[2], group))
    return out


def spawns(chapter, wave):
    return sum(1 for part in WAVES[(chapter, wave)].split(";") if part.split()[0] != "mouse")


def module(chapter):
    waves = sorted({w for c, w in WAVES if c == chapter})
    lines = ["-- Chapter %d, level 10 bonus: the endless level, %d waves played in turn, faster each time." % (chapter, len(ORDER[chapter])),
             "levelDesc = levelDesc or {}", "levelDesc.autoStartShift = true", 'levelDesc.musicMood = "-"']
    if chapter != 3:
        lines += ["levelDesc.skipShop = true", 'levelDesc.heroId = "velissa"']
    for w in waves:
        lines.append("levelDesc.%s = {" % w)
        lines += entries(chapter, w)
        lines.append("}")
    lines.append("levelDesc.triggerWaves = { %s }" % ", ".join("levelDesc." + w for w in ORDER[chapter]))
    lines.append("levelDesc.triggers = {}")
    lines.append(EVENT % sum(spawns(chapter, w) for w in ORDER[chapter]))
    if chapter != 3:
        lines.append("levelDesc.firstCustomerThinkTime = 800")
        lines += ["levelDesc.characterTypes.%s.thinkTime = 800" % t for t in TYPES[chapter]]
        lines += ["levelDesc.values.heroWalkSpeed = 1400", "levelDesc.values.closeDelay = 0", "levelDesc.values.endlessTime = 75000"]
    lines.append("levelDesc.values.endlessTimeSpeedIncreasePerWave = %s" % ("0.14" if chapter == 2 else "0.15"))
    return lines


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "content")
    for chapter in (1, 2, 3):
        folder = os.path.join(content, "chapters", "season02", "chapter%02d" % chapter, "level10_bonus01")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "gameplay.tbl"), "w") as f:
            f.write("\n".join(module(chapter)) + "\n")


if __name__ == "__main__":
    main()
