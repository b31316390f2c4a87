"""The scene modules of chapter 3 (levels 1 to 25), written to content/chapters/season02/chapter03.

Run from the repository root: python3 tools/storygen/chapter03.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from forms import CONTENT, Scene, frame, lines, tailor_frame  # noqa: E402
from tbl import Entry, pt, write  # noqa: E402

DOOR = (1950, 780)  # the flagship's door
SPOTS = {"diane": (1240, 860), "ruben": (1240, 860), "noemie": (1340, 860), "jamila": (1340, 860)}
O220, O250 = {"offset": pt(0, 220)}, {"offset": pt(0, 250)}


def enter(s, visitors):
    """The visitors come in by the door to where they talk to the heroine."""
    out = []
    for who in visitors:
        out += [s.place(who, *DOOR), s.show(who), s.walk(who, *SPOTS[who])]
    return out


def opening(s, k, visitors=(), start=None, given=(), levels=0):
    """The opening group: the story start (when given) and what else the figures give, beside k
    further steps: the visitors coming in, a nested run of the listeners' business reaching
    `levels` lists further down, and first poses."""
    fill = enter(s, visitors)
    if levels:
        fill.append(s.chain(levels + 2, levels))
    n = len(indices(fill))
    assert n <= k, (s.idx, n, k)
    fill += s.reactions(k - n)
    return ([start] if start else []) + list(given) + fill


def indices(tree):
    out = []
    for e in tree:
        out.extend(indices(e) if isinstance(e, list) else [e])
    return out


def close(s, k, visitors=(), extra=(), speaker=None):
    """k further steps that end the scene: the listeners' last reactions, the visitors walking out
    by the door, everyone back to the default animation, and the end of the story."""
    tail = [[s.default("velissa")] + [s.walk(v, *DOOR) for v in visitors], [s.hide(v) for v in visitors] + [s.wait(300)], s.end()]
    head = list(extra)
    fixed = len(indices(head)) + len(indices(tail))
    assert k >= fixed, (s.idx, k, fixed)
    return head + s.talk_steps(k - fixed) + tail


def dialog(s, talk):
    """The lines with a share of the further steps after each but the last: the last given line
    ends the part of the tree that the figures give."""
    out = []
    for who, tasks in talk[:-1]:
        out += tasks + [s.pad(who)]
    return out + talk[-1][1]


def more_lines(s, day_text, script):
    """Further lines the figures do not give, continuing the day's numbering: (number, speaker,
    emotion)."""
    out = []
    for n, who, mood in script:
        out += [s.anim(who, mood), s.say(who, day_text % n)]
    return out


def level01_scene01():
    """Day 31, the flagship's first day: Diane and Velissa."""
    moods = {"diane": ["curious_1", "excited_2"], "velissa": ["confused_1", "excited_1"]}
    s = Scene(33101, ["diane", "velissa", "angeldevilmoment", "deviltail", "helper_cleaner"], cut=17, moods=moods)
    start, n1 = s.start(), s.note("diane in the new flagship")
    talk = lines(s, "EP3_DAY31_DAY_START%d", [
        ("diane", "curious_1", False), ("velissa", "confused_1", False), ("diane", "happy_1", True), ("velissa", "talk_9", False),
        ("diane", "excited_2", False), ("diane", "talk_2", False), ("velissa", "excited_1", False)])
    s.b.tasks[talk[5][1][-1]]["tipX"] = -0.8
    n2 = s.note("diane's plans")
    talk[4] = (talk[4][0], [n2] + talk[4][1])
    s.given_done()
    tree = [opening(s, 25, ["diane"], start=start, levels=3), n1] + dialog(s, talk) + close(s, 63, ["diane"])
    return s.entry(tree, total=115, depth=5)


def level02_scene01():
    """Day 32: Ruben comes to the shop for the first time."""
    moods = {"ruben": ["unsure", "neutral"], "velissa": ["surprised", "happy"]}
    s = Scene(33201, ["ruben", "velissa", "helper_cleaner"], cut=16, moods=moods)
    start, note = s.start(), s.note("ruben at the door")
    talk = lines(s, "EP3_DAY32_DAY_START%d", [
        ("ruben", "unsure", False), ("velissa", "surprised", False), ("ruben", "neutral", False), ("velissa", "happy", False),
        ("ruben", "friendly", False), ("velissa", "impressed", False), ("ruben", "friendly", False)],
        balloon={"ruben": O250, "velissa": O220})
    s.given_done()
    before = enter(s, ["ruben"]) + s.steps(9) + [[s.react("velissa"), s.wait(300)]]
    after_start = s.steps(8, "velissa")
    tree = before + [start] + after_start + [note] + dialog(s, talk) + close(s, 33, ["ruben"])
    return s.entry(tree, total=75, depth=2)


