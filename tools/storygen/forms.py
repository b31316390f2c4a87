"""Shapes shared by the scene modules of chapters 2 and 3.

A `Scene` numbers the descriptions a scene's figures give (from its first list index up to the
index where the given part ends) and then the ones written to fill its tree. When the entry is
made, the filled-in descriptions are spread over the list indices left after the given part, up
to the scene's highest index, leaving the gaps the list has; a description may be pinned to an
index of its own.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from tbl import Builder, Entry, pt, tree_stats  # noqa: E402

CONTENT = os.path.join(os.path.dirname(__file__), "..", "..", "content")


def indices_of(tree):
    out = []
    for element in tree:
        out.extend(indices_of(element) if isinstance(element, list) else [element])
    return out


class Scene:
    def __init__(self, idx, actors, first=1, cut=None, highest=None, absent=(), id="preShift", name="", moods=None, listeners=None,
                 stored_actors=False):
        self.idx, self.actors, self.id, self.name, self.stored_actors = idx, actors, id, name, stored_actors
        self.b = Builder(first)
        self.first, self.cut, self.highest, self.absent = first, cut, highest, set(absent)
        self.filling = cut is None
        self.pinned = {}
        # who reacts while another speaks, and with which emotions, in turn
        self.moods = {a: list(m) for a, m in (moods or {}).items()}
        self.listeners = list(listeners if listeners is not None else self.moods)
        self.turn = {a: 0 for a in self.moods}
        self.next_listener = 0
        # the day's dialog, once its given lines are written: their text ids, the next line's
        # number, the speakers and their balloon settings
        self.day = None

    # -- descriptions ------------------------------------------------------------------------
    def t(self, cls, **keys):
        return self.b.task(cls, **keys)

    def given_done(self):
        assert not self.filling
        assert self.b.next == self.cut + 1, (self.idx, self.b.next, self.cut)
        self.filling = True

    def off(self, cls, **keys):
        return self.t(cls, taskEnabled=False, **keys)

    def start(self):
        return self.t("StartStoryTask")

    def end(self, pin=None):
        i = self.t("EndStoryTask")
        if pin:
            self.pinned[i] = pin
        return i

    def note(self, text):
        return self.t("Task", comment=text)

    def wait(self, ms):
        return self.t("Task", duration=ms)

    def anim(self, actor, animation, flip=False, cycles=-1, frame_time=0, **keys):
        desc = {"actor": actor, "animation": animation}
        if cycles is not None:
            desc["cycles"] = cycles
        if frame_time is not None:
            desc["frameTime"] = frame_time
        if flip:
            desc["flipHorizontal"] = True
        desc.update(keys)
        return self.t("PlayAnimationTask", **desc)

    def say(self, actor, text_id, **balloon):
        return self.t("MessageTask", actor=actor, textId=text_id, **balloon)

    def sound(self, path, actor="velissa"):
        return self.t("PlaySoundTask", actor=actor, sound=path)

    def show(self, actor, visible=True):
        return self.t("VisibleTask", actor=actor, visible=True) if visible else self.t("VisibleTask", actor=actor)

    def hide(self, actor):
        return self.t("VisibleTask", actor=actor, visible=False)

    def place(self, actor, x, y, **keys):
        return self.t("PositionTask", actor=actor, position=pt(x, y), **keys)

    def walk(self, actor, x, y, **keys):
        return self.t("WalkToTask", actor=actor, target=pt(x, y), playDefaultOnFinish=True, **keys)

    def fade(self, actor, start, end, ms=None, what=None):
        keys = {"actor": actor, "startValue": start, "endValue": end}
        if what:
            keys["interpolate"] = what
        if ms:
            keys["duration"] = ms
        return self.t("InterpolateTask", **keys)

    def set(self, actor, values):
        return self.t("SetTask", actor=actor, values=values)

    def default(self, actor):
        return self.t("PlayDefaultAnimationTask", actor=actor)

    # -- filled-in business ------------------------------------------------------------------
    def react(self, who):
        moods = self.moods[who]
        mood = moods[self.turn[who] % len(moods)]
        self.turn[who] += 1
        return self.anim(who, mood)

    def listener(self, speaker=None):
        pool = [a for a in self.listeners if a != speaker] or self.listeners
        who = pool[self.next_listener % len(pool)]
        self.next_listener += 1
        return who

    def steps(self, k, speaker=None, pause=400):
        """k steps of those who listen: a reaction, then a short pause, in turn."""
        out = []
        for i in range(k):
            out.append(self.react(self.listener(speaker)) if i % 2 == 0 else self.wait(pause))
        return out

    def reactions(self, k, speaker=None):
        return [self.react(self.listener(speaker)) for _ in range(k)]

    def talk_steps(self, k):
        """k steps that go on with the day's dialog after its given lines: now and then a speaker's
        emotion and a further line with the day's next text id, the others reacting between."""
        out = []
        if self.day:
            text, speakers, balloon = self.day["text"], self.day["speakers"], self.day["balloon"]
            while k - len(out) >= 6:
                who = speakers[(self.day["next"] - 1) % len(speakers)]
                out += [self.react(self.listener(who)), self.wait(400), self.react(self.listener(who)), self.wait(300), self.react(who),
                        self.say(who, text % self.day["next"], **balloon.get(who, {}))]
                self.day["next"] += 1
        return out + self.steps(k - len(out))

    def chain(self, k, levels, speaker=None):
        """One element of k steps nesting `levels` lists deep: some steps of those who listen
        beside (or before) a smaller element of the same kind, down to a plain list of steps."""
        if levels == 1:
            assert k >= 1
            return self.steps(k, speaker, pause=300)
        assert k >= levels + 1, (k, levels)
        return self.steps(k - levels, speaker, pause=300) + [self.chain(levels, levels - 1, speaker)]

    def pad(self, speaker=None, weight=1, reactions=False, talk=False):
        """A place in the tree that takes a share of the steps left to fill when the entry is made;
        with `talk`, the dialog goes on there."""
        return Pad(speaker, weight, reactions, talk)

    def resolve_pads(self, tree, total):
        pads = []
        find_pads(tree, pads)
        if not pads:
            return tree
        left = total - len(indices_of(strip_pads(tree)))
        assert left >= 0, (self.idx, self.id, left)
        weights = sum(p.weight for p in pads)
        shares = [left * p.weight // weights for p in pads]
        for i in range(left - sum(shares)):
            shares[i % len(pads)] += 1
        for p, share in zip(pads, shares):
            p.steps = self.talk_steps(share) if p.talk else self.reactions(share, p.speaker) if p.reactions else self.steps(share, p.speaker)
        return splice_pads(tree)

    # -- the entry ---------------------------------------------------------------------------
    def entry(self, tree, total=None, depth=None):
        if total is not None:
            tree = self.resolve_pads(tree, total)
        named = indices_of(tree)
        assert sorted(named) == sorted(self.b.tasks), (self.idx, sorted(set(self.b.tasks) - set(named)), sorted(set(named) - set(self.b.tasks)))
        assert len(set(named)) == len(named), self.idx
        count, deepest = tree_stats(tree)
        if total is not None:
            assert count == total, (self.idx, self.id, count, total)
        if depth is not None:
            assert deepest == depth, (self.idx, self.id, deepest, depth)
        keep = self.first - 1 if self.cut is None else self.cut
        mapping = self.spread(keep)
        tasks = {mapping.get(i, i): d for i, d in self.b.tasks.items()}
        return Entry(self.idx, self.actors, tasks, remap(tree, mapping), id=self.id, name=self.name, stored_actors=self.stored_actors)

    def spread(self, keep):
        """The list index of each description after `keep`, leaving the gaps up to `highest`."""
        later = sorted(i for i in self.b.tasks if i > keep)
        highest = self.highest or keep + len(later) + len(self.absent)
        free = [i for i in range(keep + 1, highest + 1) if i not in self.absent and i not in self.pinned.values()]
        unpinned = [i for i in later if i not in self.pinned]
        gaps = len(free) - len(unpinned)
        assert gaps >= 0, (self.idx, len(free), len(unpinned))
        if gaps and not self.absent:
            # the gaps fall evenly between the filled-in descriptions; the highest index is used
            step = len(free) / (gaps + 1)
            drop = {free[min(len(free) - 2, int(step * (g + 1)))] for g in range(gaps)}
            while len(drop) < gaps:
                drop.add(next(i for i in reversed(free[:-1]) if i not in drop))
            free = [i for i in free if i not in drop]
        assert len(free) == len(unpinned), (self.idx, len(free), len(unpinned))
        mapping = dict(zip(unpinned, free))
        mapping.update(self.pinned)
        return mapping


class Pad:
    def __init__(self, speaker, weight, reactions, talk):
        self.speaker, self.weight, self.reactions, self.talk, self.steps = speaker, weight, reactions, talk, None


def find_pads(tree, out):
    for e in tree:
        if isinstance(e, Pad):
            out.append(e)
        elif isinstance(e, list):
            find_pads(e, out)


def strip_pads(tree):
    return [strip_pads(e) if isinstance(e, list) else e for e in tree if not isinstance(e, Pad)]


def splice_pads(tree):
    out = []
    for e in tree:
        if isinstance(e, Pad):
            out.extend(e.steps)
        elif isinstance(e, list):
            out.append(splice_pads(e))
        else:
            out.append(e)
    return out


def remap(tree, mapping):
    return [remap(e, mapping) if isinstance(e, list) else mapping.get(e, e) for e in tree]


def frame(idx, actors, start, end, name="", stored_actors=False):
    """Only StartStoryTask followed by EndStoryTask, under the list indices given."""
    return Entry(idx, actors, {start: {"class": "StartStoryTask"}, end: {"class": "EndStoryTask"}}, [start, end], name=name,
                 stored_actors=stored_actors)


def outfit_frame(idx, actors, indices=(1, 2, 3), name="", id="preShift"):
    """The heroine in her work outfit, then the story frame."""
    a, s, e = indices
    tasks = {a: {"class": "SetAppearanceTask", "actor": "velissa", "appearanceId": "outfit", "appearanceValue": "outfitwork"},
             s: {"class": "StartStoryTask"}, e: {"class": "EndStoryTask"}}
    return Entry(idx, actors, tasks, [a, s, e], id=id, name=name)


def tailor_frame(idx, actors, hidden, first=2):
    """The figures out of sight for the tailor level (a VisibleTask without `visible` hides),
    then the story frame."""
    tasks, tree, i = {}, [], first
    for who in hidden:
        tasks[i] = {"class": "VisibleTask", "actor": who}
        tree.append(i)
        i += 1
    tasks[i], tasks[i + 1] = {"class": "StartStoryTask"}, {"class": "EndStoryTask"}
    return Entry(idx, actors, tasks, tree + [i, i + 1])


def lines(scene, day_text, script, balloon=None, first=1):
    """The dialog: per line (speaker, emotion or None, flip) the speaker's emotion and balloon
    with the day's next text id. Gives, per line, the tasks that stand for it."""
    balloon = balloon or {}
    out = []
    for n, (who, mood, flip) in enumerate(script, first):
        tasks = [scene.anim(who, mood, flip=flip)] if mood else []
        tasks.append(scene.say(who, day_text % n, **balloon.get(who, {})))
        out.append((who, tasks))
    speakers = list(dict.fromkeys(who for who, _, _ in script))
    scene.day = {"text": day_text, "next": first + len(script), "speakers": speakers, "balloon": balloon}
    return out
