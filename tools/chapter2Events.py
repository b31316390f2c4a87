#!/usr/bin/env python3
"""Chapter 2's challenge events: the event description of every level of the chapter that has
one (its `levelDesc.eventDesc`, with the lines that bring the event's props into view), which
tools/chapter2Schedules.py writes into the level's gameplay.tbl.

content/README.md ("Chapter 2's events") says which class each level runs and why. The tool is
not part of the game: run tools/chapter2Schedules.py by hand and commit what it writes.
"""

import os
import sys
from collections import OrderedDict

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "storygen"))
from tbl import Entry, literal, pt  # noqa: E402

BAR = "images/gui/event_bar/"


# (level, bonus) -> the event description, in the order its keys are written. `image` is the
# bar's icon name under BAR.
EVENTS = OrderedDict([
    ((2, False), OrderedDict([
        ("class", "PlayAnimationEvent"), ("name", "sketchOrders"), ("eventSteps", 4),
        ("image", "icon_sketchbook"), ("eventText", "EVENT_BAR_DESC_sketchbook"),
        ("scoreOneDone", 50), ("scoreAllDone", 150),
        ("StartAnimationIDs", ["event2_order1", "event2_order2", "event2_order3", "event2_order4"]), ("requestInterval", 10000),
    ])),
    ((3, False), OrderedDict([
        ("class", "PlayAnimationEvent"), ("name", "sketchIdea"), ("eventSteps", 1),
        ("image", "icon_sketchbook"), ("eventText", "EVENT_BAR_DESC_sketchbook"),
        ("scoreOneDone", 100), ("scoreAllDone", 100),
        ("StartAnimationIDs", ["order"]), ("requestInterval", 20000),
    ])),
    ((8, False), OrderedDict([
        ("class", "PlayAnimationEvent"), ("name", "phoneCall"), ("eventSteps", 1),
        ("image", "icon_phone"), ("eventText", "EVENT_BAR_DESC_phone"),
        ("scoreOneDone", 100), ("scoreAllDone", 100),
        ("StartAnimationIDs", ["event6_phone"]), ("requestInterval", 30000),
    ])),
    ((14, False), OrderedDict([
        ("class", "PlayAnimationEvent"), ("name", "dressTheMannequin"), ("eventSteps", 4),
        ("image", "icon_mannequin"), ("eventText", "EVENT_BAR_DESC_mannequin"),
        ("scoreOneDone", 50), ("scoreAllDone", 150),
        ("StartAnimationIDs", ["event11_mannequin1", "event11_mannequin2", "event11_mannequin3", "event11_mannequin4"]),
        ("requestInterval", 10000),
    ])),
    ((23, False), OrderedDict([
        ("class", "PlayAnimationEvent"), ("name", "machineBreakdown"), ("eventSteps", 1),
        ("image", "icon_fix"), ("eventText", "EVENT_BAR_DESC_fix"),
        ("scoreOneDone", 100), ("scoreAllDone", 150),
        ("StartAnimationIDs", ["break"]), ("requestInterval", 30000),
    ])),
    ((24, False), OrderedDict([
        ("class", "FixEvent"), ("name", "customerFigures"),
        ("image", "icon_visitor"), ("eventText", "EVENT_BAR_DESC_visitors"),
        ("scoreOneDone", 50), ("scoreAllDone", 150),
        ("fixObjectNames", ["event17_customer1", "event17_customer2", "event17_customer3"]),
    ])),
    ((28, False), OrderedDict([
        ("class", "PlayAnimationEvent"), ("name", "friendsWishes"), ("eventSteps", 5),
        ("image", "icon_visitor"), ("eventText", "EVENT_BAR_DESC_visitor"),
        ("scoreOneDone", 50), ("scoreAllDone", 150),
        ("StartAnimationIDs", ["event19_orderevent1", "event19_orderevent2", "event19_orderevent3", "event19_orderevent4",
                               "event19_orderevent5"]),
        ("requestInterval", 10000),
    ])),
    ((2, True), OrderedDict([
        ("class", "GamePlayEvents"), ("name", "quickService"), ("eventSteps", 8),
        ("image", "icon_quick"), ("eventText", "EVENT_BAR_DESC_quickService"),
        ("scoreOneDone", 90), ("scoreAllDone", 250),
        ("triggerTypePass", "QuickBonus"),
    ])),
    ((4, True), OrderedDict([
        ("class", "TrayEvent"), ("name", "breakingTray"),
        ("image", "icon_tray"), ("eventText", "EVENT_BAR_DESC_tray"),
        ("scoreAllDone", 300),
        ("breakTime", 30000), ("minBreakLevel", 1), ("breakSound", "sound/gameplay/events/tray_break"),
    ])),
    ((7, True), OrderedDict([
        ("class", "TimedTriggerEvent"), ("name", "tidyRooms"), ("eventSteps", 3),
        ("image", "icon_clean"), ("eventText", "EVENT_BAR_DESC_cleanInTime"),
        ("scoreOneDone", 150), ("scoreAllDone", 300),
        ("targetObjects", ["stationFitting1", "stationFitting2", "stationFitting3"]), ("eventTimer", 15000),
    ])),
    ((9, True), OrderedDict([
        ("class", "FirstComeFirstServeEvent"), ("name", "inTurn"), ("eventSteps", 3),
        ("image", "icon_first_come"), ("eventText", "EVENT_BAR_DESC_firstCome"),
        ("scoreOneDone", 100), ("scoreAllDone", 200),
    ])),
    ((12, True), OrderedDict([
        ("class", "OnlyOrderedProductsEvent"), ("name", "onlyOrdered"), ("eventSteps", 3),
        ("image", "icon_only_ordered"), ("eventText", "EVENT_BAR_DESC_onlyOrdered"),
        ("scoreOneDone", 100), ("scoreAllDone", 200),
    ])),
    ((14, True), OrderedDict([
        ("class", "ProductsDecreaseEvent"), ("name", "vanishingStock"),
        ("image", "icon_stock"), ("eventText", "EVENT_BAR_DESC_shelves"),
        ("scoreAllDone", 300),
        ("products", ["s1r", "s2r", "s3r", "s4r", "s5r", "d1", "d2"]), ("waitingTime", 6000), ("dropTime", 4000),
        ("shakeOffset", OrderedDict([("x", 5), ("y", 5)])), ("dropSound", "sound/gameplay/events/stock_drop"),
    ])),
    ((17, True), OrderedDict([
        ("class", "CustomersChangeOrderEvent"), ("name", "changingMinds"),
        ("image", "icon_reorder"), ("eventText", "EVENT_BAR_DESC_reorder"),
        ("scoreAllDone", 300),
        ("reorderTime", 12000),
    ])),
    ((19, True), OrderedDict([
        ("class", "ComboEvent"), ("name", "checkoutCombos"), ("eventSteps", 4),
        ("image", "icon_combo"), ("eventText", "EVENT_BAR_DESC_combo"),
        ("scoreOneDone", 150), ("scoreAllDone", 300),
        ("triggerTypePass", "CheckoutCustomer"), ("optionalValuePass", 2), ("acceptBigger", True),
    ])),
    ((22, True), OrderedDict([
        ("class", "GamePlayEvents"), ("name", "minigames"), ("eventSteps", 9),
        ("image", "icon_minigame"), ("eventText", "EVENT_BAR_DESC_minigames"),
        ("scoreOneDone", 50), ("scoreAllDone", 200),
        ("triggerTypePass", "Minigame"),
    ])),
    ((24, True), OrderedDict([
        ("class", "MemorizeOrdersEvent"), ("name", "rememberOrders"),
        ("image", "icon_memory"), ("eventText", "EVENT_BAR_DESC_memorizeOrders"),
        ("scoreAllDone", 300),
        ("firstShowingTime", 2500), ("reshowingTime", 2000),
    ])),
    ((27, True), OrderedDict([
        ("class", "MemorizeTrayEvent"), ("name", "rememberTray"),
        ("image", "icon_memory_tray"), ("eventText", "EVENT_BAR_DESC_memorizeTray"),
        ("scoreAllDone", 300),
    ])),
    ((29, True), OrderedDict([
        ("class", "ActionsOvertimeEvent"), ("name", "keepBusy"), ("eventSteps", 3),
        ("image", "icon_busy"), ("eventText", "EVENT_BAR_DESC_busy"),
        ("scoreOneDone", 100), ("scoreAllDone", 300),
        ("secondsToLose", 20),
    ])),
])

