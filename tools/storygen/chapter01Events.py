"""The event sequences of chapter 1's shifts: the gameplay_animations modules of levels 2, 4, 7,
10, 13 and 14, written to content/chapters/season02/chapter01/levelLL/gameplay_animations.tbl.

Run from the repository root: python3 tools/storygen/chapter01Events.py

Three patterns make the six modules: the sketchbook order (level 2), the phone call (levels 4
and 14) and the walk-in visitor (levels 7, 10 and 13). A start entry puts an attention bar on
its event sprite; the bar's pass and fail links name the reaction entries of the same module.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tbl import Builder, Entry, pt, write  # noqa: E402

CONTENT = os.path.join(os.path.dirname(__file__), "..", "..", "content")

EXIT = pt(2246, 369)  # where a visitor comes from and goes back to, by the back door
PHONE_SOUND = "sound/plumo4/story/phone_vibrate_01"


def bar(b, actor, ms, passed, failed=None):
    keys = {"actor": actor, "attentionBarTime": ms, "showGreenRect": True, "onPassedAnimation": passed}
    if failed:
        keys["onFailedAnimation"] = failed
    return b.task("AttentionBarTask", **keys)


def anim(b, actor, animation, **keys):
    return b.task("PlayAnimationTask", actor=actor, animation=animation, **keys)


def walk(b, actor, target, **keys):
    return b.task("WalkToTask", actor=actor, target=target, playDefaultOnFinish=True, **keys)


def balloon(b, actor, text_id, **keys):
    return b.task("MessageTask", actor=actor, textId=text_id, **keys)


def by_itself(ms=3000, **keys):
    """A balloon that closes by itself."""
    return dict(needsClick=False, duration=ms, **keys)


# --- the sketchbook order (level 2) ---------------------------------------------------------

def sketchbook_order():
    b = Builder()
    order = Entry(87969, ["event2_sketchbook"], b.tasks, [bar(b, "event2_sketchbook", 8000, "orderWin")], id="order")
    b = Builder()
    tree = [b.task("VisibleTask", actor="event2_sketchbook", visible=False),
            anim(b, "velissa", "sketch", cycles=5, duration=1500),
            b.task("VisibleTask", actor="event2_sketchbook", visible=True)]
    win = Entry(81372, ["event2_sketchbook"], b.tasks, tree, id="orderWin")
    return [order, win]


# --- the phone call (levels 4 and 14) -------------------------------------------------------

def phone_call(away_ms):
    """The phone vibrates under a bar; answered, it is out of view for `away_ms`."""
    b = Builder()
    ring = [bar(b, "event4_phone", 12000, "event4_win", "event4_fail"),
            b.task("PlaySoundTask", actor="event4_phone", sound=PHONE_SOUND),
            anim(b, "event4_phone", "vibrate", cycles=-1, frameTime=150)]
    start = Entry(86854, ["event4_phone"], b.tasks, [ring], id="event4_phone")
    b = Builder()
    tree = [b.task("VisibleTask", actor="event4_phone"),  # no `visible`: out of view
            b.wait(away_ms),
            b.task("VisibleTask", actor="event4_phone", visible=True),
            anim(b, "event4_phone", "idle")]
    win = Entry(14682, ["event4_phone"], b.tasks, tree, id="event4_win")
    b = Builder()
    fail = Entry(8773, [], b.tasks, [anim(b, "event4_phone", "idle")], id="event4_fail", stored_actors=True)
    return [start, win, fail]


# --- the walk-in visitor (levels 7, 10 and 13) ----------------------------------------------

def walk_in(idx, entry_id, sprite, wait_at, win, fail, idle, look=None, facing=None, idle_off=False):
    """The visitor walks to the wait point (switching its look on the way when `look` is given),
    stands in a mirrored story idle and waits under a 12000 ms bar."""
    b = Builder()
    walk_keys = {"directionOnFinish": facing} if facing else {}
    if look:
        first = [b.task("SetTask", actor=sprite, values='baseAnimation = "%s"' % look), walk(b, sprite, wait_at, **walk_keys)]
    else:
        first = walk(b, sprite, wait_at, **walk_keys)
    idle_keys = {"taskEnabled": False} if idle_off else {}
    tree = [first, anim(b, sprite, idle, flipHorizontal=True, **idle_keys), bar(b, sprite, 12000, win, fail)]
    return Entry(idx, [sprite], b.tasks, tree, id=entry_id)


def leave(idx, entry_id, sprite):
    b = Builder()
    return Entry(idx, [sprite], b.tasks, [walk(b, sprite, EXIT)], id=entry_id)


VISITOR = "event7_character"
VISITOR_WAIT = pt(864, 663)
LOOK = "images/characters/%s/"
# per visitor: start idx, pass idx, the heroine's line, the visitor's line, the visitor's balloon keys
VISITORS = [
    ("virginia", 86854, 14682, "EVENT_CH1_LVL7_1", "EVENT_CH1_LVL7_2", {}),
    ("jenny", 20772, 87446, "EVENT_CH1_LVL7_5", "EVENT_CH1_LVL7_6", {}),
    ("kitty", 56687, 29069, "EVENT_CH1_LVL7_3", "EVENT_CH1_LVL7_4", {"labelWidth": 450}),
]


def photos_level07(idx, entry_id, heroine_line, visitor_line, visitor_keys):
    """The visitor takes her photos: both lines close by themselves."""
    b = Builder()
    tree = [anim(b, VISITOR, "happy_1", flipHorizontal=True),
            anim(b, "velissa", "give_photos"),
            balloon(b, "velissa", heroine_line, **by_itself()),
            anim(b, "velissa", "idlestory_1"),
            anim(b, VISITOR, "happy_1", flipHorizontal=True),
            anim(b, VISITOR, "take_photo", taskEnabled=False),
            balloon(b, VISITOR, visitor_line, **by_itself(**visitor_keys)),
            b.task("PlayDefaultAnimationTask", actor="velissa"),
            walk(b, VISITOR, EXIT)]
    return Entry(idx, [VISITOR], b.tasks, tree, id=entry_id)


def photos_level10(idx, entry_id, heroine_line, visitor_line, visitor_keys):
    """Level 7's exchange reworked: the visitor photographs while she speaks."""
    b = Builder()
    tree = [anim(b, VISITOR, "happy_1", flipHorizontal=True),
            balloon(b, "velissa", heroine_line, **by_itself()),
            anim(b, "velissa", "give_photos", duration=750),
            b.wait(750),
            [anim(b, VISITOR, "take_photo"), balloon(b, VISITOR, visitor_line, **by_itself(**visitor_keys)), anim(b, "velissa", "idlestory_1")],
            b.wait(750),
            b.task("PlayDefaultAnimationTask", actor="velissa"),
            walk(b, VISITOR, EXIT)]
    return Entry(idx, [VISITOR], b.tasks, tree, id=entry_id)


