#!/usr/bin/env python3
"""Writes the levels of the gameplay scene into content/scenes/GamePlay.json: the roots
"StartPoints", "CarLevels" and "BikeLevels" (from the stories in levels.py, staged at the
places of the city prefab) and "StreetLife" (traffic and pedestrians, street_life.py).

    python3 tools/levels/generate_levels.py          # rewrites the scene
    python3 tools/levels/generate_levels.py --check  # fails if the committed scene differs

The scene's other roots are kept as they are (in the layout of scene_file.py), so they may be
edited by hand; these four are not: edit the generator.
"""

import argparse
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
sys.path.insert(1, os.path.dirname(HERE))  # tools/: what the generators share
sys.dont_write_bytecode = True  # the generator leaves nothing but its output in the tree

import parts as p  # noqa: E402
from levels import STORIES, story_of  # noqa: E402
from scene_file import read_roots, replace_roots  # noqa: E402
from scene_text import scene_text  # noqa: E402
from errands import build_errand  # noqa: E402
from street_life import build_street_life  # noqa: E402

SCENE = os.path.join(ROOT, "content", "scenes", "GamePlay.json")
CITY = os.path.join(ROOT, "content", "prefabs", "City.json")
VEHICLE_HEIGHT = 1.0  # a vehicle's start, dropped onto its wheels
ARRIVAL_BACK = 14.0   # how far before a crime scene's middle the hero gets out


class Places:
    """The city's places: their middles and approach points, as the city prefab has them."""

    def __init__(self, path):
        with open(path, encoding="utf-8") as f:
            city = json.load(f)["object"]
        places = next(c for c in city["children"] if c["name"] == "Places")
        self.middle, self.approach = {}, {}
        for place in places["children"]:
            x, _, z = place["position"]
            approach = next(c for c in place["children"] if c["name"] == "Approach")
            ax, _, az = approach["position"]
            heading = (approach.get("rotation") or [0, 0, 0])[1]
            self.middle[place["name"]] = (x, z)
            self.approach[place["name"]] = (x + ax, z + az, heading)


def unit(dx, dz):
    length = math.hypot(dx, dz)
    return dx / length, dz / length


class Frame:
    """A crime scene's frame: forward from where the hero arrives towards the middle."""

    def __init__(self, middle, towards_from):
        self.mx, self.mz = middle
        self.fx, self.fz = unit(middle[0] - towards_from[0], middle[1] - towards_from[1])

    def at(self, forward, side, y=p.STANDING):
        # The right of heading (fx, fz) seen from above with north up is (fz, -fx).
        return (self.mx + forward * self.fx + side * self.fz, y,
                self.mz + forward * self.fz - side * self.fx)

    def facing_back(self):
        return p.yaw_towards(-self.fx, -self.fz)

    def facing_on(self):
        return p.yaw_towards(self.fx, self.fz)


def road_centre(x, z, heading):
    """The middle of the carriageway beside an approach point on a street of the grid."""
    if round(heading) % 180 == 0:  # a north-south street
        centre = round(x / 100) * 100
        return (centre if abs(x - centre) <= 7 else x), z
    centre = round(z / 100) * 100
    return x, (centre if abs(z - centre) <= 7 else z)


def arrival_frame(places, name, middle=None, towards_from=None):
    middle = middle or places.middle[name]
    if towards_from is None:
        ax, az, _ = places.approach[name]
        towards_from = (ax, az)
    return Frame(middle, towards_from)


def crime_scene(places, name):
    """The "carOut" trigger across the road by a place's approach."""
    x, z, heading = places.approach[name]
    if name == "Highway":  # the lay-by side of the westbound carriageway
        return (x, 0, z - 3.5), heading
    cx, cz = road_centre(x, z, heading)
    return (cx, 0, cz), heading


def gang_objects(path, frame, gang, prefix=""):
    """Brawlers and gunmen at the crime scene, each facing the way the hero comes. Gunmen
    call each other when one of them is alerted."""
    names = [f"{prefix}{kind}{i + 1}" for i, (kind, _, _) in enumerate(gang)]
    gunmen = [f"{path}/{n}" for n, (kind, _, _) in zip(names, gang) if kind == "Gunman"]
    out = []
    for name, (kind, forward, side) in zip(names, gang):
        at = frame.at(forward, side)
        if kind == "Brawler":
            out.append(p.brawler(name, at, frame.facing_back()))
        else:
            fellows = [g for g in gunmen if not g.endswith("/" + name)]
            out.append(p.gunman(name, at, frame.facing_back(), fellows, detection=30,
                                shooting=16))
    return out


