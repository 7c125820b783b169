"""The city's street life for the gameplay scene: traffic on the lanes and the highway, the two
trams, pedestrians on the walks and the waypoint walkers, all under one root "StreetLife".

The paths are the generated city's (content/prefabs/City.json, placed in the scene as "City").
Riders of one path set off apart by their follower's `startDistance` and share its speed, so
none catches up with another of its own path; speeds differ a little from path to path. Each
is placed where it sets off, facing along its way (the follower puts it there on its first step
anyway, this only keeps the first frame right)."""

import json
import math
from pathlib import Path

from parts import num, vec, yaw_towards

CITY_FILE = Path(__file__).resolve().parents[2] / "content" / "prefabs" / "City.json"
PAINTS = ["traffic_paint_blue", "traffic_paint_white", "traffic_paint_yellow"]
LOOKS = ["civilian_a", "civilian_b"]

# (lane, cars, speed m/s): the ring road twice round the city, the north-south corridors
# (Lane03..10) and the east-west ones (Lane11..18) a block wide, the bridge loop and the highway
# (open paths tunnel to tunnel, fast lane first).
LANES = ([("Lane01", 3, 9.0), ("Lane02", 3, 8.5)] +
         [(f"Lane{n:02d}", 2 if n % 2 else 1, 7.5 + 0.25 * (n % 5)) for n in range(3, 19)] +
         [("Lane19", 1, 7.0)] +
         [(f"Highway{way}{k}", 1, 18.0 - 2.0 * k) for way in ("East", "West") for k in (1, 2, 3)])
TRAMS = 2
TRAM_SPEED = 6.0
# (walk, people, speed): half the walks go round the other way.
WALKS = ([(f"Walk{n:02d}", 2 if n <= 10 else 1, 1.1 + 0.05 * (n % 6)) for n in range(1, 13)] +
         [("ParkLawn", 1, 1.0), ("ParkGrove", 1, 1.2)])
# (route, reverse, random, speed): a forward walker would stop for good at its last stop.
WALKERS = [("SquareStroll", True, False, 1.3), ("PondCircuit", True, False, 1.4),
           ("HospitalVisitors", True, False, 1.2), ("BankQueue", False, True, 1.25)]


def _child(obj, name):
    return next(c for c in obj.get("children", []) if c.get("name") == name)


def _find(root, path):
    obj = root
    for name in path.split("/"):
        obj = _child(obj, name)
    return obj


class Polyline:
    """A path's points as the follower rides them: a polyline near enough to its curve to
    place a rider and to space riders out (the follower wraps any rounding on a loop)."""

    def __init__(self, city, path):
        spline = next(c for c in _find(city, path)["components"] if c["class"] == "SplinePath")
        self.points = spline["points"]
        self.closed = spline.get("closed", False)
        ends = self.points + self.points[:1] if self.closed else self.points
        self.legs = list(zip(ends, ends[1:]))
        self.length = sum(math.dist(a, b) for a, b in self.legs)

    def at(self, distance):
        """The point `distance` metres from the first and the way the path runs there."""
        for a, b in self.legs:
            leg = math.dist(a, b)
            if distance <= leg or (a, b) == self.legs[-1]:
                t = min(distance / leg, 1.0) if leg else 0.0
                return [p + (q - p) * t for p, q in zip(a, b)], (b[0] - a[0], b[2] - a[2])
            distance -= leg
        raise ValueError("a path without points")


def _riders(city, path, count, speed, phase):
    """Where `count` riders of the path at `speed` set off, evenly apart and the first `phase`
    (0 to 1) of the gap in: (startDistance, position, yaw) each, the distance counted along
    their way as the follower counts it."""
    line = Polyline(city, path)
    out = []
    for i in range(count):
        start = line.length * (i + phase) / count
        along = line.length - start if speed < 0 else start
        point, (dx, dz) = line.at(along)
        if speed < 0:
            dx, dz = -dx, -dz
        out.append((num(start), vec(point), yaw_towards(dx, dz)))
    return out


def _phase(k):
    """Spreads the k-th path's riders from the others': lanes share stretches of street and
    their first points lie close together."""
    return (k * 0.618) % 1.0


def _follower(root, path, speed, start):
    follower = {"class": "SplineFollower", "path": f"City/{path}", "speed": num(speed)}
    if start:
        follower["startDistance"] = start
    return {root: {"components": [follower]}}


def _instance(prefab, name, position, yaw, overrides):
    return {"prefab": prefab, "name": name, "position": position, "rotation": [0, yaw, 0],
            "overrides": overrides}


def traffic(city):
    cars = []
    for k, (lane, count, speed) in enumerate(LANES):
        riders = _riders(city, f"Traffic/{lane}", count, speed, _phase(k))
        for i, (start, position, yaw) in enumerate(riders):
            overrides = _follower("TrafficCar", f"Traffic/{lane}", speed, start)
            paint = PAINTS[len(cars) % len(PAINTS)]
            overrides["TrafficCar/Body"] = {
                "components": [{"class": "MeshRenderer", "materials": [paint]}]}
            cars.append(_instance("TrafficCar", f"Car{lane}_{i}", position, yaw, overrides))
    for i, (start, position, yaw) in enumerate(
            _riders(city, "Traffic/Tram01", TRAMS, TRAM_SPEED, 0.0)):
        cars.append(_instance("Tram", f"Tram{i + 1}", position, yaw,
                              _follower("Tram", "Traffic/Tram01", TRAM_SPEED, start)))
    return {"name": "Traffic", "children": cars}


def pedestrians(city):
    people = []
    for n, (walk, count, speed) in enumerate(WALKS):
        speed = -speed if n % 2 else speed
        for i, (start, position, yaw) in enumerate(
                _riders(city, f"Pedestrians/{walk}", count, speed, _phase(n))):
            overrides = _follower("Civilian", f"Pedestrians/{walk}", speed, start)
            overrides["Civilian/Model"] = {
                "components": [{"class": "RigBody", "look": LOOKS[(n + i) % len(LOOKS)]}]}
            people.append(_instance("Civilian", f"Civilian{walk}_{i}", position, yaw, overrides))
    for route, reverse, rand, speed in WALKERS:
        path = f"City/Pedestrians/Waypoints/{route}"
        stops = [c["name"] for c in _find(city, f"Pedestrians/Waypoints/{route}")["children"]]
        first = _find(city, f"Pedestrians/Waypoints/{route}/{stops[0]}")["position"]
        walker = {"class": "MyWayPoint", "path": path, "speed": num(speed), "reverse": reverse,
                  "rand": rand, "waypoints": [f"{path}/{s}" for s in stops]}
        people.append({"prefab": "Walker", "name": f"Walker{route}", "position": vec(first),
                       "overrides": {"Walker": {"components": [walker]}}})
    return {"name": "Pedestrians", "children": people}


def build_street_life():
    """The root object "StreetLife" in the scene file's object form."""
    city = json.loads(CITY_FILE.read_text(encoding="utf-8"))["object"]
    return {"name": "StreetLife", "children": [traffic(city), pedestrians(city)]}
