"""The scene modules of chapter 2, written to content/chapters/season02/chapter02.

Run from the repository root: python3 tools/storygen/chapter02.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from forms import CONTENT, Scene, frame, lines, outfit_frame, tailor_frame  # noqa: E402
from tbl import Entry, pt, write  # noqa: E402

DOOR = (1950, 760)      # the shop's revolving door
COUNTER = (1180, 900)   # where a visitor stands to talk to the heroine
HELPERS = ["helper_cleaner", "helper_restocker"]
O220 = {"offset": pt(0, 220)}


def shop_open(s, visitors, k, spots=None):
    """k single steps before the story starts in the shop: each visitor comes in through the door
    to the counter, and whoever is left over takes a first pose."""
    out = []
    spots = spots or {}
    for who in visitors:
        x, y = spots.get(who, COUNTER)
        out += [s.place(who, *DOOR), s.show(who), s.walk(who, x, y)]
    assert len(out) <= k, (s.idx, len(out), k)
    out += s.reactions(k - len(out))
    return out


def shop_close(s, visitors):
    """The end of a shop scene: the visitors walk out by the door and are gone, the heroine and
    the helpers take up their default animations, and the story ends."""
    return [[s.default("velissa")] + [s.walk(who, *DOOR) for who in visitors] + [s.default(h) for h in HELPERS],
            [s.hide(who) for who in visitors], s.end()]


def dialog(s, talk):
    """The lines, each followed by a share of the further steps (the listeners' reactions and short
    pauses); after the last the dialog goes on with further lines of the day."""
    out = []
    for who, tasks in talk[:-1]:
        out += tasks + [s.pad(who)]
    return out + talk[-1][1] + [s.pad(talk[-1][0], weight=len(talk), talk=True)]


# ---- levels 1 to 14 -----------------------------------------------------------------------------


def level01_scene01():
    """The shop on day 11: Diane comes by; the first line is said while the helpers start on the
    day's work."""
    moods = {"velissa": ["happy_1", "excited_1"], "diane": ["happy_1", "talk_2"]}
    s = Scene(21101, ["diane", "velissa", "helper_restocker", "helper_cleaner"], cut=18, moods=moods)
    start, note = s.start(), s.note("diane's visit on the new shop's first day")
    talk = lines(s, "EP2_DAY11_DAY_START%d", [
        ("diane", "happy_1", False), ("velissa", "excited_1", True), ("diane", "talk_2", True), ("velissa", "happy_1", True),
        ("velissa", "talk_15", False), ("diane", "talk_2", True), ("diane", "happy_1", False), ("velissa", "excited_1", True)])
    s.given_done()
    before = shop_open(s, ["diane"], 3) + [s.react("velissa")]
    beside = s.steps(13, "diane")
    tree = before + [start, note, [talk[0][1], beside]] + dialog(s, talk[1:]) + shop_close(s, ["diane"])
    return s.entry(tree, total=70, depth=3)


def laptop_call(s, start, note, talk, opening, before_start, singles, total, depth, start_in_opening=False):
    """A video call at home: an opening group side by side (each caller's first pose), the steps
    before the story starts, then a group of single steps and four two-step sequences before the
    first line, the lines with the callers' reactions between them, and the end."""
    group = s.steps(opening - (1 if start_in_opening else 0), pause=300)
    if start_in_opening:
        group = [start] + group
    top = [group] + [s.wait(300) if i % 2 else s.react(s.listener()) for i in range(before_start)]
    if not start_in_opening:
        top.append(start)
    ready = s.reactions(singles) + [s.steps(2, pause=300) for _ in range(4)]
    top += ([note] if note else []) + [ready] + dialog(s, talk)
    top += [[s.default(a) for a in ("velissa", s.listener("velissa"))], s.wait(500), s.end()]
    return s.entry(top, total=total, depth=depth)


def level02_scene01():
    """Day 12 at home: Velissa calls Murray over the laptop."""
    moods = {"velissa": ["laptop_happy", "laptop_excited"], "murray": ["laptop_sad", "laptop_relieved"]}
    s = Scene(21201, ["velissa", "murray"], cut=18, highest=90, moods=moods)
    start, note = s.start(), s.note("the call to murray")
    talk = lines(s, "EP2_DAY12_DAY_START%d", [
        ("velissa", "laptop_ecstatic", False), ("velissa", "laptop_excited", False), ("murray", "laptop_sad_2", False),
        ("velissa", "laptop_happy", False), ("velissa", "laptop_happy_2", False), ("murray", "laptop_sad", False),
        ("velissa", "laptop_happy", False), ("murray", "laptop_relieved", False)])
    s.given_done()
    return laptop_call(s, start, note, talk, opening=8, before_start=7, singles=2, total=89, depth=3)