def bystander_objects(frame, bystanders):
    return [p.bystander(f"{kind}{i + 1}", frame.at(f, s), frame.facing_back(), protected=True)
            for i, (kind, f, s) in enumerate(bystanders)]


def scene_objects(path, story, frame):
    kids = gang_objects(path, frame, story["gang"])
    kids += bystander_objects(frame, story.get("bystanders", []))
    for name, f, s, turn, size, material in story.get("props", []):
        kids.append(p.armoured_van(name, frame.at(f, s, 0), frame.facing_on() + turn, size,
                                   material))
    for i, (f, s) in enumerate(story.get("stolen_cars", [])):
        kids.append(p.obj(f"StolenCar{i + 1}", frame.at(f, s, 0.6), frame.facing_on(),
                          prefab="EnemyCar"))
    return kids


def waypoints(path, drive, last_reveal, on_foot=False):
    out = []
    points = drive["waypoints"]
    for i, (x, z, heading) in enumerate(points):
        reveal = f"{path}/Checkpoint{i + 2}" if i + 1 < len(points) else last_reveal
        out.append(p.checkpoint(path, f"Checkpoint{i + 1}", (x, 0, z), heading, reveal,
                                active=i == 0, on_foot=on_foot))
    return out


def marker(path, name, target, mode, active=True):
    vehicle, controls = ("PlayerCar", "CarControls") if mode == 1 else ("PlayerBike",
                                                                          "BikeControls")
    return p.distance_marker(name, f"{path}/{target}", vehicle,
                             f"MainCanvas/{controls}/Distance/Label", active)


def drive_level(path, places, story, drive, mode):
    frame = arrival_frame(places, story["place"])
    at, heading = crime_scene(places, story["place"])
    name = "CrimeScene1" if "second" in story else "Destination"
    kids = waypoints(path, drive, f"{path}/{name}")
    kids.append(p.destination(name, at, heading, "carOut", active=False))
    kids.append(marker(path, "DistanceMarker", name, mode))
    kids.append(p.obj("Gang", children=scene_objects(f"{path}/Gang", story, frame)))
    if "errand" in drive:
        kids += build_errand(path, drive["errand"]["pickups"], drive["errand"]["dropoff"])
    if "second" in story:
        kids += second_scene(path, places, story["second"])
    return kids


def second_scene(path, places, second):
    frame = Frame(second["middle"], second["from_"])
    x, z, heading = second["waypoint"]
    at, arrive_heading = crime_scene(places, second["place"])
    fx, fz = second["finish"]
    # The return drive is always in the car (the middle of the level puts the hero back in it).
    return [
        p.reveal_at_kills("RevealReturn", 2, f"{path}/Return", hide=f"{path}/DistanceMarker"),
        marker(path, "DistanceMarker2", "CrimeScene2", 1, active=False),
        p.reveal_at_kills("RevealMarker2", 2, f"{path}/DistanceMarker2"),
        p.checkpoint(path, "Return", (x, 0, z), heading, f"{path}/CrimeScene2", active=False),
        p.destination("CrimeScene2", at, arrive_heading, "carOut", active=False),
        p.obj("Ship", children=gang_objects(f"{path}/Ship", frame, second["gang"], "Ship")),
        p.reveal_at_kills("RevealFinish", 6, f"{path}/Finish"),
        p.destination("Finish", frame.at(fx, 0, 0), frame.facing_on(), "Finish", active=False,
                      width=12),
    ]


def walk_level(path, places, story, walk, mode):
    """Level 3: the hero starts on foot near the crime scene; the last waypoint shows it."""
    last = walk["waypoints"][-1]
    frame = Frame(places.middle[story["place"]], (last[0], last[1]))
    kids = waypoints(path, walk, f"{path}/FightArea", on_foot=True)
    kids.append(p.obj("FightArea", (0, 0, 0), active=False,
                      children=scene_objects(f"{path}/FightArea", story, frame)))
    if mode == 1:
        kids.append(parked_car(path, walk))
    return kids