def level03_scene01():
    """Day 33: the interview. Velissa and Ruben in front of the dimmed shop, then everything back
    as it was under a black cover."""
    s = Scene(33301, ["velissa", "ruben", "helper_cleaner"], first=2)
    prepare = []
    for who in ("ruben", "velissa"):
        prepare += [s.set(who, "alpha=0"), s.set(who, "floor=2001"), s.set(who, "shadowVisible=false")]
    prepare += [s.set("velissa", "scale=0.85"), s.set("ruben", "scale=0.85")]
    prepare += [s.t("SetAppearanceTask", actor=who, appearanceId="appearance", appearanceValue="simple", required=True) for who in ("velissa", "ruben")]
    prepare.append(s.anim("velissa", "neutral"))
    camera = s.t("CameraTask", position=pt(1024, 768), scale=0.8)
    up = [s.place("black_overlay", 1024, 768), s.show("black_overlay"), s.fade("black_overlay", 1, 0, 200)]
    begin = [s.start(), s.sound("sound/gameplay/intro_start"), s.t("StoryBannerTask", duration=3500)]
    dim = [s.fade("black_overlay", 0, 0.5, 1000), s.wait(1000)]
    slots = [s.t("SlideTask", actor="velissa", slotId="3", slideDurationMs=0, startOffset=pt(0, -160), endOffset=pt(0, -160)),
             s.t("SlideTask", actor="ruben", slotId="2", slideDurationMs=0, startOffset=pt(0, -160), endOffset=pt(0, -160))]
    fade_in = [s.fade("ruben", 0, 1, 500, "alpha"), s.fade("velissa", 0, 1, 500, "alpha")]
    t = "EP3_DAY33_DAY_START%d"
    v, r = O220, O250
    talk = [s.note("the interview"), s.anim("velissa", "neutral"), s.sound("sound/plumo6/velissa_thinking"), s.say("velissa", t % 1, **v),
            s.anim("ruben", "surprised"), s.sound("sound/plumo6/male1_sigh_v2"), s.say("ruben", t % 2, **r),
            s.anim("ruben", "proud"), s.anim("velissa", "happy"), s.say("velissa", t % 3, **v),
            s.anim("ruben", "neutral"), s.anim("velissa", "amused"), s.say("velissa", t % 4, **v),
            s.anim("velissa", "jokingly"), s.sound("sound/plumo6/velissa_happy_talk_v3"), s.say("velissa", t % 5, **v),
            s.sound("sound/plumo6/velissa_laugh_v2"), s.anim("ruben", "idle"), s.anim("velissa", "laughing"), s.wait(1000),
            s.note("the interview is over")]
    cover = [s.place("black_overlay_simple", 1024, 768), s.show("black_overlay_simple"), s.fade("black_overlay_simple", 0, 1, 1000),
             s.wait(500), s.hide("black_overlay")]
    restore = [s.set("velissa", "floor=-10"), s.set("velissa", "scale=1"), s.set("ruben", "floor=-10"), s.set("ruben", "scale=1"),
               s.set("velissa", "shadowVisible=true"), s.set("ruben", "shadowVisible=true"),
               s.t("CameraTask", position=pt(1024, 768), scale=1),
               s.t("RemoveAppearanceTask", actor="velissa", appearanceId="appearance"),
               s.t("RemoveAppearanceTask", actor="ruben", appearanceId="appearance"),
               s.place("ruben", 2420, 1149), s.place("velissa", 555, 1221), s.default("velissa")]
    uncover = [s.fade("black_overlay_simple", 1, 0, 1000), s.end()]
    tree = prepare + [camera] + up + begin + dim + slots + [fade_in] + talk + cover + restore + uncover
    return s.entry(tree, total=64, depth=2)


def home_call(s, k_open, k_after, talk, start=None, note=None, levels=3, extra_after=()):
    """A call at home: the opening group of further steps (the callers' first poses, the story
    start among them unless it is given), the lines with a few steps between them, and the end."""
    fill_start = start is None
    if fill_start:
        start = s.start()
    group = [start] + [s.chain(levels + 2, levels)]
    group += s.reactions(k_open - (1 if fill_start else 0) - (levels + 2))
    return [group] + ([note] if note else []) + dialog(s, talk) + close(s, k_after, extra=extra_after)


