"""Trees and lamps along the avenue, the riverside, the verges and the seafront."""

import random

from ground import FORECOURT, FUEL_LOT, LAY_BY, PRISON
from plan import (CONNECTORS, EAST, HIGHWAY_HALF, HIGHWAY_Z, NORTH, RIVER_WEST, ROAD_HALF, SOUTH,
                  STREETS, WEST)
from props import bench, lamp, tree


def clear_of_streets(x, margin=12.0, streets=STREETS):
    return all(abs(x - s) > ROAD_HALF + margin for s in streets)


def build_greenery(city):
    rng = random.Random("greenery")
    g = city.child("Greenery")
    avenue = g.child("Avenue")
    for x in range(-390, 391, 22):
        if clear_of_streets(x):
            for z in (ROAD_HALF + 1.5, -ROAD_HALF - 1.5):
                tree(avenue, x, z, rng, kind="round")
    riverside = g.child("Riverside")
    for z in range(-395, 396, 30):
        if abs(z) > 20:
            tree(riverside, -438, z, rng)
    for z in range(-380, 381, 48):
        if abs(z) > 20:
            lamp(riverside, -456.5 + 2, z, 0, 0, height=5)
            bench(riverside, -450, z + 6, along_x=False)
    north = g.child("NorthVerge")
    for x in range(-440, int(EAST) - 10, 40):
        tree(north, x + rng.uniform(-4, 4), 440 + rng.uniform(-10, 10), rng)
    south = g.child("SouthVerge")
    keep_out = [FUEL_LOT, LAY_BY]
    for x in range(-440, int(EAST) - 10, 34):
        z = -440
        if not clear_of_streets(x, 4, CONNECTORS):
            continue
        if any(r[0] - 6 < x < r[2] + 6 and r[1] - 6 < z < r[3] + 6 for r in keep_out):
            continue
        tree(south, x, z + rng.uniform(-8, 8), rng)
    # Copses on the west bank round the prison, clear of its walls and the roads.
    west = g.child("WestBank")
    keep_out = [(PRISON[0] - 12, PRISON[1] - 12, PRISON[2] + 12, PRISON[3] + 12),
                (FORECOURT[0] - 6, FORECOURT[1] - 6, FORECOURT[2], FORECOURT[3] + 6),
                (WEST, HIGHWAY_Z - HIGHWAY_HALF - 6, RIVER_WEST, HIGHWAY_Z + HIGHWAY_HALF + 6)]
    planted = 0
    while planted < 36:
        x, z = rng.uniform(WEST + 8, RIVER_WEST - 8), rng.uniform(SOUTH + 8, NORTH - 8)
        if any(r[0] < x < r[2] and r[1] < z < r[3] for r in keep_out):
            continue
        tree(west, x, z, rng)
        planted += 1
    seafront = g.child("Seafront")
    for x in range(420, int(EAST) - 5, 22):
        lamp(seafront, x, 11.5, 0, -1)
        lamp(seafront, x, -11.5, 0, 1)
    for x in (440, 490, 540):
        bench(seafront, x, 10.5, along_x=True)
    return g