def level03_scene01():
    """Day 13 at the movie set: Velissa in the make-up chair, Kelly and her people around."""
    crew = ["kelly_assistant", "helper1", "helper2", "helper3"]
    moods = {"kelly": ["suspicious", "idle"], "velissa": ["sit/stunnedfront_1"]}
    moods.update({c: ["idle"] for c in crew})
    s = Scene(21301, ["velissa", "kelly", "kelly_assistant", "helper1", "helper2", "helper3"], cut=14, highest=146, moods=moods,
              listeners=["kelly"] + crew)
    white = s.off("VisibleTask", actor="white_overlay", visible=True)
    start = s.start()
    n1 = s.note("velissa in the chair at the set")
    a1 = s.anim("velissa", "sit/strictfront_1", flip=True, cycles=None, frame_time=500)
    l1, l2 = s.say("velissa", "EP2_DAY13_DAY_START1"), s.say("velissa", "EP2_DAY13_DAY_START2")
    a2 = s.anim("velissa", "sit/annoyedfront_1", flip=True, cycles=None, frame_time=500)
    l3 = s.say("velissa", "EP2_DAY13_DAY_START3")
    n2, a3 = s.note("kelly looks her over"), s.anim("kelly", "suspicious")
    l4 = s.say("kelly", "EP2_DAY13_DAY_START4")
    n3, a4 = s.note("velissa is lost for words"), s.anim("velissa", "sit/stunnedfront_1", flip=True)
    l5 = s.say("velissa", "EP2_DAY13_DAY_START5")
    s.given_done()
    # the set is dressed: the crew at their places, Kelly at the mirror, Velissa seated
    spots = {"kelly": (1300, 880), "kelly_assistant": (1500, 900), "helper1": (400, 860), "helper2": (620, 840), "helper3": (1700, 860)}
    before = [white] + [s.place(who, *xy) for who, xy in spots.items()] + [s.react(c) for c in crew] + [s.place("velissa", 900, 880)]
    before += s.reactions(12 - len(before))
    talk = [("velissa", [n1, a1, l1]), ("velissa", [l2]), ("velissa", [a2, l3]), ("kelly", [n2, a3, l4]), ("velissa", [n3, a4, l5])]
    # the crew goes about the set beside the lines: a group of single steps and two-step sequences
    middle = []
    for who, tasks in talk:
        middle += tasks + [[s.react(s.listener(who))] + [s.steps(2, who, pause=300) for _ in range(10)], s.pad(who)]
    close = [[s.default(a) for a in ["kelly"] + crew], s.default("velissa"), s.wait(500), s.end()]
    tree = before + [start] + middle + close
    return s.entry(tree, total=143, depth=3)


def level04_scene01():
    """Day 14 at home: Murray on the laptop; the call opens with both of them in view."""
    moods = {"velissa": ["laptop_neutral", "laptop_cautious"], "murray": ["laptop_neutral", "laptop_sad"]}
    s = Scene(21401, ["velissa", "murray"], first=2, cut=19, highest=81, moods=moods)
    n1 = s.note("murray calls back")
    talk = lines(s, "EP2_DAY14_DAY_START%d", [
        ("velissa", "laptop_excited", False), ("murray", "laptop_neutral", False), ("velissa", "laptop_neutral", False),
        ("murray", "laptop_sad", False), ("velissa", "laptop_sad", False), ("murray", "laptop_cautious", False),
        ("velissa", "laptop_cautious", False), ("murray", "laptop_disappointed", False)])
    n2 = s.note("the bad news")
    talk[4] = (talk[4][0], [n2] + talk[4][1])
    s.given_done()
    start = s.start()
    return laptop_call(s, start, n1, talk, opening=8, before_start=0, singles=2, total=74, depth=3)


def level06_scene01():
    """Day 15 in the shop: Kelly drops in and teases Velissa while she measures."""
    moods = {"kelly": ["happy", "laughs"], "velissa": ["measure", "laughing"]}
    s = Scene(21501, ["kelly", "velissa", "helper_cleaner", "helper_restocker"], cut=16, moods=moods)
    start, note = s.start(), s.note("kelly in the shop")
    talk = lines(s, "EP2_DAY15_DAY_START%d", [
        ("kelly", "happy", False), ("velissa", "laughing", False), ("kelly", "happy_2", False), ("kelly", "mock", False),
        ("kelly", "laughs", False), ("velissa", "measure", False), ("kelly", "encouraging", False)],
        balloon={"kelly": O220, "velissa": O220})
    s.given_done()
    # the shop gets ready side by side: Kelly at the counter, everyone at a first pose
    opening = [s.place("kelly", *DOOR), s.show("kelly")] + s.steps(14, pause=300)
    before = [opening, s.walk("kelly", *COUNTER), s.react("velissa"), s.wait(300)]
    middle = []
    for who, tasks in talk:
        # a listener's reaction beside a pause, then the rest one by one
        middle += tasks + [[s.react(s.listener(who)), s.wait(400)], s.pad(who)]
    close = [[s.default("velissa"), s.walk("kelly", *DOOR)], s.hide("kelly"), s.wait(300), s.end()]
    tree = before + [start, note] + middle + close
    return s.entry(tree, total=86, depth=2)


def staged_prepare(s, figures):
    """The figures made invisible, lifted over the dimmed location without a shadow, and in their
    simple appearance."""
    out = []
    for who in figures:
        out += [s.set(who, "alpha=0"), s.set(who, "floor=2001"), s.set(who, "shadowVisible=false")]
    for who in figures:
        out.append(s.t("SetAppearanceTask", actor=who, appearanceId="appearance", appearanceValue="simple", required=True))
    return out


def from_black(s):
    return [s.place("black_overlay", 1024, 768), s.show("black_overlay"), s.fade("black_overlay", 1, 0, 200)]


def to_black(s):
    return [s.place("black_overlay_simple", 1024, 768), s.show("black_overlay_simple"), s.fade("black_overlay_simple", 0, 1, 1000)]


def staged_lines(s, day_text, script, balloon=None):
    """Lines of a staged scene: (speaker, emotion or None, vocal sample or None); the sample plays
    on velissa's actor whoever speaks."""
    out = []
    for n, (who, mood, sample) in enumerate(script, 1):
        tasks = [s.sound(sample)] if sample else []
        if mood:
            tasks.append(s.anim(who, mood))
        tasks.append(s.say(who, day_text % n, **(balloon or {}).get((who, n), {})))
        out.append(tasks)
    return out