def level04_scene01():
    """Day 34 at home: Kitty on the laptop with news."""
    moods = {"kitty": ["laptop_neutral", "laptop_worried"], "velissa": ["laptop_confused", "laptop_surprised"]}
    s = Scene(33401, ["kitty", "velissa", "deviltail", "angeldevilmoment"], first=2, cut=17, highest=129, moods=moods)
    note = s.note("kitty calls")
    talk = lines(s, "EP3_DAY34_DAY_START%d", [
        ("kitty", "laptop_neutral", False), ("velissa", "laptop_surprised", False), ("kitty", "laptop_worried", False),
        ("velissa", "laptop_confused", False), ("kitty", "laptop_surprised", False), ("velissa", "laptop_surprised", False),
        ("kitty", "laptop_neutral", False)])
    talk.append(("velissa", [s.anim("velissa", "laptop_confused")]))
    s.given_done()
    tree = home_call(s, 43, 55, talk, note=note)
    return s.entry(tree, total=118, depth=5)


def level07_scene01():
    """Day 35: Noémie walks up to Velissa at the counter."""
    moods = {"noemie": ["listen_1", "compassion_1"], "velissa": ["happy_1"]}
    s = Scene(33501, ["velissa", "noemie", "helper_cleaner"], cut=11, highest=116, moods=moods)
    start = s.start()
    n1 = s.note("noemie comes in")
    walk = s.walk("noemie", 1525, 684, ignoreBlocking=True)
    t = "EP3_DAY35_DAY_START%d"
    a1 = s.anim("velissa", "happy_1", flip=True, cycles=None)
    l1 = s.say("velissa", t % 1)
    a2 = s.anim("noemie", "listen_1", flip=True)
    l2 = s.say("noemie", t % 2)
    a3 = s.anim("noemie", "compassion_1")
    l3 = s.say("noemie", t % 3, tipSide="left", customTip="images/balloon/default/balloon_pointer_left", offset=pt(56, 88), labelWidth=450)
    l4 = s.say("velissa", t % 4, tipSide="right", customTip="images/balloon/default/balloon_pointer_right", offset=pt(-122, 64))
    n2 = s.note("velissa thanks her")
    s.given_done()
    s.day = {"text": t, "next": 5, "speakers": ["noemie", "velissa"], "balloon": {}}
    before = [s.place("noemie", *DOOR), s.show("noemie")]
    after_start = s.steps(9)
    pair = [[n1] + s.steps(5), s.steps(6, "velissa") + [walk]]
    talk = [("velissa", [a1, l1]), ("noemie", [a2, l2]), ("noemie", [a3, l3]), ("velissa", [n2, l4])]
    tree = before + [start] + after_start + [pair] + dialog(s, talk) + close(s, 66, ["noemie"])
    return s.entry(tree, total=110, depth=3)


def level08_scene01():
    """Day 36 at home: Kitty, Jenny and Virginia on the laptop; Jenny is sad."""
    moods = {"kitty": ["laptop_neutral"], "velissa": ["laptop_happy", "laptop_sad"], "jenny": ["laptop_sad", "laptop_annoyed"],
             "virginia": ["laptop_neutral"]}
    s = Scene(33701, ["kitty", "velissa", "jenny", "virginia", "helper_cleaner"], first=2, cut=18, highest=153, moods=moods)
    t = "EP3_DAY36_DAY_START%d"
    early = lines(s, t, [
        ("kitty", "laptop_neutral", False), ("velissa", "laptop_happy", False), ("jenny", "laptop_sad", False),
        ("velissa", "laptop_sad", False), ("jenny", "laptop_annoyed", False), ("jenny", "laptop_sad_talk", False)])
    s.b.tasks[early[3][1][-1]]["labelWidth"] = 450
    late14 = [s.anim("jenny", "laptop_sad"), s.anim("kitty", "laptop_neutral"), s.say("kitty", t % 14)]
    late16 = [s.anim("velissa", "laptop_happy"), s.say("velissa", t % 16, labelWidth=450)]
    s.given_done()
    middle = more_lines(s, t, [(7, "virginia", "laptop_neutral"), (8, "velissa", "laptop_sad"), (9, "jenny", "laptop_sad_talk"),
                               (10, "kitty", "laptop_neutral"), (11, "velissa", "laptop_happy"), (12, "virginia", "laptop_neutral"),
                               (13, "jenny", "laptop_annoyed")])
    fifteen = more_lines(s, t, [(15, "jenny", "laptop_sad")])
    talk = early + [("kitty", middle + [s.pad("kitty")] + late14), ("jenny", fifteen), ("velissa", late16)]
    group = [s.start(), s.chain(5, 3)] + s.reactions(57 - 1 - 5)
    tree = [group] + dialog(s, talk) + [[s.default("velissa"), s.default("jenny")], s.wait(300), s.wait(200), s.end()]
    return s.entry(tree, total=105, depth=5)


