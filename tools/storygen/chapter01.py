"""The scene modules of chapter 1, written to content/chapters/season02/chapter01.

Run from the repository root: python3 tools/storygen/chapter01.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tbl import Entry, write  # noqa: E402

CONTENT = os.path.join(os.path.dirname(__file__), "..", "..", "content")

START = {"class": "StartStoryTask"}
END = {"class": "EndStoryTask"}


def empty_frame(idx, actors, start=1, end=2, name="", stored_actors=False):
    """Only StartStoryTask followed by EndStoryTask, under the list indices given."""
    return Entry(idx, actors, {start: START, end: END}, [start, end], name=name, stored_actors=stored_actors)


SCENES = [
    ("level02", "scene_02", "Chapter 1, level 2, scene 2 (named by no level spec): an empty frame.",
     [empty_frame(10202, ["velissa", "angeldevilmoment", "deviltail"], 1, 31)]),
    ("level02_bonus01", "scene_01", "Chapter 1, level 2 bonus, the gameplay scene: an empty frame.",
     [empty_frame(13192, ["sewingmachine_broken"], 2, 3)]),
    ("level03", "scene_02", "Chapter 1, level 3, the gameplay scene: an empty frame; the story was told in scene 1.",
     [empty_frame(10302, ["virginia", "velissa", "kitty", "jenny"], 1, 43)]),
    ("level04", "scene_02", "Chapter 1, level 4, scene 2 (named by no level spec): an empty frame.",
     [empty_frame(10402, ["velissa", "noemie", "entourage1", "entourage2"], 1, 44)]),
    ("level06", "scene_02", "Chapter 1, level 6, scene 2 (named by no level spec): an empty frame.",
     [empty_frame(10502, ["caroline", "velissa", "kitty", "jenny", "virginia", "fran", "sketchbook"], 1, 47)]),
    ("level07", "scene_01", "Chapter 1, level 7 (a reward level), the gameplay scene: an empty frame with the cast stored under its idx.",
     [empty_frame(6920, None, 2, 3, stored_actors=True)]),
    ("level07_bonus01", "scene_01", "Chapter 1, level 7 bonus, the gameplay scene: an empty frame without a name.",
     [empty_frame(1, ["velissa"], 1, 2, name=None)]),
    ("level08", "scene_02", "Chapter 1, level 8, scene 2 (named by no level spec): an empty frame.",
     [empty_frame(10602, ["velissa", "virginia", "kitty", "jenny", "fran"], 1, 49)]),
    ("level10_bonus01", "scene_01", "Chapter 1, level 10 bonus (the endless level), its one scene: an empty frame.",
     [empty_frame(18070, ["velissa"], 1, 2)]),
    ("level13", "scene_02", "Chapter 1, level 13, the gameplay scene: an empty frame whose end stands under the lower index.",
     [empty_frame(10902, ["velissa", "jenny", "kitty", "virginia", "customer01", "customer02", "customer03", "customer04",
                          "customer05", "black_overlay", "helper_cleaner"], 77, 41)]),
    ("level15", "scene_02", "Chapter 1, level 15, the gameplay scene: an empty frame; the story is told in scenes 1 and 3.",
     [empty_frame(11002, ["velissa"], 1, 2)]),
]


def main():
    for folder, scene, title, entries in SCENES:
        print(write(CONTENT, folder, scene, title, entries))


if __name__ == "__main__":
    main()