def level08_scene01():
    """Day 16 on Hollywood Boulevard: Velissa and Kelly in front of the dimmed street; Kelly
    leaves, a text message comes in, and the day ends in black with the next-day caption."""
    s = Scene(21601, ["velissa", "kelly"], highest=79)
    prepare = staged_prepare(s, ["velissa", "kelly"])
    camera = s.t("CameraTask", position=pt(1024, 768))
    up = from_black(s)
    start = s.start()
    banner = s.t("StoryBannerTask", duration=3500)
    label = s.t("LocationLabelTask", textId="LOCATION_LABEL_17")
    dim = [s.place("black_overlay", 1024, 768), s.fade("black_overlay", 0, 0.5, 500), s.wait(500)]
    poses = [s.anim("kelly", "idle"), s.anim("velissa", "happy")]
    slides = [s.t("SlideTask", actor="velissa", slotId="3", slideDurationMs=0), s.t("SlideTask", actor="kelly", slotId="2", slideDurationMs=0)]
    fade_in = [s.fade("velissa", 0, 1, 500, "alpha"), s.fade("kelly", 0, 1, 500, "alpha")]
    note = s.note("velissa and kelly on the boulevard")
    sms = {"style": "sms_blue", "customTip": "images/balloon/sms_blue/balloon_pointer_right", "tipSide": "right", "offset": pt(-150, 300)}
    talk = staged_lines(s, "EP2_DAY16_DAY_START%d", [
        ("velissa", "surprised", "sound/plumo6/velissa_happy_talk_v2"), ("kelly", "happy", "sound/plumo6/kelly_happy_talk_v1"),
        ("velissa", "apologetic", "sound/plumo6/velissa_question_v3"), ("kelly", "neutral", None),
        ("kelly", "happy", "sound/plumo6/kelly_sigh_v1"), ("velissa", "phone_look_surprised", "sound/plumo6/velissa_panic"),
        ("velissa", "thinking", None), ("velissa", "phone_look", None), ("velissa", "worried", "sound/plumo6/velissa_sigh_v1")],
        balloon={("velissa", 8): sms})
    leave_off = s.off("SlideTask", actor="kelly", slotId="2", endOffset=pt(-200, 0), alphaFade="fadeOut", slideDurationMs=500)
    leave = s.t("SlideTask", actor="kelly", slotId="1", endOffset=pt(-200, 0), alphaFade="fadeOut", slideDurationMs=1250)
    n2 = s.note("kelly is gone; the message")
    black = to_black(s)
    n3 = s.note("the next day")
    caption = s.t("LocationLabelTask", textId="CS_FS_TEXT_NEXTDAY", dialogId="story_centered_text_dialog")
    end = s.end()
    dialog = [note]
    for n, tasks in enumerate(talk, 1):
        dialog += tasks
        if n == 5:
            dialog += [leave_off, leave, n2]
    tree = [prepare, camera] + up + [start, banner, label] + dim + poses + [slides, fade_in] + dialog + [black, n3, caption, end]
    return s.entry(tree, total=58, depth=2)


def level09_scene01():
    """Day 17 at the movie set: Velissa and Kelly, then the mannequin and Kelly's dress are
    brought in; the scene ends without a fade."""
    s = Scene(21701, ["velissa", "kelly"], highest=72)
    prepare = staged_prepare(s, ["velissa", "kelly"])
    up = from_black(s)
    start = s.start()
    banner = s.t("StoryBannerTask", duration=3500)
    dim = [s.fade("black_overlay", 0, 0.5, 500), s.wait(500)]
    poses = [s.anim("kelly", "idle"), s.anim("velissa", "sad")]
    slides = [s.t("SlideTask", actor="velissa", slotId="3", slideDurationMs=0), s.t("SlideTask", actor="kelly", slotId="2", slideDurationMs=0)]
    figures = [s.fade("velissa", 0, 1, 500, "alpha"), s.fade("kelly", 0, 1, 500, "alpha")]
    props = [s.show("mannequin"), s.show("kelly_dress_day17"), s.fade("mannequin", 0, 1, 500, "alpha"),
             s.fade("kelly_dress_day17", 0, 1, 500, "alpha")]
    note = s.note("the dress for the film")
    talk = staged_lines(s, "EP2_DAY17_DAY_START%d", [
        ("velissa", "sad", "sound/plumo6/velissa_sigh_v1"), ("kelly", "sarcastic", "sound/plumo6/kelly_arrogant"),
        ("velissa", "measure", None), ("kelly", "serious", "sound/plumo6/kelly_serious_talk_v2"),
        ("velissa", "relieved", "sound/plumo6/velissa_relieved"), ("kelly", "understanding", None), ("velissa", "neutral", None),
        ("velissa", "neutral_2", None), ("kelly", "sad", "sound/plumo6/kelly_sigh_v2"),
        ("velissa", "surprised", "sound/plumo6/velissa_gasp_v3"), ("kelly", "neutral", None),
        ("velissa", "breezy", "sound/plumo6/velissa_arrogant"), ("kelly", "serious", "sound/plumo6/kelly_serious_talk_v3"),
        ("kelly", "happy", None)])
    after = s.anim("velissa", "neutral")
    n2 = s.note("velissa takes the dress on")
    end = s.end()
    tree = [prepare] + up + [start, banner] + dim + poses + [slides, figures, props, note] + [t for line in talk for t in line] + [after, n2, end]
    return s.entry(tree, total=65, depth=2)


