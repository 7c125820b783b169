"""The ground the city stands on: the two banks and the river between them, the sea, the raised
verges and pavements outside the blocks, the walls at the world's edge and the land beyond."""

import math

from plan import (EAST, GROUND_DEPTH, HIGHWAY_HALF, HIGHWAY_Z, KERB, NORTH, RIVER_BED,
                  RIVER_EAST, RIVER_WEST, ROAD_HALF, SEA_LAND_Z, SOUTH, WALL_HEIGHT,
                  WATER_LEVEL, WATERFRONT_X, WEST, CONNECTORS, STREETS, rect_minus)

OUTER = 413.0  # the outer edge of the pavements round the grid

# Openings in the south verge, for the places that stand in it (x0, z0, x1, z1).
FUEL_LOT = (-230.0, -466.0, -110.0, -413.0)
FUEL_DRIVEWAY = (-200.0, -413.0, -130.0, -407.0)
LAY_BY = (150.0, -466.0, 270.0, -446.0)
# The prison compound and the forecourt between it and the bridge, on the west bank.
PRISON = (-626.0, -111.0, -524.0, 111.0)
FORECOURT = (-524.0, -25.0, RIVER_WEST, 25.0)
# The bridges' decks, overlapping each bank by 3 m.
BRIDGE_HALF = 15.0
HIGHWAY_BRIDGE_HALF = 16.0
# The seafront street between the port and the dockyard, and its pavements.
SEAFRONT_PAVE = 13.0
PORT_GATES = (100.0, 300.0)
DOCK_GATES = (-100.0, -300.0)


def slabs(obj, rects, material):
    """Raised slabs over the rectangles, cut into tiles like the ground (see build_ground)."""
    for x0, z0, x1, z1 in rects:
        for xa, xb in tiles(x0, x1):
            for za, zb in tiles(z0, z1):
                obj.box_world((xa, 0, za), (xb, KERB, zb), [material], cast=False)


def across(x, half=ROAD_HALF):
    """The gap a street running north-south at x cuts through a strip."""
    return (x - half, -1e4, x + half, 1e4)


def tiles(lo, hi, step=100.0):
    """Cuts a span into pieces of at most `step` metres, cut on the street grid's lines."""
    cuts = sorted({lo, hi, *[c for c in STREETS if lo < c < hi]})
    out = []
    for a, b in zip(cuts, cuts[1:]):
        n = max(1, math.ceil((b - a) / step))
        out += [(a + (b - a) * k / n, a + (b - a) * (k + 1) / n) for k in range(n)]
    return out