# (level, bonus) -> what the event asks, the comment above its description.
ASKS = {
    (2, False): "four ideas to sketch at the sketchbook, one after another",
    (3, False): "an idea to sketch at the sketchbook before it slips away",
    (8, False): "the phone to answer",
    (14, False): "four pieces to bring the mannequin, one after another",
    (23, False): "the sewing machine to repair when it breaks down",
    (24, False): "three customer figures to see to, one after another",
    (28, False): "five wishes of a visiting friend",
    (7, True): "the fitting rooms tidied in time, the one thing that pays",
    (2, True): "a quick bonus for most customers, the one money the checkouts still pay",
    (4, True): "a tray that loses a place every half minute",
    (9, True): "customers served in the order they ordered",
    (12, True): "only ordered products on the tray, while some customers try on three times",
    (14, True): "shelves that shake and lose a piece now and then",
    (17, True): "customers who change their order when they wait too long",
    (19, True): "customers checked out together, the one thing besides the chains that still pays",
    (22, True): "the minigames of the nine minigame customers won",
    (24, True): "orders that hide behind a question mark after a moment",
    (27, True): "a tray whose products turn into question marks",
    (29, True): "a bar that drains while the heroine stands idle",
}

# (level, bonus) -> layout ids of the event's props that are out of view in the location and
# that the level shows from its start.
SHOWN = {
    (2, False): [7400000001],  # the sketchbook
    (3, False): [7400000002],  # the sketchbook
    (8, False): [7400000003],  # the phone
    (14, False): [7400000021, 7400000022, 7400000023, 7400000024],  # where the mannequin's pieces are taken
}


