#!/usr/bin/env python3
"""Writes the gameplay scene's city: content/prefabs/City.json and the city_* materials.

    python3 tools/city/generate_city.py          # writes the files
    python3 tools/city/generate_city.py --check  # fails if the committed files differ

Everything is laid out from the measurements in plan.py and seeded by name, so a run writes
the same files every time; commit what it writes. The parts:
  ground.py       the banks, river, sea, verges, world bounds and the land beyond
  streets.py      road markings, tram rails, the highway and its barriers
  blocks.py       the ordinary blocks of the street grid
  places.py       the named places where crime scenes are staged (City/Places/...)
  traffic.py      lane and tram paths, traffic signals (City/Traffic/...)
  pedestrians.py  pavement walks and waypoint walks (City/Pedestrians/...)
  greenery.py     trees and lamps along the avenue and the verges
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(1, os.path.dirname(HERE))  # tools/: what the generators share
sys.dont_write_bytecode = True  # the generator leaves nothing but its output in the tree

import materials  # noqa: E402
from blocks import generic_block  # noqa: E402
from greenery import build_greenery  # noqa: E402
from ground import build_ground  # noqa: E402
from pedestrians import build_pedestrians  # noqa: E402
from places import build_places  # noqa: E402
from scene import Obj, prefab_text  # noqa: E402
from streets import build_highway, build_streets  # noqa: E402
from traffic import build_traffic  # noqa: E402

# Block cells the places take (see places.py); every other cell is an ordinary block.
PLACE_CELLS = {(1, 5), (2, 5), (1, 6), (2, 6), (5, 6), (4, 3), (3, 4)}
# Corners kept as small plazas: level 9's finish is reached on foot on this one.
CORNER_PLAZAS = {(4, 1): ["SW"]}


def build_city():
    city = Obj("City")
    build_ground(city)
    build_streets(city)
    highway = build_highway(city)
    blocks = city.child("Blocks")
    for i in range(8):
        for j in range(8):
            if (i, j) not in PLACE_CELLS:
                block = generic_block(i, j, CORNER_PLAZAS.get((i, j), ()))
                blocks.children.append(block)
    build_places(city, highway)
    build_traffic(city)
    build_pedestrians(city)
    build_greenery(city)
    return city


def main():
    root = os.path.normpath(os.path.join(HERE, "..", ".."))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content", default=os.path.join(root, "content"),
                        help="the content folder to write into (default: the game's)")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail if the content folder's files differ")
    args = parser.parse_args()
    city = build_city()
    files = {os.path.join("prefabs", "City.json"): prefab_text(city)}
    files.update({os.path.join("materials", n): t for n, t in materials.files().items()})
    stale = []
    for name, text in files.items():
        path = os.path.join(args.content, name)
        if args.check:
            try:
                with open(path, encoding="utf-8") as f:
                    same = f.read() == text
            except OSError:
                same = False
            if not same:
                stale.append(path)
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    if stale:
        print("generated city files differ from what tools/city/generate_city.py writes: " +
              ", ".join(stale) + "; run it and commit what it writes", file=sys.stderr)
        return 1
    objects, components = city.count()
    print(f"City.json: {objects} objects, {components} components; "
          f"{len(materials.ALL)} materials" + (", up to date" if args.check else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
