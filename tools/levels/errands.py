"""A level's passenger errand in the gameplay scene's object form: twelve waiting passengers
(the `Passenger` prefab), their drop-off points (the `DropOff` prefab) and the `FreeModeManager`
that picks one pair of them each time the level starts."""

PASSENGERS = 12  # the manager draws an index from 0 to 11
GAMEPLAY_MANAGER = "GamePlayManager"
SEAT = "PlayerCar/Seat"  # where a passenger rides, inside the vehicle that picks them up


def _mm(values):
    return [round(float(v), 3) for v in values]


def _point(value, size, what):
    if (not isinstance(value, (list, tuple)) or len(value) != size
            or not all(isinstance(v, (int, float)) and not isinstance(v, bool) for v in value)):
        raise ValueError(f"{what}: expected {size} numbers, got {value!r}")
    return _mm(value)


def _passenger(index, pickup, gpm, seat):
    x, y, z, yaw = _point(pickup, 4, f"pickups[{index}]")
    return {
        "prefab": "Passenger", "name": f"Passenger{index + 1:02d}",
        "position": [x, y, z], "rotation": [0, yaw, 0],
        # Scene paths: a prefab cannot name the manager or the vehicle's seat.
        "overrides": {"Passenger/Person/Customer": {"components": [
            {"class": "PickUpScript", "gpm": gpm, "sitPoint": seat}]}},
    }


def _drop_off(index, at, gpm):
    return {
        "prefab": "DropOff", "name": f"DropOff{index + 1:02d}", "active": False, "position": at,
        "overrides": {"DropOff": {"components": [{"class": "Obstacles", "gpm": gpm}]}},
    }


def build_errand(level_path, pickups, dropoff, gpm=GAMEPLAY_MANAGER, seat=SEAT):
    """The objects to add to the children of the level root at `level_path` (the scene path,
    e.g. "CarLevels/Level6"): one "Errand" holding the passengers at `pickups` (12 (x, y, z,
    yaw) ground points beside a road, each facing the road by yaw degrees) and their drop-off
    points, all at `dropoff` (x, y, z, on the road). Numbers are rounded to millimetres."""
    if not isinstance(level_path, str) or not level_path or level_path.strip("/") != level_path:
        raise ValueError(f"level_path: expected a scene path like 'CarLevels/Level6', "
                         f"got {level_path!r}")
    if not isinstance(pickups, (list, tuple)) or len(pickups) != PASSENGERS:
        raise ValueError(f"pickups: expected {PASSENGERS} points, got {pickups!r}")
    at = _point(dropoff, 3, "dropoff")
    passengers = [_passenger(i, p, gpm, seat) for i, p in enumerate(pickups)]
    drop_offs = [_drop_off(i, at, gpm) for i in range(PASSENGERS)]
    errand = f"{level_path}/Errand"
    manager = {
        "class": "FreeModeManager",
        "customers": [f"{errand}/{p['name']}/Person" for p in passengers],
        "destinationPoint": [f"{errand}/{d['name']}" for d in drop_offs],
    }
    return [{"name": "Errand", "components": [manager], "children": passengers + drop_offs}]

