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

    def __init__(self, b, figures, extra):
        self.b, self.figures, self.left, self.turn = b, figures, extra, 0

    def reactions(self, speaker, count):
        out = []
        listeners = [a for a in self.figures if a != speaker] or self.figures
        for i in range(max(0, min(count, self.left))):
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


def dialog_scene(idx, cast, given, total, depth, figures=None, shown=(), group_lines=False, start_after=False, empty_list=False, first=1,
                 actors=None):
    """A dialog scene. `given(b)` writes the descriptions the figures give, in list order, and
    returns (opening, start, lines): the tasks of the opening group, the StartStoryTask (None:
    the scene's rows give none, and it is written after them) and, per line, its speaker and the
    tasks that stand for it (notes, the emotion, the line). `shown` are the story figures of a
    gameplay location, hidden there until a scene shows them. The rest is filled in."""
    figures = list(figures or cast)
    b = Builder(first=first)
    opening, start, lines = given(b)
    given_count = len(b.tasks)
    if start is None:
        start = b.task("StartStoryTask")
    show = [b.task("VisibleTask", actor=a, visible=True) for a in shown]
    # the fixed end: every figure back to its idle, the story figures hidden, the end of story mode
    fixed_end = len(figures) + len(shown) + 1
    fill = Filler(b, figures, total - len(b.tasks) - fixed_end)
    stage = [deep(depth - 2, fill.reactions(None, 1)[0])] if depth > 2 else []
    per_line = max(1, (fill.left - 2 * len(lines)) // max(1, len(lines)))
    lines_out = []
    for speaker, tasks in lines:
        extra = fill.reactions(speaker, per_line)
        if group_lines:
            lines_out.append(tasks + extra)
        else:
            lines_out.extend(tasks)
            if extra:
                lines_out.append(extra)
        lines_out.extend(fill.pause())
    while fill.left > 0:
        lines_out.append(fill.reactions(lines[-1][0], fill.left))
    end = [[b.task("PlayDefaultAnimationTask", actor=a) for a in figures] + [b.task("VisibleTask", actor=a) for a in shown],
           b.task("EndStoryTask")]
    group = opening + show + stage + ([[]] if empty_list else [])
    head = [group, start] if start_after else [[start] + group]
    tree = head + lines_out + end
    return Entry(idx, actors if actors is not None else cast, b.tasks, tree), given_count


def talk(b, speakers, text, moods, balloon=None, flips=(), notes=None, frame_time=0, first_line=1):
    """The lines of a dialog: per line the speaker's emotion and the line with the next text id of
    the day; `notes` puts a note before the lines named by their number."""
    balloon, notes, lines = balloon or {}, notes or {}, []
    for n, (who, mood) in enumerate(zip(speakers, moods), 1):
        tasks = [b.note(notes[n])] if n in notes else []
        tasks += [emotion(b, who, mood, flip=n in flips, frame_time=frame_time),
                  line(b, who, text % (n + first_line - 1), **balloon.get(who, {}))]
        lines.append((who, tasks))
    return lines


def level03_scene01():
    """Velissa and Murray at the table of the flat at night: seated emotions, balloons beside them."""
    def given(b):
        start = b.task("StartStoryTask")
        note = b.note("dinner at Murray's: the day's news")
        wait = b.wait(1000)
        lines = talk(b, ["murray", "velissa", "murray", "velissa", "murray", "velissa", "murray"], "EP1_DAY3_DAY_START%d",
                     ["sit_talk_1", "sit_insecure", "sit_happy", "sit_flabbergasted", "sit_idle", "sit_distracted", "sit_happy"],
                     balloon={"velissa": {"offset": pt(168, 0)}, "murray": {"offset": pt(-219, 0)}})
        lines[0] = (lines[0][0], [note] + lines[0][1])
        return [wait], start, lines
    return dialog_scene(10301, ["velissa", "murray"], given, total=78, depth=5)[0]


def level00_scene01():
    """The prologue (named by no level spec): six placements, each with its idle, then the
    thirteen lines of day 0 with notes between them."""
    b = Builder()
    cast = ["kitty", "virginia", "jenny", "murray", "plumo4", "velissa"]
    top = []
    for who in cast:
        top += [b.task("PositionTask", actor=who, position=pt(0, 0)), emotion(b, who, "idle", frame_time=None)]
    top.append(b.task("StartStoryTask"))
    speakers = ["kitty", "virginia", "jenny", "murray", "velissa", "kitty", "jenny", "virginia", "murray", "velissa", "kitty", "jenny", "velissa"]
    moods = ["talk_1", "happy", "serious_2", "talk_1", "surprisedgood_1", "happy", "talk_1", "serious_2", "happy", "talk_1", "happy",
             "surprised", "happy"]
    notes = {1: "the studio, the night before", 3: "the offer", 5: "velissa hears of it", 7: "the doubts", 9: "murray",
             11: "the decision", 13: "the first day"}
    for who, tasks in talk(b, speakers, "EP1_DAY0_DAY_START%d", moods, notes=notes, frame_time=None):
        top += tasks
    top.append(b.task("EndStoryTask"))
    return Entry(10001, cast, b.tasks, top)


def level01_scene02():
    """The shop on the first day: d1 and s3 out of sight, velissa on the ladder, Diane and
    Velissa speak (lines 15 to 18 of day 1)."""
    cast = ["velissa", "michelle", "diane", "helper_cleaner"]

    def given(b):
        start = b.task("StartStoryTask")
        hide = [b.task("VisibleTask", actor="d1"), b.task("VisibleTask", actor="s3")]
        walk = [b.note("velissa goes up the ladder"), b.task("WalkToTask", actor="velissa", target=pt(397, 895), playDefaultOnFinish=True),
                b.wait(1000)]
        # the day's lines of this scene are 15 to 18
        lines = talk(b, ["diane", "velissa", "diane", "velissa"], "EP1_DAY1_DAY_START%d",
                     ["serious_2", "ladder_listen_l", "talk_1", "ladder_happy_l"], flips={1, 3}, notes={1: "diane arrives", 3: "the window"},
                     first_line=15)
        return [hide, walk], start, lines

    return dialog_scene(10101, cast, given, total=180, depth=3, shown=["michelle", "diane"])[0]


def level01_scene04():
    """The gameplay scene of level 1: the shop is set up while the white of the scene before
    fades out; then Velissa looks the shop over before the doors open."""
    b = Builder(first=2)
    white = [b.task("PositionTask", actor="white_overlay", position=pt(1024, 768)), b.task("VisibleTask", actor="white_overlay", visible=True)]
    fade = b.task("InterpolateTask", actor="white_overlay", startValue=1, endValue=0, duration=500)
    props = [b.task("VisibleTask", actor=p, visible=True) for p in
             ["banner_high", "ladder", "mannequin_dress1", "mannequin_dress2", "mannequin_dress3", "sunglasses_stand", "s1"]]
    banner = b.task("InterpolateTask", actor="banner_high", interpolate="floor", endValue=-125)
    velissa = [b.task("PositionTask", actor="velissa", position=pt(721, 755)),
               b.task("InterpolateTask", actor="velissa", interpolate="floor", endValue=200)]
    michelle = b.task("PositionTask", actor="michelle", position=pt(1145, 1000))
    diane = [b.task("PositionTask", actor="diane", position=pt(400, 851)), emotion(b, "diane", "serious_2", flip=True)]
    loops = [emotion(b, "velissa", "idle"), emotion(b, "michelle", "idle")]
    start = b.task("StartStoryTask")
    assert b.next == 21
    # what the scene does once the shop stands: the figures appear, Velissa walks round it
    show = [b.task("VisibleTask", actor=a, visible=True) for a in ["michelle", "diane"]]
    tour = []
    for x, y, look in [(900, 760, "happy"), (1250, 860, "surprisedgood_1"), (600, 700, "think"), (1000, 920, "happy")]:
        tour += [b.task("WalkToTask", actor="velissa", target=pt(x, y), playDefaultOnFinish=True), emotion(b, "velissa", look), b.wait(400)]
    fill = Filler(b, ["velissa", "michelle", "diane", "helper_cleaner"], 72 - (b.next - 2) - 7)
    reactions = fill.reactions("velissa", fill.left)
    end = [[b.task("PlayDefaultAnimationTask", actor=a) for a in ["velissa", "michelle", "diane"]] +
           [b.task("VisibleTask", actor=a) for a in ["michelle", "diane", "white_overlay"]], b.task("EndStoryTask")]
    opening = [white + [michelle], props, [banner] + velissa, diane, loops]
    tree = [opening, fade, start, show, tour[:6], reactions, tour[6:], end[0], end[1]]
    return Entry(10101, ["velissa", "michelle", "diane", "helper_cleaner"], b.tasks, tree)


def level02_scene01():
    """The shop on day 2: Jenny, Virginia and Kitty come in to see Velissa."""
    cast = ["jenny", "virginia", "kitty", "velissa", "michelle", "helper_cleaner"]

    def given(b):
        start = b.task("StartStoryTask")
        lines = talk(b, ["jenny", "velissa", "virginia", "kitty", "jenny", "velissa", "virginia"], "EP1_DAY2_DAY_START%d",
                     ["talk_1", "happy", "serious_2", "happy", "talk_1", "surprisedgood_1", "happy"],
                     balloon={"jenny": {"tipX": 0.7}, "velissa": {"tipX": 0.6}}, notes={1: "the friends drop by"})
        return [], start, lines

    return dialog_scene(10201, cast, given, total=107, depth=3, shown=["jenny", "virginia", "kitty", "michelle"])[0]


def intro_frame(idx, cast, indices):
    """An unnamed frame that plays the intro sample on Velissa between its start and end."""
    b = Builder()
    tasks = {indices[0]: {"class": "StartStoryTask"},
             indices[1]: {"class": "PlaySoundTask", "actor": "velissa", "sound": "sound/gameplay/intro_start"},
             indices[2]: {"class": "EndStoryTask"}}
    return Entry(idx, cast, tasks, list(indices))


def level04_scene01():
    """The shop on day 4: Virginia and Velissa; the rows give no start, so it follows them."""
    cast = ["virginia", "velissa", "helper_cleaner"]

    def given(b):
        lines = talk(b, ["virginia", "velissa", "virginia", "velissa", "virginia", "velissa", "virginia"], "EP1_DAY4_DAY_START%d",
                     ["talk_1", "happy", "serious_2", "think", "talk_1", "happy", "smile"],
                     balloon={"virginia": {"offset": pt(0, 202)}, "velissa": {"offset": pt(0, 187)}}, notes={1: "virginia's visit"})
        lines[-1] = (lines[-1][0], lines[-1][1] + [emotion(b, "velissa", "happy")])
        return [], None, lines

    return dialog_scene(10401, cast, given, total=105, depth=5, first=2, shown=["virginia"])[0]


def level05_scene01():
    """The tailor frame of level 5: Velissa and the cleaner out of sight before the story starts."""
    tasks = {2: {"class": "VisibleTask", "actor": "velissa"}, 3: {"class": "VisibleTask", "actor": "helper_cleaner"},
             4: {"class": "StartStoryTask"}, 6: {"class": "EndStoryTask"}}
    return Entry(6920, ["velissa", "helper_cleaner"], tasks, [2, 3, 4, 6])


def level06_scene01():
    """The shop on day 5: Diane, Velissa and the angel and devil of her conscience; the staging
    groups come first, each emotion and its line stand in a group of their own."""
    cast = ["velissa", "diane", "angeldevilmoment", "helper_cleaner", "michelle", "deviltail"]

    def given(b):
        start = b.task("StartStoryTask")
        lines = talk(b, ["diane", "velissa", "diane", "velissa", "diane", "velissa"], "EP1_DAY5_DAY_START%d",
                     ["serious_2", "insecure", "talk_1", "think", "serious_2", "happy"], flips={2, 4, 6},
                     notes={1: "diane's order", 4: "velissa wonders"})
        lines.append(("velissa", [emotion(b, "velissa", "idle", flip=True)]))
        return [], start, lines

    return dialog_scene(10501, cast, given, total=173, depth=3, figures=["velissa", "diane", "helper_cleaner", "michelle"],
                        shown=["diane", "michelle"], group_lines=True, start_after=True)[0]


def level08_scene01():
    """The shop on day 6: Kitty and Velissa."""
    def given(b):
        start = b.task("StartStoryTask")
        lines = talk(b, ["kitty", "velissa", "kitty", "velissa", "kitty", "velissa", "kitty"], "EP1_DAY6_DAY_START%d",
                     ["talk_1", "happy", "surprised", "think", "talk_1", "happy", "smile"],
                     balloon={"kitty": {"offset": pt(0, 205)}, "velissa": {"offset": pt(0, 187)}}, notes={1: "kitty's news"})
        return [], start, lines

    return dialog_scene(10601, ["kitty", "velissa", "helper_cleaner"], given, total=103, depth=5, shown=["kitty"])[0]


def level10_scene01():
    """Josh's studio on day 7: Josh and Jenny, Virginia and Kitty with Velissa."""
    cast = ["velissa", "josh", "jenny", "virginia", "kitty"]

    def given(b):
        start = b.task("StartStoryTask")
        lines = talk(b, ["josh", "velissa", "jenny", "josh", "virginia", "kitty", "velissa"], "EP1_DAY7_DAY_START%d",
                     ["talk_1", "happy", "serious_2", "happy", "talk_1", "surprised", "happy"], flips={1, 3},
                     notes={1: "at josh's studio", 5: "the girls"})
        return [], start, lines

    return dialog_scene(10701, cast, given, total=137, depth=3)[0]


def level10_scene02():
    """The gameplay scene of level 10: an empty frame after an opening group of staging that is
    switched off."""
    b = Builder()
    group = [b.off("PositionTask", actor="c1-4", position=pt(1001, 1233)), b.off("SetTask", actor="c1-4", values="workPos = {x=1001, y=1347}"),
             b.off("PositionTask", actor="c1-3", position=pt(820, 1233)), b.off("SetTask", actor="c1-3", values="workPos = {x=820, y=1347}")]
    start, end = b.task("StartStoryTask"), b.task("EndStoryTask")
    return Entry(10702, ["kitty", "jenny", "virginia", "velissa", "caroline", "fran"], b.tasks, [group, start, end])


def level11_scene01():
    """The shop on day 8: Diane and Velissa; one of Diane's balloons is wider."""
    def given(b):
        start = b.task("StartStoryTask")
        lines = talk(b, ["diane", "velissa", "diane", "velissa", "diane", "velissa", "diane"], "EP1_DAY8_DAY_START%d",
                     ["serious_2", "think", "talk_1", "happy", "serious_2", "surprised", "happy"],
                     balloon={"diane": {"offset": pt(0, 198)}, "velissa": {"offset": pt(0, 187)}}, notes={1: "diane again"})
        b.tasks[lines[4][1][-1]]["labelWidth"] = 450
        return [], start, lines

    return dialog_scene(10801, ["diane", "velissa", "helper_cleaner"], given, total=100, depth=5, shown=["diane"])[0]


def level13_scene01():
    """The flat at night on day 9: Murray, and the angel and the devil of Velissa's conscience."""
    cast = ["murray", "angeldevilmoment", "deviltail", "velissa"]

    def given(b):
        start = b.task("StartStoryTask")
        lines = talk(b, ["murray", "velissa", "angel", "devil", "angel", "velissa"], "EP1_DAY9_DAY_START%d",
                     ["sit_talk_1", "sit_insecure", "talk_1", "talk_1", "happy", "sit_idle"], flips={3, 5},
                     balloon={"angel": {"style": "angel"}, "devil": {"style": "devil"}},
                     notes={1: "late at night", 3: "the angel", 4: "the devil"})
        lines[-1] = (lines[-1][0], lines[-1][1] + [emotion(b, "velissa", "sit_insecure")])
        return [], start, lines

    return dialog_scene(10901, cast, given, total=135, depth=5, figures=["murray", "velissa", "angel", "devil"],
                        shown=["angeldevilmoment", "angel", "devil"])[0]


def level15_scene01():
    """Fran's on day 10: everyone together; staging groups come first, each emotion and its line
    stand in a group of their own, and the opening holds an empty list."""
    cast = ["virginia", "kitty", "velissa", "jenny", "murray", "fran"]

    def given(b):
        start = b.task("StartStoryTask")
        lines = talk(b, ["fran", "kitty", "velissa", "jenny", "murray"], "EP1_DAY10_DAY_START%d",
                     ["talk_1", "happy", "surprisedgood_1", "talk_1", "happy"], flips={2, 4},
                     balloon={"kitty": {"tipSide": "left"}, "jenny": {"offset": pt(0, -50), "tipType": "longPoint"}},
                     notes={1: "at fran's", 3: "velissa", 5: "murray"})
        lines[-1] = (lines[-1][0], lines[-1][1] + [emotion(b, "velissa", "happy", flip=True)])
        return [], start, lines

    return dialog_scene(11001, cast, given, total=199, depth=3, group_lines=True, start_after=True, empty_list=True)[0]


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
    ("level00", "scene_01", "Chapter 1, the prologue (named by no level spec): the day before it all begins.", [level00_scene01()]),
    ("level01", "scene_02", "Chapter 1, level 1, scene 2 in the shop: Diane and Velissa on the first day.", [level01_scene02()]),
    ("level01", "scene_04", "Chapter 1, level 1, the gameplay scene: the shop is set up and fades in from white.", [level01_scene04()]),
    ("level02", "scene_01", "Chapter 1, level 2, the gameplay scene: the friends come to the shop.", [level02_scene01()]),
    ("level03", "scene_03", "Chapter 1, level 3, scene 3 (named by no level spec): a frame with the intro sample.",
     [intro_frame(10301, ["jenny", "velissa", "fashionista1", "fashionista2", "event4_fashionista1", "event4_fashionista2"], (1, 29, 82))]),
    ("level04", "scene_01", "Chapter 1, level 4, the gameplay scene: Virginia and Velissa.", [level04_scene01()]),
    ("level05", "scene_01", "Chapter 1, level 5 (a tailor level): its frame hides Velissa and the cleaner.", [level05_scene01()]),
    ("level06", "scene_01", "Chapter 1, level 6, the gameplay scene: Diane, Velissa and her conscience.", [level06_scene01()]),
    ("level08", "scene_01", "Chapter 1, level 8, the gameplay scene: Kitty and Velissa.", [level08_scene01()]),
    ("level10", "scene_01", "Chapter 1, level 10, scene 1 at Josh's studio.", [level10_scene01()]),
    ("level10", "scene_02", "Chapter 1, level 10, the gameplay scene: an empty frame after switched-off staging.", [level10_scene02()]),
    ("level10", "scene_03", "Chapter 1, level 10, scene 3 (named by no level spec): a frame with the intro sample.",
     [intro_frame(10701, ["topsy", "wallace", "velissa", "sketchbook", "customer11", "customer10", "customer07", "customer04", "black_overlay"],
                  (1, 46, 114))]),
    ("level11", "scene_01", "Chapter 1, level 11, the gameplay scene: Diane and Velissa.", [level11_scene01()]),
    ("level13", "scene_01", "Chapter 1, level 13, scene 1 in the flat at night: Murray, the angel and the devil.", [level13_scene01()]),
    ("level15", "scene_01", "Chapter 1, level 15, scene 1 at Fran's: everyone together.", [level15_scene01()]),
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
