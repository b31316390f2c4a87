"""Writes animation modules in the content's data notation."""

import os

ENTRY_KEYS = ["actors", "allowAutoSkip", "animSkippable", "class", "id", "idx", "list", "name", "tree"]


def literal(v, indent=""):
    if v is True:
        return "true"
    if v is False:
        return "false"
    if v is None:
        return "nil"
    if isinstance(v, (int,)):
        return str(v)
    if isinstance(v, float):
        return str(int(v)) if v == int(v) else repr(v)
    if isinstance(v, str):
        return '"' + v.replace("\\", "\\\\").replace('"', '\\"') + '"'
    if isinstance(v, list):
        return "{ " + ", ".join(literal(x, indent) for x in v) + " }" if v else "{}"
    if isinstance(v, dict):
        if not v:
            return "{}"
        parts = []
        for k, x in v.items():
            key = k if isinstance(k, str) and k.isidentifier() else "[" + literal(k) + "]"
            parts.append(key + " = " + literal(x, indent))
        return "{ " + ", ".join(parts) + " }"
    raise TypeError(v)


class Entry:
    """One animation entry: `tasks` maps a list index to a task description (a dict)."""

    def __init__(self, idx, actors, tasks, tree, id="preShift", name="", stored_actors=False):
        self.idx, self.actors, self.tasks, self.tree = idx, actors, tasks, tree
        self.id, self.name, self.stored_actors = id, name, stored_actors

    def lines(self):
        e = "animationsDesc[%d]" % self.idx
        out = ["%s = %s or {}" % (e, e)]
        if self.stored_actors:
            out.append("%s.actors = %s.actors or {}" % (e, e))
        else:
            out.append("%s.actors = %s" % (e, literal(self.actors)))
        out.append('%s.class = "TasksAnimation"' % e)
        out.append("%s.id = %s" % (e, literal(self.id)))
        out.append("%s.idx = %d" % (e, self.idx))
        out.append("%s.list = %s.list or {}" % (e, e))
        for index in sorted(self.tasks):
            out.append("%s.list[%d] = %s" % (e, index, literal(self.tasks[index])))
        if self.name is not None:
            out.append("%s.name = %s" % (e, literal(self.name)))
        out.append("%s.tree = %s" % (e, literal(self.tree)))
        return out


def write(content_dir, folder, scene, title, entries, chapter="chapter01"):
    path = os.path.join(content_dir, "chapters", "season02", chapter, folder, scene + "_animations.tbl")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    out = ["-- " + title, "animationsDesc = animationsDesc or {}"]
    for entry in entries:
        out.extend(entry.lines())
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")
    return path


class Builder:
    """Numbers task descriptions as they are added and builds the tree from nested lists.

    `task(...)` gives the index of a new description; `seq(...)` and `side(...)` are only
    readability markers for the nested lists of the tree (the nesting level decides how a list
    runs: odd levels in sequence, even levels side by side).
    """

    def __init__(self, first=1):
        self.tasks = {}
        self.next = first

    def task(self, cls, **keys):
        index = self.next
        self.next += 1
        desc = {"class": cls}
        desc.update(keys)
        self.tasks[index] = desc
        return index

    def off(self, cls, **keys):
        """A task left out of the tree when it is built (`taskEnabled` false)."""
        return self.task(cls, taskEnabled=False, **keys)

    def note(self, text):
        return self.task("Task", comment=text)

    def wait(self, ms):
        return self.task("Task", duration=ms)


def pt(x, y):
    return {"x": x, "y": y}


def tree_stats(tree):
    """(indices named, depth) of a tree."""
    count, depth = 0, 1
    for element in tree:
        if isinstance(element, list):
            c, d = tree_stats(element)
            count += c
            depth = max(depth, d + 1)
        else:
            count += 1
    return count, depth
