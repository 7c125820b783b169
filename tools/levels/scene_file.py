"""Reads and writes the gameplay scene in its hand-made layout: an object's own fields on one
line, then its components one to a line, its prefab overrides, and its children indented below.

Hand edits to the scene's other roots survive a run of the generator as long as they keep to
this layout; anything else is rewritten into it."""

import json

PARTS = ("components", "overrides", "children")


def _line(value):
    return json.dumps(value, separators=(", ", ": "), ensure_ascii=False)


def _write(obj, indent, out):
    pad = " " * indent
    head = _line({k: v for k, v in obj.items() if k not in PARTS})[:-1]
    present = [p for p in PARTS if p in obj]
    if not present:
        out.append(pad + head + "}")
        return
    out.append(pad + head + ",")
    parts = []
    for part in present:
        value = obj[part]
        if part == "overrides" or not value:
            parts.append([pad + f' "{part}": ' + _line(value)])
        elif part == "components":
            lines = [pad + "   " + _line(c) for c in value]
            lines = [line + "," for line in lines[:-1]] + [lines[-1] + "]"]
            parts.append([pad + ' "components": ['] + lines)
        else:
            kids = []
            for i, child in enumerate(value):
                sub = []
                _write(child, indent + 2, sub)
                if i < len(value) - 1:
                    sub[-1] += ","
                kids.extend(sub)
            kids[-1] += "]"
            parts.append([pad + ' "children": ['] + kids)
    for i, part in enumerate(parts):
        if i < len(parts) - 1:
            part[-1] += ","
        out.extend(part)
    out[-1] += "}"


def scene_text(roots):
    out = []
    for i, root in enumerate(roots):
        sub = []
        _write(root, 2, sub)
        if i < len(roots) - 1:
            sub[-1] += ","
        out.extend(sub)
    text = '{"objects": [\n' + "\n".join(out) + "\n]}\n"
    json.loads(text)  # the layout above must still be JSON
    return text


def read_roots(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)["objects"]


def replace_roots(roots, generated):
    """The scene's roots with each generated root in the place of the one of its name; new
    ones go after the last root they could follow (before the avatars)."""
    by_name = {r["name"]: r for r in generated}
    out = [by_name.pop(r.get("name"), r) for r in roots]
    if by_name:
        at = next(i for i, r in enumerate(out) if r.get("name") == "BikeLevels") + 1
        out[at:at] = list(by_name.values())
    return out