def parked_car(path, walk):
    """The hero's chosen car, parked at the kerb where he set out on foot."""
    x, z, _ = walk["start"]
    at = (x - 10, 1.04, -394.3)
    return p.obj("ParkedCar", at, -90, components=[
        {"class": "SelectVehicle", "largeCar": f"{path}/ParkedCar/Large",
         "smallCar": f"{path}/ParkedCar/Small"}],
        children=[
            p.obj("Large", prefab="LuxurySaloon", components=[
                {"class": "BoxCollider", "size": [2.0, 1.3, 5.0], "center": [0, -0.35, 0]}]),
            p.obj("Small", prefab="HunchbackCoupe", active=False, components=[
                {"class": "BoxCollider", "size": [1.7, 1.3, 3.4], "center": [0, -0.35, 0]}])])


def level_root(places, mode, level):
    group = "CarLevels" if mode == 1 else "BikeLevels"
    path = f"{group}/Level{level}"
    story = STORIES[story_of(mode, level)]
    vehicle = "car" if mode == 1 else "bike"
    if "walks" in story:
        kids = walk_level(path, places, story, story["walks"][vehicle], mode)
    else:
        kids = drive_level(path, places, story, story["drives"][vehicle], mode)
    return p.obj(f"Level{level}", active=False, children=kids)


def levels_root(places, mode):
    name = "CarLevels" if mode == 1 else "BikeLevels"
    roots = [level_root(places, mode, 1), p.obj("Unused", active=False)]
    roots += [level_root(places, mode, level) for level in range(2, 10)]
    return p.obj(name, children=roots)


def start_entry(index, x, y, z, heading):
    return {"name": str(index), "position": p.vec((x, y, z)), "rotation": [0, p.num(heading), 0]}


def start_points(places):
    car, bike = {}, {}
    for mode, table in ((1, car), (2, bike)):
        vehicle = "car" if mode == 1 else "bike"
        for level in range(1, 10):
            story = STORIES[story_of(mode, level)]
            entry = 0 if level == 1 else level
            if "walks" in story:
                x, z, heading = story["walks"][vehicle]["start"]
                table[entry] = start_entry(entry, x, p.STANDING, z, heading)
            else:
                x, z, heading = story["drives"][vehicle]["start"]
                table[entry] = start_entry(entry, x, VEHICLE_HEIGHT, z, heading)
        table[1] = start_entry(1, 0, VEHICLE_HEIGHT, 0, 0)  # never used
    x, z, heading = STORIES[9]["back_in_car"]
    car[10] = start_entry(10, x, VEHICLE_HEIGHT, z, heading)
    fighter = {}
    for story in STORIES.values():
        for scene in (story, story.get("second")):
            if scene and "arrival" in scene:
                frame = (Frame(scene["middle"], scene["from_"]) if "middle" in scene
                         else arrival_frame(places, scene["place"]))
                x, y, z = frame.at(-ARRIVAL_BACK, 0)
                fighter[scene["arrival"]] = start_entry(scene["arrival"], x, y, z,
                                                        frame.facing_on())
    groups = [("Car", car), ("Bike", bike), ("Fighter", fighter)]
    return p.obj("StartPoints", children=[
        p.obj(name, children=[table[i] for i in sorted(table)]) for name, table in groups])


def generated_roots():
    places = Places(CITY)
    return [start_points(places), levels_root(places, 1), levels_root(places, 2),
            build_street_life()]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="fail when the committed scene differs from what would be written")
    args = parser.parse_args()
    text = scene_text(replace_roots(read_roots(SCENE), generated_roots()))
    with open(SCENE, encoding="utf-8") as f:
        current = f.read()
    if args.check:
        if current != text:
            print(f"{SCENE} is not what tools/levels/generate_levels.py writes; run it",
                  file=sys.stderr)
            return 1
        return 0
    if current != text:
        with open(SCENE, "w", encoding="utf-8") as f:
            f.write(text)
        print(f"wrote {os.path.relpath(SCENE, ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