# How the shared keys go on lines; a class's own keys follow on a line of their own.
LINE_GROUPS = [("class", "name", "eventSteps"), ("image", "eventText"), ("scoreOneDone", "scoreAllDone")]


def event_lines(level, bonus):
    """The lines of a level's gameplay.tbl that describe its event; none for a level without."""
    desc = EVENTS.get((level, bonus))
    if desc is None:
        return []
    lines = ["-- the event: " + ASKS[(level, bonus)]]
    lines += ["levelDesc.objects[%d].objects[1].visible = true" % i for i in SHOWN.get((level, bonus), [])]
    keys = OrderedDict((k, BAR + v if k == "image" else v) for k, v in desc.items())
    lines.append("levelDesc.eventDesc = {")
    for group in LINE_GROUPS + [None]:
        names = [k for k in keys if (k in group if group else not any(k in g for g in LINE_GROUPS))]
        if names:
            lines.append("\t" + ", ".join("%s = %s" % (k, literal(keys[k])) for k in names) + ",")
    lines.append("}")
    return lines


# --- the event sequences: the gameplay animation modules of the chapter's levels ---

def bar(actor, ms, passed, failed=None):
    keys = dict(actor=actor, attentionBarTime=ms, showGreenRect=True, onPassedAnimation=passed)
    if failed:
        keys["onFailedAnimation"] = failed
    return ("AttentionBarTask", keys)


def products(actor, names, passed, failed):
    return ("ProductTask", dict(actor=actor, productNames=names, timeOrder=10000, onPassedAnimation=passed, onFailedAnimation=failed))


def anim(actor, name, **keys):
    return ("PlayAnimationTask", dict(actor=actor, animation=name, **keys))


def visible(actor, shown=None):
    """Shows or hides the actor; without a value the task takes it out of view."""
    return ("VisibleTask", dict(actor=actor) if shown is None else dict(actor=actor, visible=shown))


def balloon(actor, text, ms):
    return ("MessageTask", dict(actor=actor, textId=text, needsClick=False, duration=ms, maxLineCount=3))


def set_values(actor, values, **keys):
    return ("SetTask", dict(actor=actor, values=values, **keys))


def walk(actor, x, y):
    return ("WalkToTask", dict(actor=actor, target=pt(x, y), playDefaultOnFinish=True))


def wait(ms):
    return ("Task", dict(duration=ms))


def sound(actor, path):
    return ("PlaySoundTask", dict(actor=actor, sound=path))


def default_anim(actor):
    return ("PlayDefaultAnimationTask", dict(actor=actor))


def clone_visible(source, actor):
    return ("CloneValueTask", dict(actor=actor, target=source, value="visible"))


def off(task):
    """The same task, left out of the tree when it is built (`taskEnabled` false)."""
    cls, keys = task
    return (cls, dict(taskEnabled=False, **keys))


class Sequence(Entry):
    """An event entry written from its tree of tasks: the tasks are numbered in the order the
    tree names them, so the list holds exactly what the tree names."""

    def __init__(self, idx, id, actors, tree, name="", stored_actors=False, unskippable=False):
        tasks = {}

        def number(node):
            if isinstance(node, list):
                return [number(n) for n in node]
            cls, keys = node
            index = len(tasks) + 1
            tasks[index] = dict([("class", cls)] + list(keys.items()))
            return index

        Entry.__init__(self, idx, actors, tasks, number(tree), id=id, name=name, stored_actors=stored_actors)
        self.unskippable = unskippable

    def lines(self):
        out = Entry.lines(self)
        if self.unskippable:
            e = "animationsDesc[%d]" % self.idx
            out[2:2] = ["%s.allowAutoSkip = false" % e, "%s.animSkippable = false" % e]
        return out