def level09_scene01():
    """Day 37: Ruben comes by tired; Velissa tells him about her plans."""
    moods = {"ruben": ["tired_1"], "velissa": ["happy_1", "talk_3"]}
    s = Scene(33701, ["ruben", "velissa", "murray", "helper_cleaner"], cut=15, moods=moods)
    start, n1 = s.start(), s.note("ruben after a long night")
    a1, l1 = s.anim("ruben", "tired_1"), s.say("ruben", "EP3_DAY37_DAY_START1")
    n2 = s.note("velissa cheers him up")
    a2, l2 = s.anim("velissa", "happy_1", flip=True), s.say("velissa", "EP3_DAY37_DAY_START2")
    l3 = s.say("ruben", "EP3_DAY37_DAY_START3", labelWidth=450)
    n3 = s.note("her idea")
    a4, l4 = s.anim("velissa", "talk_3", flip=True), s.say("velissa", "EP3_DAY37_DAY_START4")
    n4 = s.note("ruben listens")
    off = s.off("PlayAnimationTask", actor="ruben", animation="idlestory_1", duration=2000, flipHorizontal=True)
    a5, l5 = s.anim("velissa", "thinkstory", flip=True), s.say("velissa", "EP3_DAY37_DAY_START5")
    s.given_done()
    s.day = {"text": "EP3_DAY37_DAY_START%d", "next": 6, "speakers": ["ruben", "velissa"], "balloon": {}}
    group = [start, enter(s, ["ruben"]) + [s.steps(3, pause=300)] + s.reactions(3)]
    then = s.steps(3)
    talk = [("ruben", [n1, a1, l1]), ("velissa", [n2, a2, l2]), ("ruben", [l3]), ("velissa", [n3, a4, l4]), ("velissa", [n4, off, a5, l5])]
    tree = [group] + then + dialog(s, talk) + close(s, 51, ["ruben"])
    return s.entry(tree, total=101, depth=4)


def level11_scene01():
    """Day 38 at home: Murray and Velissa in one room; he apologises."""
    moods = {"murray": ["neutral", "worried"], "velissa": ["annoyed", "sad"]}
    s = Scene(33801, ["murray", "velissa"], first=2, cut=18, highest=72, moods=moods)
    note = s.note("murray comes home late")
    talk = lines(s, "EP3_DAY38_DAY_START%d", [
        ("murray", "neutral", False), ("velissa", "annoyed", False), ("murray", "apologetic", False), ("velissa", "sad", False),
        ("murray", "apologetic_2", False), ("velissa", "annoyed", False), ("murray", "worried", False), ("velissa", "sexy", False)])
    s.b.tasks[talk[4][1][-1]]["labelWidth"] = 450
    s.given_done()
    tree = home_call(s, 31, 17, talk, note=note)
    return s.entry(tree, total=71, depth=5)


def level13_scene01():
    """Day 39 in the shop before opening: Diane worries about Velissa, who is tired; she will
    dream of the award."""
    moods = {"diane": ["happy", "worried"], "velissa": ["worried", "sad"]}
    s = Scene(33901, ["diane", "velissa", "helper_cleaner"], cut=16, highest=81, moods=moods)
    start, note = s.start(), s.note("diane sees velissa is worn out")
    talk = lines(s, "EP3_DAY39_DAY_START%d", [
        ("diane", "happy", False), ("velissa", "worried", False), ("diane", "happy_2", False), ("velissa", "worried_2", False),
        ("diane", "laughing", False), ("velissa", "sad", False), ("diane", "worried", False)],
        balloon={"diane": O220, "velissa": O220})
    s.given_done()
    rest = more_lines(s, "EP3_DAY39_DAY_START%d", [(8, "velissa", "worried"), (9, "diane", "worried"), (10, "velissa", "sad")])
    s.b.tasks[rest[1]]["offset"] = pt(0, 220)
    s.b.tasks[rest[3]]["offset"] = pt(0, 220)
    s.b.tasks[rest[5]]["offset"] = pt(0, 220)
    s.day = None  # the day goes on in the dream, with line 11
    tree = [opening(s, 30, ["diane"], start=start, levels=3), note] + dialog(s, talk) + close(s, 17, ["diane"], extra=rest)
    return s.entry(tree, total=67, depth=5)