def level10_scene01():
    """Day 18 in the shop: Nina and Jason, and the angel and devil of Velissa's conscience."""
    moods = {"nina": ["excited_1", "excited_2"], "jason": ["excited_1"], "velissa": ["strike_pose", "idle"]}
    cast = ["nina", "jason", "velissa", "angeldevilmoment", "helper_cleaner", "deviltail", "helper_restocker", "event8_customer"]
    s = Scene(21801, cast, cut=18, moods=moods, listeners=["velissa", "nina", "jason"])
    start, n1 = s.start(), s.note("nina and jason have news")
    t = "EP2_DAY18_DAY_START%d"
    given = [
        ("nina", [s.anim("nina", "excited_1"), s.say("nina", t % 1)]),
        ("jason", [s.anim("jason", "excited_1", flip=True), s.say("jason", t % 2)]),
        ("nina", [s.anim("nina", "excited_2"), s.say("nina", t % 3)]),
        ("jason", [s.anim("velissa", "strike_pose"), s.anim("jason", "excited_1", flip=True), s.say("jason", t % 4)]),
        ("nina", [s.anim("nina", "excited_1"), s.say("nina", t % 5)]),
        ("jason", [s.say("jason", t % 6)]),
    ]
    n2 = s.note("velissa's conscience")
    devil = s.anim("devil", "sly")
    angel = [s.anim("angel", "talka"), s.say("angel", t % 7, style="angel")]
    s.given_done()
    visitors = ["nina", "jason"]
    before = [s.place("nina", *DOOR), s.place("jason", *DOOR), [s.show("nina"), s.show("jason")]]
    walk_in = [s.walk("nina", 1120, 900), s.walk("jason", 1260, 900)]
    conscience_in = [s.show("angeldevilmoment"), s.show("deviltail"), s.show("angel"), s.show("devil")]
    conscience_out = [s.hide("angel"), s.hide("devil"), s.hide("angeldevilmoment"), s.hide("deviltail")]
    middle = []
    for who, tasks in given:
        middle += tasks + [[s.react(s.listener(who))] + [s.steps(2, who, pause=300) for _ in range(5)], s.pad(who)]
    scene_end = [conscience_out, s.react("velissa"), s.wait(300), s.react("nina"), s.wait(300)]
    tree = before + [start, walk_in, n1] + middle + [n2, conscience_in, devil] + angel + scene_end + shop_close(s, visitors)
    return s.entry(tree, total=152, depth=3)


def level11_scene01():
    """Day 19 at home: Virginia, Jenny and Kitty on the laptop; Virginia and Velissa say one line
    together."""
    moods = {"virginia": ["laptop_neutral", "laptop_proud"], "velissa": ["laptop_laughing", "laptop_proud"],
             "jenny": ["laptop_excited", "laptop_curious"], "kitty": ["laptop_neutral"]}
    cast = ["virginia", "velissa", "jenny", "helper_cleaner", "kitty", "helper_restocker"]
    s = Scene(21901, cast, cut=18, highest=122, moods=moods)
    start, note = s.start(), s.note("the girls call in")
    t = "EP2_DAY19_DAY_START%d"
    l1 = [s.anim("virginia", "laptop_neutral"), s.say("virginia", t % 1)]
    l2 = [s.anim("velissa", "laptop_laughing"), s.say("velissa", t % 2)]
    l3 = [s.anim("jenny", "laptop_excited"), s.say("jenny", t % 3)]
    chorus = [s.anim("virginia", "laptop_proud"), s.anim("velissa", "laptop_proud"), s.anim("kitty", "laptop_neutral"),
              s.say("virginia", t % 4, tipType="longPoint", maxLineCount=1), s.say("velissa", t % 4, maxLineCount=1)]
    l5 = [s.say("velissa", t % 5)]
    l6 = [s.anim("jenny", "laptop_curious"), s.say("jenny", t % 6)]
    l7 = [s.say("jenny", t % 7)]
    l8 = [s.say("virginia", t % 8)]
    s.given_done()
    s.day = {"text": t, "next": 9, "speakers": ["virginia", "velissa", "jenny"], "balloon": {}}
    opening = s.steps(16, pause=300)
    top = [opening] + s.steps(7) + [start, note, s.reactions(4) + [s.steps(2, pause=300) for _ in range(4)]]
    top += l1 + s.steps(6, "virginia") + l2 + s.steps(6, "velissa") + l3 + s.steps(6, "jenny")
    top.append(chorus + [s.wait(300), s.react("jenny")])
    top += dialog(s, [("velissa", l5), ("jenny", l6), ("jenny", l7), ("virginia", l8)])
    top += [[s.default("velissa"), s.react("kitty")], s.wait(500), s.end()]
    return s.entry(top, total=106, depth=3)


def level13_scene01():
    """Day 20 at home: Murray on the laptop, unsure of himself."""
    moods = {"velissa": ["laptop_happy", "laptop_sad"], "murray": ["laptop_insecure", "laptop_happy"]}
    s = Scene(22001, ["velissa", "murray"], first=2, cut=16, highest=94, moods=moods)
    n1 = s.note("murray's call")
    talk = lines(s, "EP2_DAY20_DAY_START%d", [
        ("velissa", "laptop_anxious", False), ("murray", "laptop_insecure", False), ("velissa", "laptop_sad", False),
        ("velissa", "laptop_happy", False), ("velissa", "laptop_happy_2", False), ("murray", "laptop_happy", False)])
    n2 = s.note("they make up")
    talk[3] = (talk[3][0], [n2] + talk[3][1])
    talk.append(("velissa", [s.anim("velissa", "laptop_happy")]))
    s.given_done()
    start = s.start()
    return laptop_call(s, start, n1, talk, opening=9, before_start=0, singles=1, total=93, depth=3, start_in_opening=True)


