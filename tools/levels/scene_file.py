"""Reads the gameplay scene and puts the generated roots in it; it is written back in the layout
of tools/scene_text.py. Hand edits to the scene's other roots survive a run of the generator as
long as they keep to that layout; anything else is rewritten into it."""

import json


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