def level13_scene02():
    """The award dream on Hollywood Boulevard, under the white that ends the scene before."""
    s = Scene(30902, ["velissa", "kitty", "virginia", "jenny", "murray", "reporter", "customer07"], absent=list(range(51, 60)) + [62], highest=67)
    first = [s.place("white_overlay", 1050, 650), s.t("CameraTask", position=pt(1050, 650), scale=0.7, ease="easeInOut"),
             s.show("white_overlay"), s.anim("velissa", "hold_star_award_excited"), s.start()]
    press = [(1, 422, 643), (2, 571, 651), (3, 508, 565), (4, 677, 550), (5, 729, 639), (6, 865, 642)]
    crowd = [s.place("photographer%d" % n, x, y) for n, x, y in press]
    crowd += [s.place("customer07", 968, 576), s.anim("customer07", "laugh_r1", cycles=0)]
    crowd += [s.place("photographer%d" % n, x, y) for n, x, y in [(8, 1205, 557), (9, 1082, 616), (10, 1238, 626)]]
    crowd += [s.set("photographer%d" % n, "flipHorizontal = false") for n in (1, 2, 5, 6, 9, 10)]
    friends = []
    for who, x, y in [("jenny", 110, 697), ("kitty", -16, 747), ("virginia", 103, 848), ("murray", 250, 781)]:
        friends += [s.place(who, x, y), s.anim(who, "annoyed_1", flip=True, cycles=None)]
    stage = [s.place("reporter", 739, 772), s.place("velissa", 1402, 800), s.fade("white_overlay", 1, 0, 1000)]

    def photo():
        return [s.anim("reporter", "takephoto_r1", cycles=None, frame_time=None), s.sound("sound/plumo5/photo", actor="reporter"), s.place("flash_atlas", 787, 518),
                s.wait(150), s.t("VisibleTask", actor="flash_atlas", visible=True, duration=-1), s.anim("flash_atlas", "flash_atlas", cycles=None, frame_time=None),
                s.hide("flash_atlas")]

    shot1 = photo()
    speech = [s.sound("sound/plumo6/velissa_happy_talk_v2", actor="reporter"), s.say("velissa", "EP3_DAY39_DAY_START11")]
    shot2 = photo()
    pan = [s.wait(500), s.anim("velissa", "hold_star_award_neutral"),
           s.t("CameraTask", position=pt(550, 650), scale=0.7, duration=3000, ease="easeInOut"), s.wait(750)]
    white = [s.place("white_overlay", 550, 650), s.fade("white_overlay", 0, 1, 1000), s.off("SetSceneTransitionTask", transitionId="noTransition"),
             s.end()]
    tree = first + [crowd, friends] + stage + shot1 + speech + shot2 + pan + white
    return s.entry(tree, total=57, depth=2)


def level13_scene03():
    """The wake-up: Velissa wakes in the shop as the white clears."""
    tasks = {1: {"class": "PlayAnimationTask", "actor": "velissa", "animation": "dream_1"},
             2: {"class": "PlaySoundTask", "actor": "velissa", "sound": "sound/plumo4/story/snapback_to_reality"},
             3: {"class": "VisibleTask", "actor": "white_overlay", "visible": True},
             4: {"class": "PositionTask", "actor": "white_overlay", "position": pt(1024, 768)},
             5: {"class": "InterpolateTask", "actor": "white_overlay", "startValue": 1, "endValue": 0, "duration": 200},
             32: {"class": "StartStoryTask"},
             76: {"class": "PlayAnimationTask", "actor": "velissa", "animation": "wakeup"},
             77: {"class": "PlayDefaultAnimationTask", "actor": "velissa"},
             78: {"class": "EndStoryTask"}}
    return Entry(33901, ["diane", "velissa", "helper_cleaner"], tasks, [[1, 2, 3, 4, 5], 32, 76, 77, 78])


def level14_scene01():
    """Day 40: Jamila looks the shop over; Ruben whispers a warning."""
    moods = {"jamila": ["talk_2", "happy_1"], "velissa": ["worried_1"], "ruben": ["whisper", "idlestory_1"]}
    s = Scene(34001, ["velissa", "jamila", "ruben", "helper_cleaner"], cut=16, highest=86, moods=moods)
    start, n1 = s.start(), s.note("jamila's visit")
    t = "EP3_DAY40_DAY_START%d"
    talk = [("jamila", [n1, s.anim("jamila", "lookupdown", cycles=2, frame_time=500), s.say("jamila", t % 1)]),
            ("velissa", [s.anim("velissa", "worried_1", flip=True), s.say("velissa", t % 2)]),
            ("jamila", [s.anim("jamila", "happy_1", flip=True), s.say("jamila", t % 3, labelWidth=450)])]
    n2 = s.note("ruben takes velissa aside")
    talk.append(("ruben", [n2, s.anim("ruben", "whisper"), s.say("ruben", t % 4, labelWidth=350), s.anim("ruben", "idlestory_1", flip=True)]))
    n3 = s.note("jamila again")
    talk.append(("jamila", [n3, s.anim("jamila", "talk_2"), s.say("jamila", t % 5)]))
    talk.append(("velissa", [s.say("velissa", t % 6)]))
    s.given_done()
    s.day = {"text": t, "next": 7, "speakers": ["jamila", "velissa"], "balloon": {}}
    group = [start] + enter(s, ["jamila", "ruben"]) + [s.chain(3, 1)]
    then = s.steps(5)
    tree = [group] + then + dialog(s, talk) + close(s, 45, ["jamila", "ruben"])
    return s.entry(tree, total=85, depth=3)