def level14_scene01():
    """Day 21 at the movie set: Velissa and Kelly with the second mannequin and Kelly's dress; the
    scene ends in black."""
    s = Scene(22101, ["velissa", "kelly", "helper_restocker"], highest=64)
    prepare = staged_prepare(s, ["velissa", "kelly"])
    camera = s.t("CameraTask", position=pt(1024, 768))
    up = from_black(s)
    start = s.start()
    poses = [s.anim("kelly", "idle"), s.anim("velissa", "concentrated")]
    banner = s.t("StoryBannerTask", duration=3500)
    dim = [s.place("black_overlay", 1024, 768), s.fade("black_overlay", 0, 0.5, 1000)]
    slides = [s.t("SlideTask", actor="velissa", slotId="3", slideDurationMs=0, endOffset=pt(250, 0)),
              s.t("SlideTask", actor="kelly", slotId="2", slideDurationMs=0, endOffset=pt(-200, 0))]
    bring = [s.fade("velissa", 0, 1, 500, "alpha"), s.fade("kelly", 0, 1, 500, "alpha"),
             [s.show("mannequin2"), s.fade("mannequin2", 0, 1, 500, "alpha")],
             [s.show("kelly_dress_day21"), s.fade("kelly_dress_day21", 0, 1, 500, "alpha")]]
    note = s.note("kelly's dress for the premiere")
    talk = staged_lines(s, "EP2_DAY21_DAY_START%d", [
        ("velissa", None, "sound/plumo6/velissa_thinking"), ("kelly", "neutral", "sound/plumo6/kelly_sigh_v2"),
        ("velissa", "neutral", None), ("kelly", "laughs", "sound/plumo6/kelly_sarcastic"),
        ("velissa", "happy", "sound/plumo6/velissa_happy_talk_v2"), ("kelly", "neutral_2", "sound/plumo6/kelly_angry_talk_v2"),
        ("kelly", "happy", "sound/plumo6/diane_happy_talk_v2"), ("velissa", "happy_2", None), ("kelly", "neutral", "sound/plumo6/kelly_sigh_v2"),
        ("kelly", "happy", None)])
    n2 = s.note("the end of the fitting")
    black = to_black(s)
    end = s.end()
    tree = prepare + [camera] + up + [start] + poses + [banner] + dim + [slides, bring, note] + [t for line in talk for t in line] + [n2] + black + [end]
    return s.entry(tree, total=58, depth=3)


# ---- levels 16 to 30 ----------------------------------------------------------------------------


def shop_dialogue(s, start, note, talk, visitors, opening, singles, total, depth, spots=None):
    """A shop dialogue: the shop set up before the story starts (a group side by side and single
    steps: the visitors come in by the door), the lines with further single steps between them,
    and the close."""
    group = []
    if opening:
        group = [s.place(v, *DOOR) for v in visitors] + [s.show(v) for v in visitors]
        group += s.steps(opening - len(group), pause=300)
    walks = [s.walk(v, *(spots or {}).get(v, COUNTER)) for v in visitors]
    if not opening:
        walks = sum(([s.place(v, *DOOR), s.show(v), w] for v, w in zip(visitors, walks)), [])
    assert len(walks) <= singles, (s.idx, len(walks), singles)
    before = ([group] if opening else []) + walks + s.reactions(singles - len(walks))
    middle = dialog(s, talk)
    if depth >= 3:
        # an exchange of looks after the second line: one reaction beside two steps in turn
        middle.insert(middle.index(talk[1][1][-1]) + 1, [s.react(s.listener(talk[1][0])), s.steps(2, talk[1][0], pause=300)])
    tree = before + [start, note] + middle + shop_close(s, visitors)
    return s.entry(tree, total=total, depth=depth)


def level16_scene01():
    """Day 22 in the shop: Diane shows the new logo."""
    moods = {"diane": ["happy", "happy_2"], "velissa": ["happy", "confused"]}
    s = Scene(22201, ["diane", "velissa", "angeldevilmoment", "deviltail", "helper_cleaner", "helper_restocker"], cut=16, moods=moods)
    start, note = s.start(), s.note("diane brings the logo")
    o = {"offset": pt(0, 187)}
    talk = lines(s, "EP2_DAY22_DAY_START%d", [
        ("diane", "happy", False), ("velissa", "happy", False), ("diane", "show_logo", False), ("velissa", "confused", False),
        ("diane", "happy_2", False), ("velissa", "annoyed", False)], balloon={"diane": o, "velissa": o})
    talk[-1] = (talk[-1][0], talk[-1][1] + [s.anim("diane", "happy")])
    n2 = s.note("velissa is not sure")
    talk[3] = (talk[3][0], [n2] + talk[3][1])
    s.given_done()
    return shop_dialogue(s, start, note, talk, ["diane"], opening=12, singles=4, total=124, depth=3)


def level19_scene01():
    """Day 23 at home: Murray calm on the laptop, Velissa annoyed."""
    moods = {"murray": ["laptop_calm", "laptop_calm_2"], "velissa": ["laptop_annoyed", "laptop_annoyed_2"]}
    s = Scene(22301, ["murray", "velissa"], cut=18, moods=moods)
    start, note = s.start(), s.note("murray calls")
    talk = lines(s, "EP2_DAY23_DAY_START%d", [
        ("murray", "laptop_calm", False), ("velissa", "laptop_annoyed_2", False), ("murray", "laptop_calm_2", False),
        ("velissa", "laptop_annoyed", False), ("murray", "laptop_calm", False), ("velissa", "laptop_annoyed_2", False),
        ("murray", "laptop_calm_2", False), ("velissa", "laptop_annoyed", False)])
    s.given_done()
    before = [s.react("velissa") if i % 2 == 0 else s.wait(300) for i in range(17)]
    ready = s.reactions(2) + [s.steps(2, pause=300) for _ in range(4)]
    tree = before + [start, note, ready] + dialog(s, talk) + [[s.default("velissa"), s.default("murray")], s.end()]
    return s.entry(tree, total=73, depth=3)


