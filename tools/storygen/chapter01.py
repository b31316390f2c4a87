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


MAKING_CHANGES = "music/story_loops/plumo06_location03_storyloop_making_changes"


def movie(b, set_, k, subtitle=None, delay=None, click=True, comment=None):
    keys = {"movie": "video/c%d_v%d" % (set_, k)}
    if click:
        keys["needClick"] = True
    if subtitle:
        keys["subtitleId"] = subtitle
    if delay:
        keys["subtitleDelay"] = delay
    if comment:
        keys["comment"] = comment
    return b.task("PlayMovieTask", **keys)


def audio(b, set_, k):
    return b.task("PlaySoundTask", actor="velissa", sound="sound/fmv_audio/c%d/c%d_a%d" % (set_, set_, k))


def level01_scene01():
    """The opening movies at Tier 3: eleven movies, each started together with its audio, the
    music changing along, and the caption of the first day."""
    b = Builder(first=2)
    top = [b.off("PlayMusicTask", music="music/cutscene1_intro_end"), b.task("PlayMusicTask", music=MAKING_CHANGES), b.task("StartStoryTask"),
           movie(b, 1, 1, "EP1_DAY0_DAY_START1")]
    delays = {3: 2000, 4: 2000, 6: 1000, 7: 7000, 10: 3500}
    for k in range(2, 11):
        group = [movie(b, 1, k, "EP1_DAY0_DAY_START%d" % k, delays.get(k)), audio(b, 1, k)]
        if k == 4:
            group.append(b.off("PlayMusicTask", music="music/moods/cutscene_sadmoment"))
        if k == 5:
            group.append([b.task("PlaySoundTask", actor="velissa", sound="sound/plumo6/sfx/record_scrath_sound"),
                          b.task("PlayMusicTask", music="music/f1_neutral")])
            group.append(b.off("PlayMusicTask", music="music/moods/silence"))
        if k == 7:
            group.append([b.wait(7000), b.task("PlayMusicTask", music="music/cutscene1_intro_end")])
            group.append(b.off("PlayMusicTask", music="music/cutscene1_intro_end"))
            group.append(b.off("PlayMusicTask", music="music/f1_neutral"))
        top.append(group)
    top.append([movie(b, 1, 11, click=False), audio(b, 1, 11), b.task("PlayMusicTask", music="music/cutscene1_ending_lastpart")])
    top.append([b.task("LocationLabelTask", actor="velissa", textId="EP1_DAY0_DAY_START11", dialogId="story_centered_text_dialog", fadeDelay=2000),
                b.task("PlayMusicTask", music="music/location1gameplaytheme_full")])
    top.append(b.task("EndStoryTask"))
    return Entry(9166, ["velissa"], b.tasks, top)


def level15_scene03():
    """The movies that close the chapter at Tier 3, after the last shift of the chapter: each
    audio sample, then its movie, one after another."""
    b = Builder(first=2)
    top = [b.task("PlayMusicTask", music=MAKING_CHANGES), b.task("StartStoryTask")]
    delays = [6000, 3500, 16500, 4500, 0]
    notes = ["the sketches on the wall", "the call", "the offer", "the goodbye", "the new studio"]
    for k in range(1, 7):
        top.append(audio(b, 2, k))
        if k < 6:
            top.append(movie(b, 2, k, "EP1_DAY10_DAY_END%d" % k, delays[k - 1], comment=notes[k - 1]))
        else:
            top.append(movie(b, 2, k, click=False))
    top.append(b.task("EndStoryTask"))
    return Entry(9166, ["velissa"], b.tasks, top)


def emotion(b, actor, animation, flip=False, frame_time=0):
    keys = {"actor": actor, "animation": animation, "cycles": -1}
    if frame_time is not None:
        keys["frameTime"] = frame_time
    if flip:
        keys["flipHorizontal"] = True
    return b.task("PlayAnimationTask", **keys)


def line(b, actor, text_id, **balloon):
    return b.task("MessageTask", actor=actor, textId=text_id, **balloon)


def deep(depth, element):
    """`element` wrapped in single-member lists so that it stands `depth` levels below."""
    for _ in range(depth):
        element = [element]
    return element