def shop_scene(s, start, note, talk, visitors, k_open, k_after, total, depth):
    levels = depth - 2
    tree = [opening(s, k_open, visitors, start=start, levels=levels), note] + dialog(s, talk)
    tree += close(s, k_after, visitors)
    return s.entry(tree, total=total, depth=depth)


def level16_scene01():
    """Day 41: Ruben, uninterested, while Velissa is full of the shop."""
    moods = {"velissa": ["excited", "happy"], "ruben": ["uninterested", "uninterested_2"]}
    s = Scene(34101, ["velissa", "ruben", "helper_cleaner"], cut=16, highest=89, moods=moods)
    start, note = s.start(), s.note("ruben is elsewhere in his head")
    talk = lines(s, "EP3_DAY41_DAY_START%d", [
        ("velissa", "excited", False), ("ruben", "uninterested", False), ("velissa", "happy", False), ("ruben", "uninterested_2", False),
        ("velissa", "annoyed", False), ("ruben", "uninterested", False), ("velissa", "thinking", False)],
        balloon={"velissa": O220, "ruben": O250})
    s.given_done()
    return shop_scene(s, start, note, talk, ["ruben"], 30, 39, 88, 5)


def level17_scene01():
    """Day 42: a message on the phone, and the angel and devil of Velissa's conscience."""
    moods = {"velissa": ["phone_look_excited"], "angel": ["proud", "surprisedbad"], "devil": ["devilish"]}
    s = Scene(34201, ["velissa", "angeldevilmoment", "deviltail", "helper_cleaner"], cut=16, highest=119, moods=moods)
    start, look = s.start(), s.anim("velissa", "phone_look_excited")
    t = "EP3_DAY42_DAY_START%d"
    n1 = s.note("the message")
    l1 = s.say("velissa", t % 1, **O220)
    n2 = s.note("the devil speaks up")
    l2 = [s.anim("devil", "devilish"), s.say("devil", t % 2, style="devil")]
    l3 = [s.anim("angel", "proud", flip=True), s.say("angel", t % 3, style="angel")]
    l4 = [s.anim("devil", "laugh", cycles=2), s.say("devil", t % 4, style="devil")]
    n3 = s.note("the angel is shocked")
    l5 = [s.anim("angel", "surprisedbad"), s.say("angel", t % 5, style="angel")]
    l6 = [s.anim("velissa", "phone_look_excited"), s.say("velissa", t % 6, **O220)]
    s.given_done()
    s.day = {"text": t, "next": 7, "speakers": ["velissa"], "balloon": {"velissa": O220}}
    conscience = ["angeldevilmoment", "deviltail", "angel", "devil"]
    group = [start, look] + [s.show(c) for c in conscience] + [s.chain(5, 3)] + s.reactions(23 - 4 - 5)
    talk = [("velissa", [n1, l1]), ("devil", [n2] + l2), ("angel", l3), ("devil", l4), ("angel", [n3] + l5), ("velissa", l6)]
    after = [[s.hide(c) for c in conscience]]
    tree = [group] + dialog(s, talk) + close(s, 41, extra=after)
    return s.entry(tree, total=110, depth=5)


def level17_bonus():
    tasks = {1: {"class": "StartStoryTask"}, 2: {"class": "EndStoryTask"},
             4: {"class": "PositionTask", "actor": "c1-4", "position": pt(1001, 1233), "taskEnabled": False},
             5: {"class": "SetTask", "actor": "c1-4", "values": "workPos = {x=1001, y=1347}", "taskEnabled": False},
             6: {"class": "PositionTask", "actor": "c1-3", "position": pt(820, 1233), "taskEnabled": False},
             7: {"class": "SetTask", "actor": "c1-3", "values": "workPos = {x=820, y=1347}", "taskEnabled": False}}
    return Entry(1, ["velissa"], tasks, [[4, 5, 6, 7], 1, 2], name=None)


def level19_scene01():
    """Day 43: Diane, serious, with news of the business."""
    moods = {"diane": ["neutral", "serious"], "velissa": ["happy", "thinking"]}
    s = Scene(34301, ["diane", "velissa", "helper_cleaner"], cut=16, moods=moods)
    start, note = s.start(), s.note("diane has the figures")
    talk = lines(s, "EP3_DAY43_DAY_START%d", [
        ("diane", "neutral", False), ("velissa", "happy", False), ("diane", "serious", False), ("velissa", "surprised", False),
        ("diane", "neutral", False), ("velissa", "thinking", False), ("diane", "serious", False)],
        balloon={"diane": O220, "velissa": O220})
    s.given_done()
    return shop_scene(s, start, note, talk, ["diane"], 30, 26, 76, 5)


