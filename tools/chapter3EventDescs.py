"""The challenge events of chapter 3's levels: the `levelDesc.eventDesc` of each level that has
one, and the layout amendments that bring its event's props into view. chapter3Schedules.py
writes these lines into the level description modules it writes; run this tool from the
repository root (python3 tools/chapter3EventDescs.py [CONTENT_DIR]) for the tailor level 20,
whose description it ends with them. content/README.md ("Chapter 3's events") says why each
level has the event it has.
"""

import os
import sys

# layout ids of the location's event props (locations/gameplay_chapter3_flagship/layout.tbl)
PIECES = [3311000031, 3311000032]
CHLOE_PHONING = 3311000002
PHONE11, PHONE16, PHONE20 = 3311000011, 3311000012, 3311000013
SKETCHBOOK2, SKETCHBOOK14 = 3311000021, 3311000022
TABLES = ["stationFitting1", "stationFitting2", "stationFitting3", "stationShoes1", "stationShoes2"]

BAR = "images/gui/event_bar/"


def desc(keys):
    """The event description as lines: the class first, then the keys in the order given."""
    out = ["levelDesc.eventDesc = {"]
    out += ["\t" + line + "," for line in keys]
    out.append("}")
    return out


def shown(layout_ids):
    return ["levelDesc.objects[%d].objects[1].visible = true" % i for i in layout_ids]


def texts(ids):
    return "{ " + ", ".join('"%s"' % i for i in ids) + " }"


def animated(name, starts, steps, interval, props=(), random=False, scores=(100, 300), text="favours"):
    """An event that plays the level's start entries: one step for each answered bar."""
    keys = ['class = "PlayAnimationEvent", name = "%s", eventSteps = %d' % (name, steps),
            'image = "%sicon_request", eventText = "EVENT_BAR_DESC_%s"' % (BAR, text),
            "scoreOneDone = %d, scoreAllDone = %d" % scores,
            "StartAnimationIDs = %s, requestInterval = %d" % (texts(starts), interval)]
    if random:
        keys.append("pickupRandom = true")
    lines = ["-- the event's props, hidden in the layout"] + shown(props) if props else []
    return lines + desc(keys)


def numbered(prefix, count):
    return [prefix + str(k) for k in range(1, count + 1)]


EVENTS = {
    # the shifts' own events: one step for each visit, order or call answered; a level with one
    # start entry plays it again (a random pick of one) until its steps are done
    (1, False): animated("postman", numbered("event1_walkin", 4), 4, 12000, text="visitors"),
    (4, False): animated("phoneOrders", numbered("event4_order", 4), 4, 15000, [CHLOE_PHONING]),
    (7, False): animated("tiredRuben", numbered("event7_walkin", 4), 4, 15000, text="visitors"),
    (9, False): animated("tiredRuben", numbered("event7_walkin", 4), 4, 15000, text="visitors"),
    (11, False): animated("phoneCall", ["event11_phone"], 3, 25000, [PHONE11], random=True, text="phone"),
    (12, False): animated("sketch", ["order"], 3, 25000, [SKETCHBOOK2], random=True, text="sketchbook"),
    (13, False): animated("chloesBoxes", numbered("event9_walkin", 4), 4, 18000, text="visitors"),
    (14, False): animated("sketch", ["order"], 3, 30000, [SKETCHBOOK14], random=True, text="sketchbook"),
    (16, False): animated("phoneCall", ["event11_phone"], 3, 30000, [PHONE11], random=True, text="phone"),
    # the tailor level's calls ring while its minigames run (its description is a tailor one)
    (20, False): animated("textMessages", numbered("event20_", 3), 3, 6000, [PHONE20], scores=(20, 60), text="phone"),
    (21, False): animated("sketch", ["order"], 3, 40000, [SKETCHBOOK14], random=True, text="sketchbook"),
    (24, False): animated("phoneCall", ["event16_phone"], 3, 40000, [PHONE16], random=True, text="phone"),
    (25, False): animated("machineBreakdown", ["break"], 3, 40000, random=True, text="fix"),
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
    (17, True): desc([
        'class = "TimedTriggerEvent", name = "cleanInTime", eventSteps = 12',
        'image = "%sicon_clean", eventText = "EVENT_BAR_DESC_cleanInTime"' % BAR,
        "scoreOneDone = 60, scoreAllDone = 300, eventTimer = 20000",
        "targetObjects = %s" % texts(TABLES),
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


# levels whose description no tool of the repository writes: the event ends their module
TAILOR_LEVELS = [(20, False)]
MARK = "-- the level's event"


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "content")
    for level, bonus in TAILOR_LEVELS:
        path = os.path.join(content, "chapters", "season02", "chapter03", "level%02d%s" % (level, "_bonus01" if bonus else ""), "gameplay.tbl")
        with open(path) as f:
            lines = f.read().splitlines()
        if MARK in lines:
            lines = lines[:lines.index(MARK)]
        with open(path, "w") as f:
            f.write("\n".join(lines + [MARK] + event_lines(level, bonus)) + "\n")


if __name__ == "__main__":
    main()