class Filler:
    """The tasks of a scene that its figures do not give: reactions of those who listen, a short
    pause now and then, each figure back to its idle at the end. They are numbered after the given
    descriptions and brought to the scene's stated number of tree indices."""

    REACTIONS = ["listen", "happy", "surprised", "think", "nod", "smile", "serious_1", "talk_1"]

    def __init__(self, b, cast, extra):
        self.b, self.cast, self.left, self.turn = b, cast, extra, 0

    def reactions(self, speaker, count):
        out = []
        listeners = [a for a in self.cast if a != speaker] or self.cast
        for i in range(min(count, self.left)):
            who = listeners[(self.turn + i) % len(listeners)]
            out.append(self.b.task("PlayAnimationTask", actor=who, animation=self.REACTIONS[(self.turn + i) % len(self.REACTIONS)],
                                   cycles=-1, frameTime=0))
        self.turn += 1
        self.left -= len(out)
        return out

    def pause(self, ms=300):
        if self.left <= 0:
            return []
        self.left -= 1
        return [self.b.wait(ms)]

    def take(self, make):
        """One task of a fixed part (the end of the scene), counted against what is left."""
        self.left -= 1
        return make()


def dialog_scene(idx, cast, given, total, depth, opening_after=False, group_lines=False, empty_list=False, first=1):
    """A dialog scene. `given(b)` writes the descriptions the figures give and returns
    (opening, lines): the tasks of the opening group (StartStoryTask among them) and, per line,
    the tasks that stand for it (a note, the emotion, the line). The rest is filled in."""
    b = Builder(first=first)
    opening, lines = given(b)
    given_count = len(b.tasks)
    # the fixed end: every figure back to its idle, then the end of story mode
    fixed_end = len(cast) + 1
    fill = Filler(b, cast, total - given_count - fixed_end)
    stage = [deep(depth - 2, fill.reactions(None, 1)[0])] if depth > 2 else []
    lines_out = []
    per_line = max(1, (fill.left - 2 * len(lines)) // max(1, len(lines)))
    for speaker, tasks in lines:
        extra = fill.reactions(speaker, per_line)
        if group_lines:
            lines_out.append(tasks + extra)
        else:
            lines_out.extend(tasks)
            if extra:
                lines_out.append(extra)
        lines_out.extend(fill.pause())
    # whatever is still to be given goes to the last reactions
    while fill.left > 0:
        lines_out.append(fill.reactions(lines[-1][0], fill.left))
    end = [[fill.take(lambda a=a: b.task("PlayDefaultAnimationTask", actor=a)) for a in cast], fill.take(lambda: b.task("EndStoryTask"))]
    opening_group = opening + stage + ([[]] if empty_list else [])
    tree = ([opening_group] if not opening_after else opening_group) + lines_out + end
    return Entry(idx, cast, b.tasks, tree)


def level03_scene01():
    """Velissa and Murray at the table of the flat at night: seated emotions, balloons beside them."""
    def given(b):
        start = b.task("StartStoryTask")
        note = b.note("dinner at Murray's: the day's news")
        wait = b.wait(1000)
        speakers = ["murray", "velissa", "murray", "velissa", "murray", "velissa", "murray"]
        moods = ["sit_talk_1", "sit_insecure", "sit_happy", "sit_flabbergasted", "sit_idle", "sit_distracted", "sit_happy"]
        offsets = {"velissa": pt(168, 0), "murray": pt(-219, 0)}
        lines = []
        for n, (who, mood) in enumerate(zip(speakers, moods), 1):
            tasks = [emotion(b, who, mood), line(b, who, "EP1_DAY3_DAY_START%d" % n, offset=offsets[who])]
            if n == 1:
                tasks = [note] + tasks
            lines.append((who, tasks))
        return [start, wait], lines
    return dialog_scene(10301, ["velissa", "murray"], given, total=78, depth=5)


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
    ("level03", "scene_01", "Chapter 1, level 3, scene 1 in the flat at night: Velissa and Murray at the table.", [level03_scene01()]),
    ("level01", "scene_01", "Chapter 1, level 1, scene 1 at Tier 3: the opening movies.", [level01_scene01()]),
    ("level15", "scene_03", "Chapter 1, level 15, scene 3 at Tier 3, after the shift: the movies that close the chapter.",
     [level15_scene03()]),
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