def level21_scene01():
    """Day 44 at home: Kitty, Virginia and Jenny on the laptop."""
    moods = {"kitty": ["laptop_neutral"], "velissa": ["laptop_worried", "laptop_excited"], "virginia": ["laptop_thinking"],
             "jenny": ["laptop_surprised", "laptop_laughing"]}
    s = Scene(34401, ["kitty", "velissa", "virginia", "jenny"], cut=18, highest=105, moods=moods)
    start, note = s.start(), s.note("the friends call")
    talk = lines(s, "EP3_DAY44_DAY_START%d", [
        ("kitty", "laptop_neutral", False), ("velissa", "laptop_worried", False), ("virginia", "laptop_thinking", False),
        ("jenny", "laptop_surprised", False), ("velissa", "laptop_excited", False), ("virginia", "serious", True),
        ("jenny", "laptop_laughing", False), ("velissa", "laptop_excited", False)])
    s.given_done()
    tree = home_call(s, 55, 25, talk, start=start, note=note)
    return s.entry(tree, total=104, depth=5)


def level22_scene01():
    """Day 45: Jamila helps out; each emotion is played as its line is said."""
    moods = {"velissa": ["talk_1", "worried_1"], "jamila": ["talk_1", "talk_2"]}
    s = Scene(34501, ["velissa", "jamila", "helper_cleaner"], cut=17, moods=moods)
    start, n1 = s.start(), s.note("jamila is back")
    t = "EP3_DAY45_DAY_START%d"
    pairs = []
    for n, (who, mood, flip) in enumerate([("jamila", "talk_1", False), ("velissa", "talk_1", True), ("jamila", "talk_2", False),
                                           ("velissa", "worried_1", True), ("jamila", "helpful_1", True), ("velissa", "thinkstory", True)], 1):
        pairs.append((who, [[s.anim(who, mood, flip=flip), s.say(who, t % n)]]))
    n2 = s.note("velissa worries")
    pairs[3] = (pairs[3][0], [n2] + pairs[3][1])
    n3 = s.note("jamila's offer")
    pairs[4] = (pairs[4][0], [n3] + pairs[4][1])
    single = [s.anim("jamila", "helpful_1", flip=True)]
    s.given_done()
    s.day = {"text": t, "next": 7, "speakers": ["jamila", "velissa"], "balloon": {}}
    group = [start] + enter(s, ["jamila"]) + [s.chain(2, 1)] + s.reactions(11 - 3 - 2)
    then = s.steps(2)
    tree = [group] + then + [n1] + dialog(s, pairs + [("jamila", [[single]])]) + close(s, 34, ["jamila"])
    return s.entry(tree, total=71, depth=3)


def level24_scene01():
    """Day 46: Diane and Velissa laugh over the week, Ruben about."""
    moods = {"velissa": ["laughing", "happy"], "diane": ["happy", "neutral"]}
    s = Scene(34601, ["velissa", "diane", "ruben", "helper_cleaner"], first=2, cut=17, highest=113, moods=moods)
    greet = s.anim("diane", "happy")
    n1 = s.note("a good week")
    t = "EP3_DAY46_DAY_START%d"
    talk = [("diane", [n1, s.say("diane", t % 1, **O220)]), ("diane", [s.say("diane", t % 2, **O220)]),
            ("velissa", [s.anim("velissa", "laughing"), s.say("velissa", t % 3, **O220)]),
            ("diane", [s.anim("diane", "neutral"), s.say("diane", t % 4, **O220)]),
            ("velissa", [s.anim("velissa", "happy"), s.say("velissa", t % 5, **O220)]), ("velissa", [s.say("velissa", t % 6, **O220)])]
    n2 = s.note("diane's worry")
    talk.append(("diane", [n2, s.anim("diane", "neutral_2"), s.say("diane", t % 7, **O220)]))
    talk.append(("velissa", [s.anim("velissa", "annoyed"), s.say("velissa", t % 8, **O220)]))
    s.given_done()
    s.day = {"text": t, "next": 9, "speakers": ["diane", "velissa"], "balloon": {"diane": O220, "velissa": O220}}
    group = [s.start(), greet] + enter(s, ["diane"]) + [s.chain(5, 3)] + s.reactions(39 - 1 - 3 - 5)
    tree = [group] + dialog(s, talk) + close(s, 51, ["diane"])
    return s.entry(tree, total=111, depth=5)


