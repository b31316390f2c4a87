"""The scene modules of chapter 1, written to content/chapters/season02/chapter01.

Run from the repository root: python3 tools/storygen/chapter01.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tbl import Builder, Entry, pt, write  # noqa: E402

CONTENT = os.path.join(os.path.dirname(__file__), "..", "..", "content")

START = {"class": "StartStoryTask"}
END = {"class": "EndStoryTask"}


def empty_frame(idx, actors, start=1, end=2, name="", stored_actors=False):
    """Only StartStoryTask followed by EndStoryTask, under the list indices given."""
    return Entry(idx, actors, {start: START, end: END}, [start, end], name=name, stored_actors=stored_actors)


def level01_scene03():
    """The cutscene on Hollywood Boulevard: photographers, flashes, the camera along the street and
    the drive away, then a fade to white that the next scene fades out of."""
    b = Builder()
    start = b.task("StartStoryTask")
    music = b.task("PlayMusicTask", music="music/story_loops/plumo6_location6_storyloop4_grooving", quickFade=False)
    placements = [
        b.note("the press lines the street"),
        b.task("PositionTask", actor="reporter", position=pt(945, 824)),
        b.task("PlayAnimationTask", actor="reporter", animation="idle", flipHorizontal=True),
        b.task("PositionTask", actor="photographer1", position=pt(492, 816)),
        b.task("PositionTask", actor="photographer2", position=pt(631, 805)),
        b.off("PositionTask", actor="photographer3", position=pt(700, 812)),
        b.off("PositionTask", actor="photographer4", position=pt(720, 800)),
        b.task("PositionTask", actor="photographer5", position=pt(783, 810)),
        b.task("PositionTask", actor="photographer6", position=pt(1118, 799)),
        b.off("PositionTask", actor="photographer7", position=pt(1180, 806)),
        b.off("PositionTask", actor="photographer8", position=pt(1230, 803)),
        b.task("PositionTask", actor="photographer9", position=pt(1295, 800)),
        b.task("PositionTask", actor="photographer10", position=pt(1433, 809)),
        b.task("PositionTask", actor="white_overlay", position=pt(250, 650)),
        b.off("PositionTask", actor="velissa", position=pt(1566, 818)),
        b.off("InterpolateTask", actor="velissa", interpolate="floor", startValue=200, endValue=0),
        b.off("PlayAnimationTask", actor="velissa", animation="surprisedgood_1", cycles=-1, frameTime=0),
    ]
    camera = b.task("CameraTask", position=pt(5928, 909), scale=0.5)
    reveal = [
        b.task("VisibleTask", actor="white_overlay", visible=True),
        b.task("InterpolateTask", actor="white_overlay", startValue=1, endValue=1),
        b.task("InterpolateTask", actor="white_overlay", startValue=1, endValue=0, duration=500),
    ]
    snap = b.task("PlaySoundTask", actor="velissa", sound="sound/plumo4/story/snapback_to_reality")

    def photo(flip, flash_x):
        keys = {"flipHorizontal": True} if flip else {}
        return [
            b.task("PlaySoundTask", actor="reporter", sound="sound/plumo5/photo"),
            b.task("PlayAnimationTask", actor="reporter", animation="takephoto_r1", **keys),
            b.task("PositionTask", actor="flash_atlas", position=pt(flash_x, 566)),
            b.task("VisibleTask", actor="flash_atlas", visible=True),
            b.task("PlayAnimationTask", actor="flash_atlas", animation="flash_atlas"),
            b.task("VisibleTask", actor="flash_atlas"),
        ]

    photos = [b.note("two photos, a flash each"), b.wait(3500)] + photo(False, 984) + [
        b.wait(500), b.task("PlayAnimationTask", actor="reporter", animation="idle"), b.wait(500)] + photo(True, 906)
    pan = [
        b.task("CameraTask", position=pt(1010, 909), scale=0.5, duration=4750),
        b.task("CameraTask", position=pt(978, 802), scale=0.7, duration=1000, ease="easeInOut"),
    ]
    drive = [
        b.note("velissa drives off"),
        [
            b.task("PositionTask", actor="velissa_car", position=pt(-400, 954), duration=6000),
            b.task("PositionTask", actor="wheel_front", position=pt(-647, 1071), duration=6000),
            b.task("PositionTask", actor="wheel_back", position=pt(-141, 1071), duration=6000),
            b.task("InterpolateTask", actor="wheel_front", interpolate="rotation", startValue=0, endValue=-3000, duration=6000),
            b.task("InterpolateTask", actor="wheel_back", interpolate="rotation", startValue=0, endValue=-3000, duration=6000),
        ],
    ]
    # the opening group runs side by side: the car and its wheels move together with the rest
    opening = [start, music, placements, camera, reveal, snap, photos, pan] + drive[1]
    after = [
        b.note("the flash turns into white"),
        b.wait(500),
        b.task("PositionTask", actor="white_overlay", position=pt(1572, 759)),
        b.task("VisibleTask", actor="white_overlay", visible=True),
        b.task("InterpolateTask", actor="white_overlay", startValue=0, endValue=1, duration=500),
        b.off("SetSceneTransitionTask", transitionId="noTransition"),
        b.task("EndStoryTask"),
    ]
    drive_note = drive[0]
    tree = [[drive_note] + opening] + after
    return Entry(10101, ["velissa", "reporter", "velissa_car"], b.tasks, tree)


SCENES = [
    ("level01", "scene_03", "Chapter 1, level 1, scene 3 on Hollywood Boulevard: the cutscene of the press and the drive away.",
     [level01_scene03()]),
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
