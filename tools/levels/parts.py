"""The pieces a level is built from, as objects of the scene file: waypoints, crime scenes,
gangsters, bystanders and props. Positions are world positions (x east, z north, y up)."""

import scene_text
from scene_text import num, vec

GPM = "GamePlayManager"
CHECKPOINT_SOUND = "CheckpointSound"
STANDING = 0.2  # feet on the ground: just above a block's slab, a short drop onto the road


def yaw_towards(dx, dz):
    return num(scene_text.yaw_towards(dx, dz))


def obj(name, position=None, yaw=None, tag=None, active=None, components=None, children=None,
        prefab=None, overrides=None):
    out = {}
    if prefab:
        out["prefab"] = prefab
    out["name"] = name
    if tag:
        out["tag"] = tag
    if position is not None:
        out["position"] = vec(position)
    if yaw:
        out["rotation"] = [0, num(yaw), 0]
    if active is not None:
        out["active"] = active
    if components:
        out["components"] = components
    if overrides:
        out["overrides"] = overrides
    if children:
        out["children"] = children
    return out


def glow(shape, size, material, lift):
    return {"class": "MeshRenderer", "mesh": shape, "size": vec(size), "center": [0, num(lift), 0],
            "materials": [material], "castShadows": False, "receiveShadows": False}


def trigger(size):
    return {"class": "BoxCollider", "isTrigger": True, "size": vec(size),
            "center": [0, num(size[1] / 2), 0]}


def checkpoint(path, name, at, along, reveal, active, on_foot=False):
    """A waypoint across the way the player comes: reaching it shows `reveal` (a path).
    `along` is the way's heading in degrees (0 north, 90 east)."""
    if on_foot:
        size, ring = (6, 4, 3), (3, 3, 3)
    else:
        size, ring = (16, 6, 6), (8, 5, 8)
    burst = obj("Burst", active=False, components=[
        {"class": "MeshRenderer", "mesh": "sphere", "size": [3, 3, 3], "center": [0, 1.5, 0],
         "materials": ["waypoint_glow"], "castShadows": False}])
    return obj(name, at, yaw=along, active=active, components=[
        trigger(size),
        {"class": "CheckPoints", "nextDestination": reveal, "SoundClick": CHECKPOINT_SOUND,
         "hitparticles": f"{path}/{name}/Burst"}],
        children=[obj("Marker", components=[glow("cylinder", ring, "waypoint_glow", ring[1] / 2)]),
                  burst])


def destination(name, at, along, tag, active, width=16, depth=12):
    """Where the drive ends: "carOut" puts the hero on foot at the crime scene, "Finish" ends
    the level. The trigger spans the whole carriageway so either way in reaches it."""
    material = "finish_glow" if tag == "Finish" else "crime_scene_glow"
    return obj(name, at, yaw=along, tag=tag, active=active, components=[
        trigger((width, 6, depth)), {"class": "DestinationPoint", "gpm": GPM}],
        children=[obj("Marker", components=[glow("cylinder", (12, 8, 12), material, 4)])])


def brawler(name, at, face, target="PlayerCharacter"):
    return obj(name, at, yaw=face, prefab="Brawler", overrides={
        "Brawler": {"components": [{"class": "EnemyMovement", "playerTarget": target}]}})


def gunman(name, at, face, fellows, detection, shooting, patrol=None):
    comps = []
    if patrol:
        comps.append({"class": "SplineFollower", "path": patrol})
    comps.append({"class": "EnemyAI", "detectionDistance": detection,
                  "shootingDistance": shooting, "enemyFellow": fellows})
    return obj(name, at, yaw=face, prefab="Gunman", overrides={"Gunman": {"components": comps}})


def patrol_path(name, points):
    return obj(name, components=[{"class": "SplinePath", "closed": True,
                                  "points": [vec(p) for p in points]}])


def bystander(name, at, face, protected):
    """A civilian standing at the scene; a protected one fails the level when run into."""
    return obj(name, at, yaw=face, prefab="ProtectedCivilian" if protected else "Civilian")


def mesh(shape, size, center, material):
    return {"class": "MeshRenderer", "mesh": shape, "size": vec(size), "center": vec(center),
            "materials": [material]}


def armoured_van(name, at, face, size, material):
    """A solid van standing on the ground: a strongbox body behind a cab, on four wheels."""
    width, height, length = size
    body_h, wheel = height - 0.45, 0.9
    cab = length * 0.28
    parts_ = [
        {"class": "BoxCollider", "size": vec(size), "center": [0, num(height / 2), 0]},
        mesh("box", (width, body_h, length - cab), (0, 0.45 + body_h / 2, -cab / 2), material),
        mesh("box", (width, body_h * 0.8, cab), (0, 0.45 + body_h * 0.4, (length - cab) / 2),
             material),
        mesh("box", (width * 0.9, body_h * 0.3, 0.05), (0, 0.45 + body_h * 0.6, length / 2),
             "car_trim"),
        mesh("box", (width + 0.02, 0.12, length * 0.5), (0, 0.45 + body_h * 0.55, -cab / 2),
             "city_gold"),
    ]
    wheels = []
    for x in (-width / 2, width / 2):
        for z in (-length * 0.32, length * 0.32):
            wheels.append(obj(f"Wheel{len(wheels) + 1}", (x, wheel / 2, z), components=[
                mesh("cylinder", (wheel, 0.3, wheel), (0, 0, 0), "vehicle_tyre")]))
            wheels[-1]["rotation"] = [0, 0, 90]  # a cylinder stands on its end
    return obj(name, at, yaw=face, components=parts_, children=wheels)


def reveal_at_kills(name, count, reveal, hide=None):
    fields = {"class": "RevealAtKillCount", "count": count, "reveal": reveal}
    if hide:
        fields["hide"] = hide
    return obj(name, components=[fields])


def distance_marker(name, target, vehicle, label, active=True):
    """The arrow over the vehicle in play pointing at `target`, with the distance left on the
    driving interface's label."""
    marker = obj(name, active=active, prefab="DistanceMarker", components=[
        {"class": "RideAlong", "target": vehicle, "hiddenWhile": "PlayerCharacter",
         "height": 2.1}], overrides={
        "DistanceMarker": {"components": [{"class": "MyLookAt", "target": target,
                                           "distTxt": label}]}})
    marker["scale"] = [3.5, 3.5, 3.5]  # the prefab's arrow is a hand's length; this one is seen from a car
    return marker