def level25_scene01():
    """Day 47 at home: Murray, annoyed, on the laptop; Velissa makes up."""
    moods = {"murray": ["laptop_annoyed", "laptop_serious"], "velissa": ["laptop_apologetic", "laptop_breezy"]}
    s = Scene(34701, ["murray", "velissa"], first=2, cut=18, highest=75, moods=moods)
    note = s.note("murray is cross")
    talk = lines(s, "EP3_DAY47_DAY_START%d", [
        ("murray", "laptop_annoyed", False), ("velissa", "laptop_apologetic", False), ("murray", "laptop_sad", False),
        ("velissa", "laptop_breezy", False), ("murray", "laptop_happy_2", False), ("velissa", "laptop_sexy", False),
        ("murray", "laptop_serious", False), ("velissa", "laptop_sad", False)])
    s.given_done()
    tree = home_call(s, 38, 14, talk, note=note)
    return s.entry(tree, total=73, depth=5)


SCENES = [
    ("level01", "scene_01", "Chapter 3, level 1, the gameplay scene: Diane in the new flagship.", [level01_scene01()]),
    ("level02", "scene_01", "Chapter 3, level 2, the gameplay scene: Ruben comes to the shop.", [level02_scene01()]),
    ("level03", "scene_01", "Chapter 3, level 3, the gameplay scene: the interview with Ruben.", [level03_scene01()]),
    ("level04", "scene_01", "Chapter 3, level 4, scene 1 at home: Kitty on the laptop.", [level04_scene01()]),
    ("level04", "scene_02", "Chapter 3, level 4, the gameplay scene: an empty frame; the story was told in scene 1.",
     [frame(30402, ["josh", "kitty", "velissa", "virginia", "jenny", "helper_cleaner", " " * 13], 1, 42)]),
    ("level06", "scene_01", "Chapter 3, level 6 (a tailor level): its frame hides Velissa and the cleaner.",
     [tailor_frame(13192, ["velissa", "helper_cleaner"], ["velissa", "helper_cleaner"])]),
    ("level07", "scene_01", "Chapter 3, level 7, the gameplay scene: Noemie at the counter.", [level07_scene01()]),
    ("level08", "scene_01", "Chapter 3, level 8, scene 1 at home: the friends on the laptop.", [level08_scene01()]),
    ("level08", "scene_02", "Chapter 3, level 8, the gameplay scene: an empty frame; the story was told in scene 1.",
     [frame(30302, ["deviltail", "velissa", "angeldevilmoment"], 1, 28)]),
    ("level09", "scene_01", "Chapter 3, level 9, the gameplay scene: Ruben, tired.", [level09_scene01()]),
    ("level11", "scene_01", "Chapter 3, level 11, scene 1 at home: Murray apologises.", [level11_scene01()]),
    ("level11", "scene_02", "Chapter 3, level 11, the gameplay scene: an empty frame; the story was told in scene 1.",
     [frame(30802, ["velissa", "helper_cleaner", "cup1", "cup2"], 1, 22)]),
    ("level13", "scene_01", "Chapter 3, level 13, scene 1 in the shop: Diane and a tired Velissa.", [level13_scene01()]),
    ("level13", "scene_02", "Chapter 3, level 13, scene 2 on Hollywood Boulevard: the award dream.", [level13_scene02()]),
    ("level13", "scene_03", "Chapter 3, level 13, the gameplay scene: the wake-up.", [level13_scene03()]),
    ("level14", "scene_01", "Chapter 3, level 14, the gameplay scene: Jamila and Ruben.", [level14_scene01()]),
    ("level16", "scene_01", "Chapter 3, level 16, the gameplay scene: Ruben, uninterested.", [level16_scene01()]),
    ("level17", "scene_01", "Chapter 3, level 17, the gameplay scene: the message and Velissa's conscience.", [level17_scene01()]),
    ("level17_bonus01", "scene_01", "Chapter 3, level 17 bonus, the gameplay scene: an empty frame after switched-off staging.",
     [level17_bonus()]),
    ("level19", "scene_01", "Chapter 3, level 19, the gameplay scene: Diane's figures.", [level19_scene01()]),
    ("level21", "scene_01", "Chapter 3, level 21, scene 1 at home: the friends on the laptop.", [level21_scene01()]),
    ("level21", "scene_02", "Chapter 3, level 21, the gameplay scene: an empty frame; the story was told in scene 1.",
     [frame(10302, ["velissa"], 1, 43)]),
    ("level22", "scene_01", "Chapter 3, level 22, the gameplay scene: Jamila helps out.", [level22_scene01()]),
    ("level24", "scene_01", "Chapter 3, level 24, the gameplay scene: Diane and Velissa.", [level24_scene01()]),
    ("level25", "scene_01", "Chapter 3, level 25, scene 1 at home: Murray on the laptop.", [level25_scene01()]),
    ("level25", "scene_02", "Chapter 3, level 25, the gameplay scene: an empty frame; the story was told in scene 1.",
     [frame(31002, ["velissa"], 1, 34)]),
]


def main():
    for folder, scene, title, entries in SCENES:
        print(write(CONTENT, folder, scene, title, entries, chapter="chapter03"))


if __name__ == "__main__":
    main()