def level20_scene01():
    """Day 24 at the movie set: Kelly runs into Velissa, and they quarrel."""
    moods = {"kelly": ["calm_2", "talkfront_1"], "velissa": ["angry_1"], "kelly_assistant": ["idle"]}
    s = Scene(22401, ["velissa", "kelly", "kelly_assistant"], cut=16, moods=moods)
    start, n1 = s.start(), s.note("kelly bumps into velissa")
    bump = s.anim("kelly", "bump", flip=True)
    talk = lines(s, "EP2_DAY24_DAY_START%d", [
        ("kelly", "surprisedbadfront_1", False), ("velissa", "angry_1", False), ("kelly", "talkfront_1", False),
        ("velissa", "angry_2", False), ("kelly", "calm_2", False), ("velissa", "angry_1", False)])
    n2 = s.note("kelly calms down")
    talk[4] = (talk[4][0], [n2] + talk[4][1])
    s.given_done()
    # the set, side by side: the story starts as Velissa walks on and the assistant follows Kelly
    opening = [start, [s.place("velissa", 300, 900), s.walk("velissa", 900, 900)], [s.place("kelly", 1700, 900), s.walk("kelly", 1100, 900)],
               [s.react("kelly_assistant"), s.wait(300), [s.react("velissa"), [s.wait(300), s.react("kelly")]]]]
    opening += s.reactions(14 - 1 - 2 - 2 - 5)
    middle = [n1, bump] + dialog(s, talk)
    close = [[s.default("velissa"), s.default("kelly"), s.default("kelly_assistant")], s.wait(300), s.wait(200), s.end()]
    tree = [opening] + middle + close
    return s.entry(tree, total=102, depth=5)


def level21_scene01():
    """Day 25 in the shop: Diane, then Nina and Jason on the phone."""
    moods = {"diane": ["happy"], "velissa": ["happy", "neutral"], "nina": ["excited_phone"], "jason": ["excited"]}
    s = Scene(22501, ["diane", "velissa", "nina", "jason", "helper_cleaner", "helper_restocker"], cut=15, moods=moods)
    start, note = s.start(), s.note("good news from nina and jason")
    talk = lines(s, "EP2_DAY25_DAY_START%d", [
        ("diane", "happy", False), ("velissa", "happy", False), ("velissa", "phone_happy_1", False), ("nina", "excited_phone", False),
        ("velissa", "neutral", False), ("jason", "excited", True)],
        balloon={"diane": O220, "velissa": O220, "nina": O220, "jason": O220})
    s.b.tasks[talk[2][1][-1]]["offset"] = pt(0, 200)
    n2 = s.note("the phone rings")
    talk[2] = (talk[2][0], [n2] + talk[2][1])
    s.given_done()
    return shop_dialogue(s, start, note, talk, ["diane", "nina", "jason"], opening=0, singles=24, total=104, depth=2,
                         spots={"diane": (1180, 900), "nina": (1120, 900), "jason": (1260, 900)})


def level23_scene01():
    """Day 26 at home: Murray on the laptop, happy at first."""
    moods = {"velissa": ["laptop_happy", "laptop_intrigued"], "murray": ["laptop_happy", "laptop_neutral"]}
    s = Scene(22601, ["velissa", "murray"], cut=18, moods=moods)
    start, note = s.start(), s.note("the evening call")
    talk = lines(s, "EP2_DAY26_DAY_START%d", [
        ("velissa", "laptop_happy", False), ("murray", "laptop_happy_2", False), ("velissa", "laptop_happy_2", False),
        ("murray", "laptop_happy", False), ("velissa", "laptop_sad", False), ("murray", "laptop_sad", False),
        ("velissa", "laptop_intrigued", False), ("murray", "laptop_neutral", False)])
    s.given_done()
    return laptop_call(s, start, note, talk, opening=8, before_start=7, singles=2, total=69, depth=3)


def level24_scene01():
    """Day 27 in the shop: Virginia, Kitty and Jenny come in, excited."""
    moods = {"virginia": ["excited"], "kitty": ["excited"], "velissa": ["happy", "excited"], "jenny": ["excited", "surprised"]}
    s = Scene(22701, ["virginia", "kitty", "velissa", "jenny", "helper_cleaner", "helper_restocker"], cut=16, moods=moods)
    start, note = s.start(), s.note("the girls have a plan")
    talk = lines(s, "EP2_DAY27_DAY_START%d", [
        ("virginia", "excited", False), ("kitty", "excited", False), ("velissa", "excited", False), ("jenny", "excited", False),
        ("velissa", "happy", False), ("jenny", "surprised", False), ("velissa", "mysterious", False)],
        balloon={a: O220 for a in ("virginia", "kitty", "velissa", "jenny")})
    s.given_done()
    return shop_dialogue(s, start, note, talk, ["virginia", "kitty", "jenny"], opening=0, singles=26, total=119, depth=2,
                         spots={"virginia": (1120, 900), "kitty": (1240, 900), "jenny": (1340, 900)})


