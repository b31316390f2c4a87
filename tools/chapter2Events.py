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
from tbl import literal  # noqa: E402

BAR = "images/gui/event_bar/"


def text_id(level, bonus):
    return "EVENT_BAR_DESC_CH2_LVL%d%s" % (level, "_BONUS" if bonus else "")


# (level, bonus) -> the event description, in the order its keys are written. `image` is the
# bar's icon name under BAR; `eventText` is added from the level.
EVENTS = OrderedDict([
    ((2, True), OrderedDict([
        ("class", "GamePlayEvents"), ("name", "quickService"), ("eventSteps", 8), ("image", "icon_quick"),
        ("scoreOneDone", 90), ("scoreAllDone", 250),
        ("triggerTypePass", "QuickBonus"),
    ])),
    ((4, True), OrderedDict([
        ("class", "TrayEvent"), ("name", "breakingTray"), ("image", "icon_tray"),
        ("scoreAllDone", 300),
        ("breakTime", 30000), ("minBreakLevel", 1), ("breakSound", "sound/gameplay/events/tray_break"),
    ])),
    ((9, True), OrderedDict([
        ("class", "FirstComeFirstServeEvent"), ("name", "inTurn"), ("eventSteps", 3), ("image", "icon_first_come"),
        ("scoreOneDone", 100), ("scoreAllDone", 200),
    ])),
    ((12, True), OrderedDict([
        ("class", "OnlyOrderedProductsEvent"), ("name", "onlyOrdered"), ("eventSteps", 3), ("image", "icon_only_ordered"),
        ("scoreOneDone", 100), ("scoreAllDone", 200),
    ])),
    ((14, True), OrderedDict([
        ("class", "ProductsDecreaseEvent"), ("name", "vanishingStock"), ("image", "icon_stock"),
        ("scoreAllDone", 300),
        ("products", ["s1r", "s2r", "s3r", "s4r", "s5r", "d1", "d2"]), ("waitingTime", 6000), ("dropTime", 4000),
        ("shakeOffset", OrderedDict([("x", 5), ("y", 5)])), ("dropSound", "sound/gameplay/events/stock_drop"),
    ])),
    ((17, True), OrderedDict([
        ("class", "CustomersChangeOrderEvent"), ("name", "changingMinds"), ("image", "icon_reorder"),
        ("scoreAllDone", 300),
        ("reorderTime", 12000),
    ])),
    ((19, True), OrderedDict([
        ("class", "ComboEvent"), ("name", "checkoutCombos"), ("eventSteps", 4), ("image", "icon_combo"),
        ("scoreOneDone", 150), ("scoreAllDone", 300),
        ("triggerTypePass", "CheckoutCustomer"), ("optionalValuePass", 2), ("acceptBigger", True),
    ])),
    ((22, True), OrderedDict([
        ("class", "GamePlayEvents"), ("name", "minigames"), ("eventSteps", 9), ("image", "icon_minigame"),
        ("scoreOneDone", 50), ("scoreAllDone", 200),
        ("triggerTypePass", "Minigame"),
    ])),
    ((24, True), OrderedDict([
        ("class", "MemorizeOrdersEvent"), ("name", "rememberOrders"), ("image", "icon_memory"),
        ("scoreAllDone", 300),
        ("firstShowingTime", 2500), ("reshowingTime", 2000),
    ])),
    ((27, True), OrderedDict([
        ("class", "MemorizeTrayEvent"), ("name", "rememberTray"), ("image", "icon_memory_tray"),
        ("scoreAllDone", 300),
    ])),
    ((29, True), OrderedDict([
        ("class", "ActionsOvertimeEvent"), ("name", "keepBusy"), ("eventSteps", 3), ("image", "icon_busy"),
        ("scoreOneDone", 100), ("scoreAllDone", 300),
        ("secondsToLose", 20),
    ])),
])

# (level, bonus) -> what the event asks, the comment above its description.
ASKS = {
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
SHOWN = {}


# How the shared keys go on lines; a class's own keys follow on a line of their own.
LINE_GROUPS = [("class", "name", "eventSteps"), ("image", "eventText"), ("scoreOneDone", "scoreAllDone")]


def event_lines(level, bonus):
    """The lines of a level's gameplay.tbl that describe its event; none for a level without."""
    desc = EVENTS.get((level, bonus))
    if desc is None:
        return []
    lines = ["-- the challenge event: " + ASKS[(level, bonus)]]
    lines += ["levelDesc.objects[%d].objects[1].visible = true" % i for i in SHOWN.get((level, bonus), [])]
    keys = OrderedDict()
    for k, v in desc.items():
        keys[k] = BAR + v if k == "image" else v
        if k == "image":
            keys["eventText"] = text_id(level, bonus)
    lines.append("levelDesc.eventDesc = {")
    for group in LINE_GROUPS + [None]:
        names = [k for k in keys if (k in group if group else not any(k in g for g in LINE_GROUPS))]
        if names:
            lines.append("\t" + ", ".join("%s = %s" % (k, literal(keys[k])) for k in names) + ",")
    lines.append("}")
    return lines