SKETCHBOOK = "event2_sketchbook"
RACK_SWAP = [off(visible("rack", False)), off(visible("event2_rack", True)), off(anim("event2_rack", "clothes_rack"))]
RACK_BACK = [off(wait(450)), off(visible("event2_rack", False)), off(visible("rack", True))]


def numbered_order(n, idx, win_idx, balloon_ms, looping, rack, win_actor):
    start = Sequence(idx, "event2_order%d" % n, [SKETCHBOOK, "event2_rack"],
                     [[anim(SKETCHBOOK, "sketch_active")] + (RACK_SWAP if rack else []),
                      bar(SKETCHBOOK, 6000, "event2_order%d_win" % n, "event2_fail")])
    sketch = anim("velissa", "sketch", cycles=-1, duration=1650) if looping else anim("velissa", "sketch", duration=1650)
    win = Sequence(win_idx, "event2_order%d_win" % n, [SKETCHBOOK, win_actor],
                   [[sketch, visible(SKETCHBOOK, False), [balloon("velissa", "EVENT_CH2_LVL2_%d" % n, balloon_ms)]],
                    visible(SKETCHBOOK, True)] + (RACK_BACK if rack else []))
    return [start, win]


def mannequin(n, idx, win_idx):
    m = "event11_mannequin"
    start = Sequence(idx, "event11_mannequin%d" % n, [m],
                     [anim(m, "mannequin"), off(set_values(m, "clickable = true")),
                      products(m, ["#event11%d" % n], "event11_mannequinWin%d" % n, "event11_mannequinFail")],
                     name=None if n == 1 else "")
    win = Sequence(win_idx, "event11_mannequinWin%d" % n, [m, "velissa"],
                   [anim(m, "mannequin"), off(set_values(m, "clickable = false")),
                    anim("velissa", "work_up", cycles=-1, frameTime=100, duration=1500), anim("velissa", "idle"),
                    [visible("event11_dress%d" % n, False), visible("event11_dress%d" % (n + 1), True)]])
    return [start, win]


def mannequin_fail(idx):
    m = "event11_mannequin"
    return Sequence(idx, "event11_mannequinFail", [m], [anim(m, "mannequin"), off(set_values(m, "clickable = false")), wait(1500)])


MACHINE_CAST = ["sewingmachine", "sewingmachine_broken", "event16_dummy", "event16_sewingmachine_dummy",
                "event16_brokenpattern1", "event16_brokenpattern2"]
DUMMY = "event16_sewingmachine_dummy"


def machine_repaired():
    return [visible(DUMMY, False), visible("sewingmachine", True), visible("sewingmachine_broken", False),
            visible("sewingMachineBrokenSparks", False), visible("event16_brokenpattern2", False),
            visible("event16_brokenpattern1", False), set_values("p1", "clickable = true"), set_values("p2", "clickable = true")]


FRIEND = "event19_plumo4"


def look(folder):
    return 'baseAnimation = "images/characters/%s/"' % folder


def visit(n, idx, wish, looks):
    return Sequence(idx, "event19_orderevent%d" % n, [FRIEND],
                    looks + [walk(FRIEND, 1718, 700), anim(FRIEND, "talk_1"), products(FRIEND, [wish], "event19_win", "event19_fail")],
                    name=None if n == 1 else "")


