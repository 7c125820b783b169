"""Where people walk: closed SplinePaths round blocks on their pavements and through the park
(points are world positions on the pavement, y = 0.15), and waypoint walks whose children, in
order, are the stops of a MyWayPoint walker."""

from plan import KERB, SLAB_HALF, cell_center, rounded_loop
from traffic import path

# Blocks whose pavements have a walk round them, and which way it goes.
WALKED_BLOCKS = [(3, 3, True), (4, 4, False), (2, 3, True), (5, 4, False), (4, 2, True),
                 (3, 5, False), (5, 6, True), (4, 3, False), (3, 4, True), (2, 4, False),
                 (5, 3, True), (4, 5, False)]

WAYPOINT_WALKS = {
    "SquareStroll": [(-66, 16), (-68, 52), (-30, 54), (-24, 16)],
    "PondCircuit": [(-289, 151), (-251, 151), (-251, 190), (-289, 190)],
    "HospitalVisitors": [(118, 212), (150, 240), (182, 212), (150, 209)],
    "BankQueue": [(24, -40), (30, -14), (70, -14), (76, -40)],
}


def build_pedestrians(city):
    p = city.child("Pedestrians")
    for k, (i, j, clockwise) in enumerate(WALKED_BLOCKS):
        cx, cz = cell_center(i, j)
        e = SLAB_HALF - 3
        corners = [(cx - e, KERB, cz - e), (cx - e, KERB, cz + e), (cx + e, KERB, cz + e),
                   (cx + e, KERB, cz - e)]
        if not clockwise:
            corners.reverse()
        path(p, f"Walk{k + 1:02d}", rounded_loop(corners, 2.0), True)
    # Round the park's lawn and grove, on their footpaths and along their edges.
    for name, (i, j) in (("ParkLawn", (2, 5)), ("ParkGrove", (1, 6))):
        cx, cz = cell_center(i, j)
        corners = [(cx, KERB + 0.06, cz - 38), (cx, KERB + 0.06, cz + 38),
                   (cx + 38, KERB, cz + 38), (cx + 38, KERB, cz - 38)]
        path(p, name, rounded_loop(corners, 3.0), True)
    walks = p.child("Waypoints")
    for name, stops in WAYPOINT_WALKS.items():
        w = walks.child(name)
        for k, (x, z) in enumerate(stops):
            w.child(f"P{k}", (x, KERB, z))
    return p
