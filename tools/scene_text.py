"""What the content generators share: numbers as the content files spell them, and the writer of
scene and prefab files in their hand-made layout (an object's own fields on one line, then its
components one to a line, its prefab overrides, and its children indented below)."""

import json
import math

PARTS = ("components", "overrides", "children")


def num(value):
    """A coordinate rounded to the millimetre, whole numbers without a fraction."""
    value = round(float(value), 3)
    if value == 0:
        return 0
    return int(value) if value.is_integer() else value


def vec(values):
    return [num(v) for v in values]


def yaw_towards(dx, dz):
    """The turn about the vertical that points an object's forward axis (+z) along (dx, dz)."""
    return math.degrees(math.atan2(dx, dz))


def _line(value):
    return json.dumps(value, separators=(", ", ": "), ensure_ascii=False)


def write_object(obj, indent, out):
    """Appends the lines of one object (a dict in the file's form) to `out`."""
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
                write_object(child, indent + 2, sub)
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
    """A scene file of these root objects."""
    out = []
    for i, root in enumerate(roots):
        sub = []
        write_object(root, 2, sub)
        if i < len(roots) - 1:
            sub[-1] += ","
        out.extend(sub)
    text = '{"objects": [\n' + "\n".join(out) + "\n]}\n"
    json.loads(text)  # the layout above must still be JSON
    return text


def prefab_text(root):
    """A prefab file of this root object."""
    out = []
    write_object(root, 1, out)
    text = '{"object":\n' + "\n".join(out) + "}\n"
    json.loads(text)
    return text