def level26_scene01():
    """Day 28 at F Studio: Jason shows the studio to Velissa and her friends."""
    moods = {"jason": ["excited_1", "excited_3"], "virginia": ["talk_3"], "nina": ["excited_1"], "jenny": ["talk_1"], "kitty": ["idle"],
             "velissa": ["idle"]}
    cast = ["velissa", "virginia", "nina", "jenny", "kitty", "helper_cleaner", "deviltail", "angeldevilmoment", "jason"]
    s = Scene(22801, cast, cut=16, moods=moods)
    n0 = s.note("at f studio")
    start, n1 = s.start(), s.note("jason's studio")
    t = "EP2_DAY28_DAY_START%d"
    l1 = [s.anim("jason", "excited_1", flip=True), s.say("jason", t % 1, tipSide="left")]
    l2 = [s.anim("virginia", "talk_3", flip=True), s.say("virginia", t % 2)]
    n2 = s.note("nina looks around")
    l3 = [s.anim("nina", "excited_1"), s.say("nina", t % 3)]
    l4 = [s.anim("jason", "excited_3", flip=True), s.say("jason", t % 4, tipSide="left", labelWidth=450)]
    n3 = s.note("jenny's question")
    l5 = [s.anim("nina", "excited_1", flip=True), s.anim("jenny", "talk_1"), s.say("jenny", t % 5)]
    s.given_done()
    end = s.end(pin=62)
    spots = {"velissa": (700, 900), "virginia": (900, 920), "nina": (1100, 900), "jenny": (1300, 920), "kitty": (500, 920), "jason": (1500, 880)}
    g7 = [s.place(a, *xy) for a, xy in spots.items()] + [s.react("jason")]
    g12 = [s.react(a) for a in ("velissa", "virginia", "nina", "jenny", "kitty")] + [s.steps(2, pause=300) for _ in range(3)] + [s.wait(300)]
    top = [n0, g7, g12, start, n1]
    # each line stands in a group of its own with the others' reactions; eight more groups of
    # reactions follow before the end
    for tasks in [l1, l2, [n2] + l3, l4, [n3] + l5]:
        top.append(tasks + [s.steps(2, pause=300), s.pad(reactions=True)])
    for _ in range(8):
        top.append([s.react(s.listener()), s.pad(reactions=True)])
    top.append(end)
    return s.entry(top, total=160, depth=3)


def level28_scene01():
    """Day 29 in the shop: Kitty and Virginia ask what is wrong; Velissa evades."""
    moods = {"velissa": ["sad", "neutral"], "kitty": ["sad", "neutral"], "virginia": ["interested"], "jenny": ["idle"]}
    s = Scene(22901, ["velissa", "kitty", "virginia", "jenny", "helper_cleaner", "helper_restocker"], cut=16, moods=moods)
    start, note = s.start(), s.note("something is wrong with velissa")
    talk = lines(s, "EP2_DAY29_DAY_START%d", [
        ("kitty", "sad", False), ("velissa", "sad", False), ("virginia", "interested", False), ("velissa", "indecisive", False),
        ("kitty", "neutral", False), ("velissa", "evasive", False), ("velissa", "neutral", False)],
        balloon={a: O220 for a in ("velissa", "kitty", "virginia")})
    s.given_done()
    return shop_dialogue(s, start, note, talk, ["kitty", "virginia", "jenny"], opening=20, singles=4, total=98, depth=2,
                         spots={"kitty": (1240, 900), "virginia": (1120, 900), "jenny": (1340, 900)})


def level30_scene01():
    """Day 30 in the shop: Kelly, worried, before the last shift of the chapter."""
    moods = {"kelly": ["worried", "neutral"], "velissa": ["neutral", "happy"]}
    s = Scene(23001, ["kelly", "velissa", "helper_cleaner", "helper_restocker"], cut=16, moods=moods)
    start, note = s.start(), s.note("kelly comes to the shop")
    talk = lines(s, "EP2_DAY30_DAY_START%d", [
        ("kelly", "worried", False), ("velissa", "neutral_2", False), ("kelly", "worried_2", False), ("velissa", "neutral", False),
        ("kelly", "neutral", False), ("velissa", "happy", False), ("kelly", "worried", False)],
        balloon={"kelly": O220, "velissa": O220})
    s.given_done()
    return shop_dialogue(s, start, note, talk, ["kelly"], opening=0, singles=14, total=68, depth=2)


def level30_scene02():
    """After the last shift, at Tier 3: the nine movies that close the chapter."""
    delays = [8000, 0, 0, 3000, 750, 1000, 500, 2000]
    notes = ["the premiere", "the red carpet", "the applause", "the reviews", "kelly", "the offer", "murray", "the flagship store"]
    movie_at = {1: 2, 3: 3, 2: 4}
    tasks = {1: {"class": "PlayMusicTask", "music": "music/location3gameplaytheme_full"}, 22: {"class": "StartStoryTask"},
             61: {"class": "EndStoryTask"}}
    tree = [1, 22]
    for k in range(1, 10):
        at = movie_at.get(k, k + 1)
        movie = {"class": "PlayMovieTask", "movie": "video/c3_v%d" % k}
        if k < 9:
            movie.update({"needClick": True, "subtitleId": "EP2_DAY30_DAY_END%d" % k, "subtitleDelay": delays[k - 1], "comment": notes[k - 1]})
        tasks[at] = movie
        tasks[12 + k] = {"class": "PlaySoundTask", "actor": "velissa", "sound": "sound/fmv_audio/c3/c3_a%d" % k}
        tree.append([at, 12 + k])
    tree.append(61)
    return Entry(23001, ["velissa"], tasks, tree)


