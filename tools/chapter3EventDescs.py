"""The challenge events of chapter 3's levels: the `levelDesc.eventDesc` of each level that has
one, and the layout amendments that bring its event's props into view. chapter3Schedules.py
writes these lines into the level description modules; content/README.md ("Chapter 3's events")
says why each level has the event it has.
"""

# layout ids of the location's event props (locations/gameplay_chapter3_flagship/layout.tbl)
PIECES = [3311000031, 3311000032]

BAR = "images/gui/event_bar/"


def desc(keys):
    """The event description as lines: the class first, then the keys in the order given."""
    out = ["levelDesc.eventDesc = {"]
    out += ["\t" + line + "," for line in keys]
    out.append("}")
    return out


def shown(layout_ids):
    return ["levelDesc.objects[%d].objects[1].visible = true" % i for i in layout_ids]


EVENTS = {
    # nothing but the event pays here: the heroine works the piece she is asked for, after both
    # pieces have been out of reach for ten seconds
    (4, True): ["-- the two pieces of the challenge, asked for in turn"] + shown(PIECES) + desc([
        'class = "RequestWorkEvent", name = "pieces"',
        'image = "%sicon_request", eventText = "EVENT_BAR_DESC_requestWork"' % BAR,
        "scoreOneDone = 150, scoreAllDone = 450",
        'requester = "hero", requestObjectIDs = { "challenge2_p1", "challenge2_p2" }, timesToRequest = 3',
        'requestTime = 10000, requestInterval = 5000, failWhenMiss = true, preRequestAnimationID = "challenge2_disable"',
    ]),
    (7, True): desc([
        'class = "MemorizeOrdersEvent", name = "rememberOrders"',
        'image = "%sicon_memory", eventText = "EVENT_BAR_DESC_memorizeOrders"' % BAR,
        "scoreAllDone = 400, firstShowingTime = 2000, reshowingTime = 2000",
    ]),
    (9, True): desc([
        'class = "FirstComeFirstServeEvent", name = "inTurn", eventSteps = 3',
        'image = "%sicon_first_come", eventText = "EVENT_BAR_DESC_firstCome"' % BAR,
        "scoreOneDone = 100, scoreAllDone = 300",
    ]),
    (12, True): desc([
        'class = "ComboEvent", name = "checkoutCombos", eventSteps = 4',
        'image = "%sicon_combo", eventText = "EVENT_BAR_DESC_combo"' % BAR,
        "scoreOneDone = 100, scoreAllDone = 300",
        'triggerTypePass = "CheckoutCustomer", optionalValuePass = 2, acceptBigger = true',
    ]),
    (14, True): desc([
        'class = "TrayEvent", name = "breakingTray"',
        'image = "%sicon_tray", eventText = "EVENT_BAR_DESC_tray"' % BAR,
        "scoreAllDone = 400, breakTime = 30000, minBreakLevel = 1",
    ]),
    (19, True): desc([
        'class = "ProductsDecreaseEvent", name = "shakyShelves"',
        'image = "%sicon_stock", eventText = "EVENT_BAR_DESC_stock"' % BAR,
        'scoreAllDone = 400, products = { "s1", "s2", "s3", "s4" }, waitingTime = 6000, dropTime = 5000',
    ]),
    (22, True): desc([
        'class = "WalkingChallengeEvent", name = "walkLittle", eventSteps = 3',
        'image = "%sicon_walk", eventText = "EVENT_BAR_DESC_walk"' % BAR,
        "scoreOneDone = 100, scoreAllDone = 300",
    ]),
    (24, True): desc([
        'class = "OnlyOrderedProductsEvent", name = "onlyOrdered", eventSteps = 3',
        'image = "%sicon_only_ordered", eventText = "EVENT_BAR_DESC_onlyOrdered"' % BAR,
        "scoreOneDone = 100, scoreAllDone = 300",
    ]),
}


def event_lines(level, bonus):
    return EVENTS.get((level, bonus), [])
