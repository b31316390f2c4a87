"""The event sequences of chapter 3's shifts: the `gameplay_animations` modules of levels 1, 4,
4 bonus, 7, 9, 11, 12, 13, 14, 16, 20, 21, 24 and 25, written to
content/chapters/season02/chapter03.

Run from the repository root: python3 tools/storygen/chapter03Events.py [CONTENT_DIR]

The entries are written as the figures give them: ids, idx keys, casts, tasks and trees. The list
indices are labels only; each entry numbers its tasks from 2 in tree order.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tbl import Builder, Entry, pt  # noqa: E402

CONTENT = os.path.join(os.path.dirname(__file__), "..", "..", "content")

LEFT_TIP = "images/balloon/default/balloon_pointer_left"
RIGHT_TIP = "images/balloon/default/balloon_pointer_right"
GRAB = "sound/gameplay/products/grab_heavy"
VIBRATE = "sound/plumo4/story/phone_vibrate_01"


class EventEntry(Entry):
    """An entry of a gameplay module; `unskippable` writes `allowAutoSkip` and `animSkippable` false."""

    def __init__(self, b, idx, id, actors, tree, stored_actors=False, unskippable=False):
        super().__init__(idx, actors, b.tasks, tree, id=id, stored_actors=stored_actors)
        self.unskippable = unskippable

    def lines(self):
        out = super().lines()
        if self.unskippable:
            e = "animationsDesc[%d]" % self.idx
            out[2:2] = ["%s.allowAutoSkip = false" % e, "%s.animSkippable = false" % e]
        return out


class Tasks(Builder):
    """The task kinds the event sequences are made of."""

    def __init__(self):
        super().__init__(first=2)

    def walk(self, actor, x, y, animation=None):
        keys = {"actor": actor, "target": pt(x, y)}
        if animation:
            keys["animation"] = animation
        keys["playDefaultOnFinish"] = True
        return self.task("WalkToTask", **keys)

    def place(self, actor, x, y, enabled=True):
        keys = {"actor": actor, "position": pt(x, y)}
        return self.task("PositionTask", **keys) if enabled else self.off("PositionTask", **keys)

    def anim(self, actor, animation, cycles=None, mirrored=False, duration=None, frame=None):
        keys = {"actor": actor, "animation": animation}
        if cycles is not None:
            keys["cycles"] = cycles
        if frame is not None:
            keys["frameTime"] = frame
        if duration is not None:
            keys["duration"] = duration
        if mirrored:
            keys["flipHorizontal"] = True
        return self.task("PlayAnimationTask", **keys)

    def bar(self, actor, ms, passed, failed=None, fail_step=False):
        keys = {"actor": actor, "attentionBarTime": ms, "showGreenRect": True, "onPassedAnimation": passed}
        if failed:
            keys["onFailedAnimation"] = failed
        if fail_step:
            keys["failAttentionBarTimeTaskFailStep"] = True
        return self.task("AttentionBarTask", **keys)

    def balloon(self, actor, text, duration, lines=None, tip=None, pointer=None, offset=None, style=None):
        keys = {"actor": actor, "textId": text, "needsClick": False, "duration": duration}
        if lines is not None:
            keys["maxLineCount"] = lines
        if tip:
            keys["tipSide"] = tip
        if pointer:
            keys["customTip"] = pointer
        if offset:
            keys["offset"] = pt(*offset)
        if style:
            keys["style"] = style
        return self.task("MessageTask", **keys)

    def sound(self, actor, sound):
        return self.task("PlaySoundTask", actor=actor, sound=sound)

    def show(self, actor):
        return self.task("VisibleTask", actor=actor, visible=True)

    def hide(self, actor):
        return self.task("VisibleTask", actor=actor, visible=False)

    def unset(self, actor):
        """A visibility task without a value: it takes the sprite out of view."""
        return self.task("VisibleTask", actor=actor)

    def set(self, actor, values):
        return self.task("SetTask", actor=actor, values=values)

    def clone(self, actor, source, value):
        return self.task("CloneValueTask", actor=actor, target=source, value=value)


def entry(idx, id, actors, build, **kw):
    b = Tasks()
    return EventEntry(b, idx, id, actors, build(b), **kw)


# --- the walk-in visitors ---

def level01():
    """The postman with a parcel, four times the same visit."""
    p = "event1_postman"

    def walkin(first):
        def build(b):
            tree = [b.place(p, 2170, 779, enabled=False)] if first else []
            return tree + [b.walk(p, 1780, 1160, "walk_box"), b.anim(p, "idle_box"), [b.bar(p, 7500, "event1_win", "event1_lose")]]
        return build

    out = [entry(idx, "event1_walkin%d" % k, [p], walkin(k == 1)) for k, idx in zip(range(1, 5), [70466, 36989, 22388, 88087])]
    out.append(entry(12602, "event1_win", [p], lambda b: [[[
        b.anim("velissa", "excited_1", duration=1200, mirrored=True), b.walk(p, 1780, 839, "walk_box"), b.walk(p, -437, 839, "walk_box"),
        b.sound(p, GRAB), b.wait(1000), b.walk(p, 2644, 799)]]]))
    out.append(entry(97442, "event1_lose", [p], lambda b: [b.walk(p, 2644, 795, "walk_box")]))
    return out


def visitor_ruben(start, win):
    """The tired visitor of levels 7 and 9: the same six ids under the same keys."""
    r = "event7_ruben"

    def walkin(first):
        return lambda b: [b.place(r, *start), b.walk(r, 701, 680, "walk"), b.anim(r, "tired_1", mirrored=True),
                          b.bar(r, 5000, "event7_win", "event7_lose", fail_step=first)]

    out = [entry(idx, "event7_walkin%d" % k, [r], walkin(k == 1)) for k, idx in zip(range(1, 5), [81372, 73415, 77612, 91981])]
    out.append(entry(49444, "event7_win", [r], win))
    return out


def level07():
    r = "event7_ruben"
    out = visitor_ruben((-91, 725), lambda b: [[b.anim(r, "happy_1", duration=1200), b.anim("velissa", "jig_dance_01", cycles=3)],
                                              b.walk(r, -91, 725, "walk")])
    out.append(entry(87969, "event7_lose", [r], lambda b: [b.walk(r, 2176, 767, "walk")]))
    return out


def level09():
    r = "event7_ruben"
    out = visitor_ruben((-440, 725), lambda b: [b.anim(r, "happy_1", duration=1200), b.anim("velissa", "jig_dance_01", cycles=4),
                                               [b.walk(r, -440, 725, "walk"), b.anim("velissa", "idlestory_1", cycles=4)]])
    out.append(entry(87969, "event7_lose", [r], lambda b: [b.walk(r, -440, 725, "walk")]))
    return out


def level13():
    """A visitor with a box, up to four times, each time with her own line."""
    c = "event9_chloe"

    def walkin(k):
        return lambda b: [b.place(c, -190, 76), b.walk(c, 804, 881, "walk_box"), b.anim(c, "idle_box"),
                          [b.balloon(c, "EVENT_CH3_LVL9_%d" % k, 4000, tip="left", pointer=LEFT_TIP, offset=(134, 73)),
                           b.bar(c, 5000, "event9_win", "event9_lose")]]

    out = [entry(idx, "event9_walkin%d" % k, [c], walkin(k), stored_actors=k > 1) for k, idx in zip(range(1, 5), [70466, 36989, 22388, 88087])]
    out.append(entry(12602, "event9_win", [c], lambda b: [[[
        b.anim("velissa", "excited_l1", duration=1200), b.walk(c, -204, 840, "walk_box"), b.sound(c, GRAB), b.wait(1000), b.walk(c, -193, 70)]]]))
    out.append(entry(97442, "event9_lose", [c], lambda b: [b.walk(c, -191, 72, "walk_box")]))
    return out


# --- the caller's numbered orders ---

def level04():
    c = "event4_chloe"
    keys = [(40417, 54515), (65443, 33011), (38579, 19238), (34650, 97657)]
    out = []
    for k, (start, win) in enumerate(keys, 1):
        out.append(entry(start, "event4_order%d" % k, [c], lambda b, k=k: [[b.anim(c, "phonelook_r1")],
                                                                            b.bar(c, 6000, "event4_order%d_win" % k, "event4_fail")]))

        def answer(b, k=k):
            hers = dict(lines=1)
            if k == 3:
                hers = dict(lines=1, tip="right", pointer=RIGHT_TIP, offset=(-67, 80))
            return [[[b.anim("velissa", "talk_l1"), b.anim(c, "talk_phone_r1"),
                      b.balloon("velissa", "EVENT_CH3_LVL3_%d" % (2 * k - 1), 1200, lines=1, tip="left", pointer=LEFT_TIP,
                                offset=(102, 85) if k == 1 else (94, 77)),
                      b.anim(c, "shhh_phone_r1"), b.anim("velissa", "idle"), b.balloon(c, "EVENT_CH3_LVL3_%d" % (2 * k), 1200, **hers),
                      b.anim(c, "talk_phone_r2", mirrored=True)]]]

        out.append(entry(win, "event4_order%d_win" % k, [c, "event4_tim"] if k == 1 else [c], answer))
    out.append(entry(9445, "event4_fail", [c], lambda b: [[b.anim(c, "talk_phone_r1", mirrored=True)]]))
    return out


def level04_bonus():
    """The timed disable: two pieces take no clicks for ten seconds."""
    def build(b):
        return [[b.set("challenge2_p1", "clickable = false"), b.set("challenge2_p2", "clickable = false")], b.wait(10000),
                [b.set("challenge2_p1", "clickable = true"), b.set("challenge2_p2", "clickable = true")]]
    return [entry(17020, "challenge2_disable", [], build, stored_actors=True)]


# --- the phones ---

def ringing(b, phone, passed, failed):
    return [[b.bar(phone, 12000, passed, failed), b.sound(phone, VIBRATE), b.anim(phone, "vibrate", cycles=-1, frame=150)]]


def phone_call(prefix, phone, away):
    return [
        entry(86854, prefix + "_phone", [phone], lambda b: ringing(b, phone, prefix + "_win", prefix + "_fail")),
        entry(14682, prefix + "_win", [phone], lambda b: [b.unset(phone), b.wait(away), b.show(phone), b.anim(phone, "idle")]),
        entry(8773, prefix + "_fail", [], lambda b: [b.anim(phone, "idle")], stored_actors=True),
    ]


def level20():
    """Three calls, each answered by a text message."""
    ph = "event20_phone"
    keys = [(20772, 14682, 400), (81407, 24901, 400), (94303, 71455, 500)]
    out = []
    for k, (start, win, pause) in enumerate(keys, 1):
        out.append(entry(start, "event20_%d" % k, [ph], lambda b, k=k: ringing(b, ph, "event20_%d_win" % k, "event20_fail")))
        out.append(entry(win, "event20_%d_win" % k, [ph], lambda b, k=k, pause=pause: [
            b.unset(ph), b.sound(ph, "sound/plumo4/story/phone_text"),
            b.balloon(ph, "EVENT_CH3_LVL20_%d" % k, 3500, lines=1, offset=(150, -75), style="sms_green"),
            b.wait(pause), b.show(ph), b.anim(ph, "idle")]))
    out.append(entry(8773, "event20_fail", [ph], lambda b: [b.anim(ph, "idle")]))
    return out


# --- the sketchbook order ---

def sketchbook(book, sketch_duration=None):
    def win(b):
        sketch = b.anim("velissa", "sketch", cycles=5, duration=sketch_duration) if sketch_duration else b.anim("velissa", "sketch", cycles=5, frame=150)
        return [b.hide(book), sketch, b.show(book)]
    return [entry(87969, "order", [book], lambda b: [b.bar(book, 8000, "orderWin")]), entry(81372, "orderWin", [book], win)]


# --- the machine breakdown ---

def level25():
    dummy, bp = "event17_sewingmachine_dummy", ["event17_brokenpattern%d" % k for k in (1, 2, 3)]
    patterns = ["d%d_pattern" % k for k in (1, 2, 3)]

    def clickable(b, value):
        return [b.set(p, "clickable = %s" % value) for p in patterns]

    def brk(b):
        return [[b.sound(dummy, "sound/plumo4/story/plug_in"), b.show(dummy), b.hide("sewingmachine"),
                 b.clone(bp[2], patterns[2], "visible"), b.clone(bp[1], patterns[1], "visible"), b.clone(bp[0], patterns[0], "visible"),
                 b.show("sewingMachineBrokenSparks")] + clickable(b, "false") + [b.bar(dummy, 12000, "breakWin", "breakLose")]]

    def win(b):
        return [b.wait(1800), b.hide(dummy), b.show("sewingmachine"), b.hide("sewingmachine_broken"), b.hide("sewingMachineBrokenSparks"),
                b.hide(bp[2]), b.hide(bp[1]), b.hide(bp[0])] + clickable(b, "true")

    def lose(b):
        return ([b.sound(dummy, "sound/gameplay/events/machine_break"), b.hide(dummy), b.show("sewingmachine_broken"), b.hide("sewingmachine"),
                 b.show("sewingMachineBrokenSparks"), b.hide(bp[2]), b.hide(bp[1]), b.hide(bp[0])] + clickable(b, "true")
                + [b.wait(150), b.hide(dummy), b.show("sewingmachine"), b.hide("sewingmachine_broken"), b.hide("sewingMachineBrokenSparks"),
                   b.hide(bp[1]), b.hide(bp[0]), b.off("EventFailStep")])

    cast = ["sewingmachine", "event17_dummy", dummy] + bp
    return [
        entry(23557, "break", cast, brk, unskippable=True),
        entry(74225, "breakWin", ["sewingmachine", "sewingmachine_broken", dummy, "event17_dummy", bp[0], bp[1]], win),
        entry(83464, "breakLose", cast, lose),
    ]


MODULES = [
    ("level01", "Chapter 3, level 1: the postman brings a parcel, up to four times.", level01),
    ("level04", "Chapter 3, level 4: the caller's four orders on the phone.", level04),
    ("level04_bonus01", "Chapter 3, level 4 bonus: the two pieces taken out of reach for ten seconds.", level04_bonus),
    ("level07", "Chapter 3, level 7: ruben comes by tired, up to four times.", level07),
    ("level09", "Chapter 3, level 9: ruben comes by tired again, from further off.", level09),
    ("level11", "Chapter 3, level 11: the phone rings.", lambda: phone_call("event11", "event11_phone", 1000)),
    ("level12", "Chapter 3, level 12: a sketch is wanted.", lambda: sketchbook("event2_sketchbook")),
    ("level13", "Chapter 3, level 13: chloe brings a box, up to four times.", level13),
    ("level14", "Chapter 3, level 14: a sketch is wanted.", lambda: sketchbook("event14_sketchbook")),
    ("level16", "Chapter 3, level 16: the phone rings.", lambda: phone_call("event11", "event11_phone", 1500)),
    ("level20", "Chapter 3, level 20: three calls, each answered by a text message.", level20),
    ("level21", "Chapter 3, level 21: a sketch is wanted, drawn in a second and a half.", lambda: sketchbook("event14_sketchbook", 1500)),
    ("level24", "Chapter 3, level 24: the phone rings.", lambda: phone_call("event16", "event16_phone", 1500)),
    ("level25", "Chapter 3, level 25: the sewing machine breaks down.", level25),
]


def write(content, folder, title, entries):
    path = os.path.join(content, "chapters", "season02", "chapter03", folder, "gameplay_animations.tbl")
    out = ["-- " + title, "animationsDesc = animationsDesc or {}"]
    for e in entries:
        out.extend(e.lines())
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else CONTENT
    for folder, title, make in MODULES:
        write(content, folder, title, make())


if __name__ == "__main__":
    main()