SCENES = [
    ("level01", "scene_01", "Chapter 2, level 1, the gameplay scene: Diane in the new shop.", [level01_scene01()]),
    ("level02", "scene_01", "Chapter 2, level 2, scene 1 at home: the call to Murray.", [level02_scene01()]),
    ("level02", "scene_02", "Chapter 2, level 2, the gameplay scene: an empty frame; the story was told in scene 1.",
     [frame(21201, ["velissa", "helper_restocker", "helper_cleaner"], 1, 77)]),
    ("level02_bonus01", "scene_01", "Chapter 2, level 2 bonus, the gameplay scene: the heroine in her work outfit.",
     [outfit_frame(1, ["velissa"], name=None)]),
    ("level03", "scene_01", "Chapter 2, level 3, scene 1 at the movie set: Velissa in the chair, Kelly and her people.", [level03_scene01()]),
    ("level03", "scene_02", "Chapter 2, level 3, the gameplay scene: an empty frame; the story was told in scene 1.",
     [frame(21301, ["velissa", "kelly", "helper_restocker", "helper_cleaner"], 1, 45)]),
    ("level04", "scene_01", "Chapter 2, level 4, scene 1 at home: Murray calls back.", [level04_scene01()]),
    ("level04", "scene_02", "Chapter 2, level 4, the gameplay scene: an empty frame; the story was told in scene 1.",
     [frame(21401, ["velissa", "murray", "helper_restocker", "helper_cleaner"], 54, 68)]),
    ("level06", "scene_01", "Chapter 2, level 6, the gameplay scene: Kelly in the shop.", [level06_scene01()]),
    ("level07", "scene_01", "Chapter 2, level 7 (a tailor level): its frame hides Velissa and both helpers.",
     [tailor_frame(6920, ["velissa", "helper_restocker", "helper_cleaner"], ["velissa", "helper_restocker", "helper_cleaner"])]),
    ("level08", "scene_01", "Chapter 2, level 8, scene 1 on Hollywood Boulevard: Velissa and Kelly; the next day.", [level08_scene01()]),
    ("level08", "scene_02", "Chapter 2, level 8, the gameplay scene: an empty frame; the story was told in scene 1.",
     [frame(20601, ["velissa", "helper_restocker"], 1, 39)]),
    ("level09", "scene_01", "Chapter 2, level 9, scene 1 at the movie set: Kelly's dress.", [level09_scene01()]),
    ("level09", "scene_02", "Chapter 2, level 9, the gameplay scene: an empty frame; the story was told in scene 1.",
     [frame(20702, ["velissa", "helper_cleaner", "helper_restocker"], 1, 29)]),
    ("level10", "scene_01", "Chapter 2, level 10, the gameplay scene: Nina, Jason and Velissa's conscience.", [level10_scene01()]),
    ("level10_bonus01", "scene_01", "Chapter 2, level 10 bonus (the endless level): the work outfit before, the story bars after the run.",
     [outfit_frame(18070, ["velissa"]), Entry(37382, ["velissa"], {1: {"class": "StartStoryTask"}, 2: {"class": "EndStoryTask"}}, [1, 2],
                                              id="postShift")]),
    ("level11", "scene_01", "Chapter 2, level 11, scene 1 at home: the girls on the laptop.", [level11_scene01()]),
    ("level11", "scene_02", "Chapter 2, level 11, the gameplay scene: an empty frame; the story was told in scene 1.",
     [frame(21401, ["velissa", "murray", "helper_restocker"], 54, 68)]),
    ("level13", "scene_01", "Chapter 2, level 13, scene 1 at home: Murray's call.", [level13_scene01()]),
    ("level13", "scene_02", "Chapter 2, level 13, the gameplay scene: an empty frame; the story was told in scene 1.",
     [frame(21201, ["velissa"], 1, 77)]),
    ("level14", "scene_01", "Chapter 2, level 14, scene 1 at the movie set: the fitting of Kelly's dress.", [level14_scene01()]),
    ("level14_bonus01", "scene_01", "Chapter 2, level 14 bonus, the gameplay scene: the heroine in her work outfit.",
     [outfit_frame(13192, ["sewingmachine_broken"], indices=(2, 3, 5))]),
    ("level16", "scene_01", "Chapter 2, level 16, the gameplay scene: Diane's logo.", [level16_scene01()]),
    ("level19", "scene_01", "Chapter 2, level 19, scene 1 at home: Murray calls.", [level19_scene01()]),
    ("level19", "scene_02", "Chapter 2, level 19, the gameplay scene: an empty frame; the story was told in scene 1.",
     [frame(21401, ["velissa", "murray"], 54, 68)]),
    ("level20", "scene_01", "Chapter 2, level 20, scene 1 at the movie set: Kelly and Velissa quarrel.", [level20_scene01()]),
    ("level21", "scene_01", "Chapter 2, level 21, the gameplay scene: Diane, Nina and Jason.", [level21_scene01()]),
    ("level23", "scene_01", "Chapter 2, level 23, scene 1 at home: the evening call.", [level23_scene01()]),
    ("level24", "scene_01", "Chapter 2, level 24, the gameplay scene: the girls' plan.", [level24_scene01()]),
    ("level26", "scene_01", "Chapter 2, level 26, scene 1 at F Studio: Jason's studio.", [level26_scene01()]),
    ("level26", "scene_02", "Chapter 2, level 26, the gameplay scene: an empty frame; the story was told in scene 1.",
     [frame(22801, ["velissa", "virginia", "nina", "jenny", "kitty", "helper_cleaner", "deviltail", "angeldevilmoment", "jason"], 1, 62)]),
    ("level28", "scene_01", "Chapter 2, level 28, the gameplay scene: Velissa keeps something back.", [level28_scene01()]),
    ("level30", "scene_01", "Chapter 2, level 30, the gameplay scene: Kelly before the last shift.", [level30_scene01()]),
    ("level30", "scene_02", "Chapter 2, level 30, scene 2 at Tier 3, after the shift: the movies that close the chapter.", [level30_scene02()]),
]


def main():
    for folder, scene, title, entries in SCENES:
        print(write(CONTENT, folder, scene, title, entries, chapter="chapter02"))


if __name__ == "__main__":
    main()