# level folder -> (what the level plays, its entries)
MODULES = OrderedDict([
    ("level02", ("four numbered orders on the sketchbook",
                 numbered_order(1, 40417, 54515, 1500, True, False, "event2_mannequin")
                 + numbered_order(2, 65443, 33011, 1800, True, True, "event2_rack")
                 + numbered_order(3, 38579, 19238, 1500, False, False, "event2_rack")
                 + numbered_order(4, 34650, 97657, 1800, True, True, "event2_rack")
                 + [Sequence(9445, "event2_fail", [SKETCHBOOK, "event2_rack"],
                             [[anim(SKETCHBOOK, "sketch_active")] + RACK_BACK])])),
    ("level02_bonus01", ("nothing", [])),
    ("level03", ("the sketchbook order", [
        Sequence(46560, "order", ["event3_sketchbook"], [bar("event3_sketchbook", 8000, "orderWin")]),
        Sequence(3098, "orderWin", ["event3_sketchbook"],
                 [visible("event3_sketchbook", False), anim("velissa", "sketch", cycles=5, frameTime=150),
                  visible("event3_sketchbook", True)]),
    ])),
    ("level08", ("a phone call", [
        Sequence(86854, "event6_phone", ["event6_phone"], [[bar("event6_phone", 12000, "event6_win", "event6_fail")]]),
        Sequence(14682, "event6_win", ["event6_phone"],
                 [visible("event6_phone"), wait(1500), visible("event6_phone", True), anim("event6_phone", "idle")]),
        Sequence(8773, "event6_fail", [], [anim("event6_phone", "idle")], stored_actors=True),
    ])),
    ("level14", ("the mannequin dressing: four product requests",
                 mannequin(1, 1, 6474) + mannequin(2, 13659, 74210) + mannequin(3, 25083, 21400) + mannequin(4, 16948, 64058)
                 + [mannequin_fail(49645), mannequin_fail(54138)])),
    ("level23", ("the machine breakdown", [
        Sequence(23557, "break", MACHINE_CAST,
                 [[sound(DUMMY, "sound/plumo4/story/plug_in"), visible(DUMMY, True), visible("sewingmachine", False),
                   clone_visible("p2", "event16_brokenpattern2"), clone_visible("p1", "event16_brokenpattern1"),
                   visible("sewingMachineBrokenSparks", True), set_values("p1", "clickable = false"),
                   set_values("p2", "clickable = false"), bar(DUMMY, 12000, "breakWin", "breakLose")]],
                 unskippable=True),
        Sequence(74225, "breakWin", ["sewingmachine", "sewingmachine_broken", DUMMY, "event16_dummy",
                                     "event16_brokenpattern1", "event16_brokenpattern2"],
                 [wait(1800)] + machine_repaired()),
        Sequence(83464, "breakLose", MACHINE_CAST,
                 [sound(DUMMY, "sound/gameplay/events/machine_break")]
                 + [off(t) for t in [visible("sewingmachine_broken", True), wait(150), visible("sewingmachine_broken", False),
                                     visible("sewingmachine_broken", True), wait(150)]]
                 + [off(t) for t in machine_repaired()]
                 + [off(default_anim("sewingmachine")), off(wait(500)), off(("EventFailStep", {}))]),
    ])),
    ("level24", ("the figure swap", [
        Sequence(86342, "event17_customer1", ["event17_customer1"], [[visible("event17_customer1", True)]]),
        Sequence(1592, "event17_customer1_end", ["event17_customer1", "event17_customer2"],
                 [[visible("event17_customer1", False), visible("event17_customer2", True)]]),
        Sequence(53241, "event17_customer2", ["event17_customer1", "event17_customer2"],
                 [[off(visible("event17_customer1", False)), visible("event17_customer2", True)]]),
        Sequence(28925, "event17_customer2_end", ["event17_customer2", "event17_customer3"],
                 [[visible("event17_customer2", False), visible("event17_customer3", True)]]),
        Sequence(39073, "event17_customer3", ["event17_customer3"], [[visible("event17_customer3", True)]]),
        Sequence(30429, "event17_customer3_end", ["event17_customer3"], [[visible("event17_customer3", True)]]),
    ])),
    ("level28", ("the visitor order: a friend visits five times", [
        visit(1, 1, "#s1r", []),
        visit(2, 1308, "#s4r", [set_values(FRIEND, look("jenny"))]),
        visit(3, 22402, "#d1", [set_values(FRIEND, look("virginia"))]),
        visit(4, 63023, "#s1r", [set_values(FRIEND, look("jenny"))]),
        visit(5, 74451, "#d1", [set_values(FRIEND, 'defaultSection = "images/characters/virginia/"'),
                                set_values(FRIEND, look("virginia"), tgt=FRIEND)]),
        Sequence(778, "event19_win", [FRIEND, "velissa"],
                 [anim(FRIEND, "surprisedgood_1"), anim("velissa", "work_up", cycles=2), default_anim("velissa"),
                  walk(FRIEND, 2500, 700)]),
        Sequence(8802, "event19_fail", [FRIEND], [anim(FRIEND, "annoyed_1"), wait(500), walk(FRIEND, 2500, 700)]),
    ])),
])


def write_modules(content):
    for folder, (title, entries) in MODULES.items():
        level = folder[5:7].lstrip("0")
        bonus = " bonus" if "bonus" in folder else ""
        out = ["-- Chapter 2, level %s%s: the sequences of the level's challenge event, %s." % (level, bonus, title),
               "animationsDesc = animationsDesc or {}"]
        for entry in entries:
            out.extend(entry.lines())
        path = os.path.join(content, "chapters", "season02", "chapter02", folder, "gameplay_animations.tbl")
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    write_modules(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "content"))