def photo_visitors(photos):
    """Virginia keeps the look the sprite has (and her idle is left out); Jenny and Kitty switch
    it as they walk in."""
    entries = []
    for name, start_idx, win_idx, heroine_line, visitor_line, keys in VISITORS:
        entry_id = "event7_" + name
        walk_keys = {"idle_off": True} if name == "virginia" else {"look": LOOK % name}
        if name == "kitty":
            walk_keys["facing"] = "right"
        entries.append(walk_in(start_idx, entry_id, VISITOR, VISITOR_WAIT, entry_id + "_win", "event7_fail", "idlestory_1", **walk_keys))
        entries.append(photos(win_idx, entry_id + "_win", heroine_line, visitor_line, keys))
    return entries + [leave(8773, "event7_fail", VISITOR)]


MURRAY = "event9_murray"
MURRAY_WAIT = pt(864, 700)
# per visit: start idx, pass idx, the heroine's two poses
MURRAY_VISITS = [
    (20772, 14682, "curious_2", "worried_1"),
    (56687, 24901, "panic_1", "panic_2"),
    (86854, 71455, "unsure_1", "talk_4"),
]


def murray_visits():
    """Murray comes three times; his line and the heroine's answer each wait for a click."""
    entries = []
    for k, (start_idx, win_idx, pose, answer_pose) in enumerate(MURRAY_VISITS, 1):
        entry_id = "event9_%d" % k
        entries.append(walk_in(start_idx, entry_id, MURRAY, MURRAY_WAIT, entry_id + "_win", "event9_fail", "idlestory"))
        b = Builder()
        tree = [anim(b, MURRAY, "idlestory", flipHorizontal=True),
                balloon(b, MURRAY, "EVENT_CH1_LVL9_%d" % (2 * k - 1), needsClick=True, maxLineCount=1),
                anim(b, "velissa", pose, duration=750),
                [anim(b, "velissa", answer_pose, duration=750),
                 balloon(b, "velissa", "EVENT_CH1_LVL9_%d" % (2 * k), needsClick=True, maxLineCount=2, tipSide="left")],
                b.wait(750),
                b.task("PlayDefaultAnimationTask", actor="velissa"),
                walk(b, MURRAY, EXIT, newAnimationWalkSpeed=600)]
        entries.append(Entry(win_idx, [MURRAY], b.tasks, tree, id=entry_id + "_win"))
    return entries + [leave(8773, "event9_fail", MURRAY)]


MODULES = [
    ("level02", "Chapter 1, level 2: the sketchbook order", sketchbook_order()),
    ("level04", "Chapter 1, level 4: the phone call", phone_call(1500)),
    ("level07", "Chapter 1, level 7: the walk-in visitors and their photos", photo_visitors(photos_level07)),
    ("level10", "Chapter 1, level 10: the walk-in visitors, photographing as they speak", photo_visitors(photos_level10)),
    ("level13", "Chapter 1, level 13: Murray's three visits", murray_visits()),
    ("level14", "Chapter 1, level 14: the phone call, the phone away a shorter while", phone_call(500)),
]


def main():
    for folder, title, entries in MODULES:
        print(write(CONTENT, folder, "gameplay", title, entries))


if __name__ == "__main__":
    main()