def build_ground(city):
    """The ground is laid in tiles of a block's size: rays that wheels cast meet a small box's
    top where it is, where a box as long as the city answers a few centimetres off and throws
    a car that drives over it."""
    g = city.child("Ground")
    tunnel_lo, tunnel_hi = HIGHWAY_Z - HIGHWAY_HALF, HIGHWAY_Z + HIGHWAY_HALF
    for x0, x1 in [(RIVER_EAST, EAST), (WEST, RIVER_WEST)]:
        for xa, xb in tiles(x0, x1):
            for za, zb in tiles(SOUTH, NORTH):
                g.box_world((xa, -1, za), (xb, 0, zb), ["city_asphalt"], cast=False)
    # The tunnels' floors, behind the walls at the world's edge.
    g.box_world((WEST - 60, -1, tunnel_lo), (WEST, 0, tunnel_hi), ["city_asphalt"], cast=False)
    g.box_world((EAST, -1, tunnel_lo), (EAST + 60, 0, tunnel_hi), ["city_asphalt"], cast=False)
    # Quay walls down to the river bed and into the sea, in tiles too: their tops are under
    # the bridges' wheels.
    wall = ["city_quay_wall"]
    for x0, x1, y0, z0 in ((RIVER_EAST - 0.5, RIVER_EAST, RIVER_BED - 1, SOUTH),
                           (RIVER_WEST, RIVER_WEST + 0.5, RIVER_BED - 1, SOUTH),
                           (EAST, EAST + 0.5, -GROUND_DEPTH, SEA_LAND_Z)):
        for za, zb in tiles(z0, NORTH):
            g.box_world((x0, y0, za), (x1, 0, zb), wall, cast=False)
    g.box_world((RIVER_WEST, RIVER_BED - 2, SOUTH), (RIVER_EAST, RIVER_BED, NORTH),
                ["city_concrete"], cast=False)

    w = city.child("Water")
    w.mesh_world("box", (RIVER_WEST, WATER_LEVEL - 0.2, SOUTH - 30),
                 (RIVER_EAST, WATER_LEVEL, NORTH + 30), ["city_water"], cast=False)
    w.mesh_world("box", (EAST, WATER_LEVEL - 0.2, SEA_LAND_Z),
                 (EAST + 1800, WATER_LEVEL, NORTH + 1800),
                 ["city_water"], cast=False)

    # Land beyond the walls, seen and never reached.
    far = city.child("Beyond")
    for lo, hi in [((WEST - 1500, -0.2, NORTH), (EAST, 0, NORTH + 1500)),
                   ((WEST - 1500, -0.2, SOUTH - 1500), (EAST + 1800, 0, SOUTH)),
                   ((WEST - 1500, -0.2, SOUTH), (WEST, 0, NORTH)),
                   ((EAST, -0.2, SOUTH), (EAST + 1800, 0, SEA_LAND_Z))]:
        far.mesh_world("box", lo, hi, ["city_grass"], cast=False)
    forest = ["city_forest"]
    far.mesh_world("box", (WEST, 0, NORTH), (EAST, 16, NORTH + 14), forest)
    far.mesh_world("box", (WEST, 0, SOUTH - 14), (EAST + 40, 18, SOUTH), forest)
    tunnel_lo, tunnel_hi = HIGHWAY_Z - HIGHWAY_HALF, HIGHWAY_Z + HIGHWAY_HALF
    for x0, x1 in [(WEST - 14, WEST), (EAST, EAST + 40)]:
        z_end = NORTH + 14 if x0 < 0 else SEA_LAND_Z
        far.mesh_world("box", (x0, 0, SOUTH), (x1, 18, tunnel_lo), forest)
        far.mesh_world("box", (x0, 0, tunnel_hi), (x1, 18, z_end), forest)
        far.mesh_world("box", (x0, 9, tunnel_lo), (x1, 18, tunnel_hi), forest)
        # The tunnel's mouth: a concrete portal and darkness behind it.
        face = x1 if x0 < 0 else x0
        inward = 1 if x0 < 0 else -1
        lip = (face, face + inward * 1.0)
        far.mesh_world("box", (min(lip), 0, tunnel_lo - 1.5), (max(lip), 10, tunnel_lo),
                       ["city_concrete"])
        far.mesh_world("box", (min(lip), 0, tunnel_hi), (max(lip), 10, tunnel_hi + 1.5),
                       ["city_concrete"])
        far.mesh_world("box", (min(lip), 8.5, tunnel_lo), (max(lip), 10, tunnel_hi),
                       ["city_concrete"])
        deep = (face - inward * 0.5, face - inward * 60)
        far.mesh_world("box", (min(deep), 0, tunnel_lo), (max(deep), 9, tunnel_hi),
                       ["city_tunnel"], cast=False, receive=False)

    b = city.child("Bounds")
    b.solid_world((WEST - 2, -GROUND_DEPTH, SOUTH - 2), (WEST, WALL_HEIGHT, NORTH + 2))
    b.solid_world((EAST, -GROUND_DEPTH, SOUTH - 2), (EAST + 2, WALL_HEIGHT, NORTH + 2))
    b.solid_world((WEST - 2, -GROUND_DEPTH, SOUTH - 2), (EAST + 2, WALL_HEIGHT, SOUTH))
    b.solid_world((WEST - 2, -GROUND_DEPTH, NORTH), (EAST + 2, WALL_HEIGHT, NORTH + 2))
    # Parapets: along the quay (the bounds wall stops what climbs it) and both river banks,
    # where the wall behind the low stone is as high as a man can jump.
    b.mesh_world("box", (EAST - 0.6, 0, SEA_LAND_Z), (EAST, 1.1, NORTH), ["city_barrier"])
    openings = [(-1e4, -BRIDGE_HALF, 1e4, BRIDGE_HALF),
                (-1e4, HIGHWAY_Z - HIGHWAY_BRIDGE_HALF, 1e4, HIGHWAY_Z + HIGHWAY_BRIDGE_HALF)]
    for x0, x1 in [(RIVER_EAST, RIVER_EAST + 0.6), (RIVER_WEST - 0.6, RIVER_WEST)]:
        for r in rect_minus((x0, SOUTH, x1, NORTH), openings):
            b.mesh_world("box", (r[0], 0, r[1]), (r[2], 1.1, r[3]), ["city_barrier"])
            b.solid_world((r[0], 0, r[1]), (r[2], 3.0, r[3]))

    land = city.child("Verges")
    connectors = [across(x) for x in CONNECTORS]
    # North of the ring road.
    slabs(land, [(-OUTER, 407, 407, OUTER)], "city_pavement")
    slabs(land, [(RIVER_EAST, OUTER, EAST, NORTH), (RIVER_EAST, 407, -OUTER, OUTER),
                 (407, 407, EAST, OUTER)], "city_grass")
    # Along the river, with the street to the bridge and its footpaths.
    bridge_road = (-1e4, -ROAD_HALF, 1e4, ROAD_HALF)
    slabs(land, rect_minus((-OUTER, -407, -407, 407), [bridge_road]), "city_pavement")
    slabs(land, rect_minus((RIVER_EAST, -OUTER, -OUTER, 407),
                           [(-1e4, -BRIDGE_HALF, 1e4, BRIDGE_HALF)]), "city_grass")
    slabs(land, [(RIVER_EAST, ROAD_HALF, -OUTER, BRIDGE_HALF),
                 (RIVER_EAST, -BRIDGE_HALF, -OUTER, -ROAD_HALF)], "city_pavement")
    # South of the ring road, down to the highway, and the verge beyond it.
    slabs(land, rect_minus((-OUTER, -OUTER, EAST, -407), connectors + [FUEL_DRIVEWAY]),
          "city_pavement")
    slabs(land, rect_minus((RIVER_EAST, HIGHWAY_Z + HIGHWAY_HALF, EAST, -OUTER),
                           connectors + [FUEL_LOT, LAY_BY]), "city_grass")
    slabs(land, [(RIVER_EAST, SOUTH, EAST, HIGHWAY_Z - HIGHWAY_HALF)], "city_grass")
    # The harbour road's east pavement, broken by the gates, and the seafront street's.
    gates = [(-1e4, z - 8, 1e4, z + 8) for z in PORT_GATES + DOCK_GATES]
    slabs(land, rect_minus((WATERFRONT_X, -407, OUTER, 407),
                           gates + [(-1e4, -ROAD_HALF, 1e4, ROAD_HALF)]), "city_pavement")
    slabs(land, [(OUTER, ROAD_HALF, EAST - 0.6, SEAFRONT_PAVE),
                 (OUTER, -SEAFRONT_PAVE, EAST - 0.6, -ROAD_HALF)], "city_pavement")
    # The west bank: grass but for the highway, the prison and its forecourt.
    highway = (-1e4, HIGHWAY_Z - HIGHWAY_HALF, 1e4, HIGHWAY_Z + HIGHWAY_HALF)
    slabs(land, rect_minus((WEST, SOUTH, RIVER_WEST, NORTH), [highway, PRISON, FORECOURT]),
          "city_grass")
    return g
