"""The city's named places, where the levels' crime scenes are staged. Each is an object of
City/Places on the ground (y = 0) at the middle of an open, flat area kept free for a fight
(on a slab, the area's floor is 0.15 m higher), with a NavMeshArea over it so walkers have a
mesh there, and an "Approach" child on the road by it, turned the way a car arriving there
faces. Their landmarks are its children."""

import math
import random

from blocks import LOT, building, building_world, patch, slab
from ground import (BRIDGE_HALF, HIGHWAY_BRIDGE_HALF, LAY_BY, PORT_GATES, DOCK_GATES,
                    PRISON)
from plan import (EAST, HIGHWAY_LANES, HIGHWAY_Z, KERB, LANE_KERB, RIVER_BED, RIVER_EAST,
                  RIVER_WEST, ROAD_HALF, SLAB_HALF, WATERFRONT_X, cell_center)
from props import bench, bollards, lamp, tree
from scene import vec

AREA_HEIGHT = 10.0  # of each place's NavMeshArea, centred on the ground
YARD = 0.02  # the top of the concrete laid over a yard's ground; its markings go on it


def paving(parent, rect):
    """Concrete over a yard at road level: seen, not solid, so it drives like the road."""
    x0, z0, x1, z1 = rect
    parent.mesh_world("box", (x0, 0, z0), (x1, YARD, z1), ["city_concrete"], cast=False)


def new_place(places, name, centre, area, approach, approach_yaw, height=AREA_HEIGHT):
    p = places.child_at(name, centre)
    p.add("NavMeshArea", size=vec([area[0], height, area[1]]))
    p.child_at("Approach", (approach[0], 0, approach[1]), rotation=(0, approach_yaw, 0))
    return p


def block_at(places_or_city, name, i, j):
    """The slab of block cell (i, j), as an object of its own at the cell's centre."""
    cx, cz = cell_center(i, j)
    b = places_or_city.child_at(name, (cx, 0, cz))
    slab(b)
    return b


# --- the park: four blocks with the streets running between them -------------------------------

def park(places):
    rng = random.Random("park")
    p = new_place(places, "Park", (-162, 0, 238), (60, 60), (-200 + LANE_KERB, 230), 0)
    quarters = {(1, 5): "Pond", (2, 5): "Lawn", (1, 6): "Grove", (2, 6): "Plaza"}
    for (i, j), name in quarters.items():
        q = block_at(p, name, i, j)
        cx, cz = cell_center(i, j)
        inner = SLAB_HALF - 3
        patch(q, -inner, -inner, inner, inner, "city_grass")
        # Footpaths across the quarter.
        patch(q, -inner, -2, inner, 2, "city_pavement", thickness=0.06)
        patch(q, -2, -inner, 2, inner, "city_pavement", thickness=0.06)
        spots = []
        if name == "Plaza":
            # A paved square round the place's middle, a bandstand at its far corner.
            px, pz = -162 - cx, 238 - cz
            patch(q, px - 22, pz - 22, px + 22, pz + 22, "city_plaza", thickness=0.07)
            q.box((9, 0.6, 9), (30, KERB + 0.3, 30), ["city_stone"])
            for sx in (-1, 1):
                for sz in (-1, 1):
                    q.box((0.4, 4, 0.4), (30 + 4 * sx, KERB + 2.6, 30 + 4 * sz), ["city_column"])
            q.mesh("cylinder", (10, 0.8, 10), (30, KERB + 5, 30), ["city_roof_dark"])
            for k in range(4):
                bench(q, cx + px - 15 + 10 * k, cz + pz - 23.5, along_x=True)
            spots = [(36, -36), (-38, 36), (36, 10), (10, 38), (-38, -38), (22, 38), (38, -18),
                     (-20, 38), (38, 20)]
        elif name == "Pond":
            # In the corner between the footpaths, with a stone rim round it.
            x0, z0, x1, z1 = -37, 5, -7, 35
            q.mesh("box", (x1 - x0, 0.1, z1 - z0), ((x0 + x1) / 2, KERB + 0.05, (z0 + z1) / 2),
                   ["city_water"], cast=False)
            for lo, hi in (((x0 - 1, z0 - 1), (x1 + 1, z0)), ((x0 - 1, z1), (x1 + 1, z1 + 1)),
                           ((x0 - 1, z0), (x0, z1)), ((x1, z0), (x1 + 1, z1))):
                q.box((hi[0] - lo[0], 0.4, hi[1] - lo[1]),
                      ((lo[0] + hi[0]) / 2, KERB + 0.2, (lo[1] + hi[1]) / 2), ["city_stone"],
                      cast=False)
            spots = [(-30, -25), (-15, -30), (10, -28), (30, -20), (32, 30), (20, 18)]
        else:
            spots = [(rng.uniform(-38, 38), rng.uniform(-38, 38)) for _ in range(14)]
            spots = [s for s in spots if abs(s[0]) > 4 and abs(s[1]) > 4]
        for sx, sz in spots:
            tree(q, cx + sx, cz + sz, rng)
        for k in (-20, 20):
            lamp(q, cx + k, cz + 3.5, 0, -1)
    return p


# --- the hospital -----------------------------------------------------------------------------

def hospital(places):
    i, j = 5, 6
    cx, cz = cell_center(i, j)
    p = new_place(places, "Hospital", (cx, 0, 226), (80, 40), (cx, 200 + LANE_KERB), -90)
    b = block_at(p, "Grounds", i, j)
    patch(b, -LOT - 3, -40, LOT + 3, -4, "city_plaza")
    building(b, (-36, 2, 36, 38), 28, "city_hospital", "city_roof")
    building(b, (-18, -4, 18, 38), 42, "city_hospital", "city_roof")
    # The emergency entrance's canopy on four posts.
    b.mesh("box", (28, 0.8, 10), (0, KERB + 4.9, -9), ["city_canopy"])
    for x in (-13, 13):
        b.box((0.5, 4.5, 0.5), (x, KERB + 2.25, -13.5), ["city_column"])
    # Red crosses on the front of the tall wing and on its roof.
    front = -4.2
    b.mesh("box", (1.8, 7, 0.3), (0, KERB + 35, front), ["city_red_cross"], cast=False)
    b.mesh("box", (7, 1.8, 0.3), (0, KERB + 35, front), ["city_red_cross"], cast=False)
    b.mesh("cylinder", (14, 0.3, 14), (0, KERB + 42.15, 18), ["city_helipad"], cast=False)
    b.mesh("box", (1.8, 0.1, 7), (0, KERB + 42.35, 18), ["city_red_cross"], cast=False)
    b.mesh("box", (7, 0.1, 1.8), (0, KERB + 42.35, 18), ["city_red_cross"], cast=False)
    # Ambulance bays.
    for x in (-30, -24, -18, 18, 24, 30):
        patch(b, x - 0.08, -38, x + 0.08, -28, "city_line_yellow", base=KERB + 0.04)
    rng = random.Random("hospital")
    for x in (-38, 38):
        tree(b, cx + x, cz - 30, rng)
    return p


# --- the banks, on a square of their own downtown ----------------------------------------------

def banks(places):
    i, j = 4, 3
    cx, cz = cell_center(i, j)
    p = new_place(places, "Banks", (cx, 0, -28), (84, 40), (cx, -LANE_KERB), 90)
    b = block_at(p, "Square", i, j)
    patch(b, -LOT - 3, 4, LOT + 3, 40, "city_plaza")
    bollards(b, cx - 40, -9, cx + 40, -9)
    # The old bank: a plinth, a hall behind a row of columns and a stepped pediment.
    old = p.child("OldBank")
    old.box_world((14, KERB, -86), (48, KERB + 2, -50), ["city_stone"])
    old.box_world((16, KERB + 2, -84), (46, KERB + 20, -58), ["city_hall_stone", "city_roof"])
    for k in range(8):
        x = 16 + 4 * k
        old.mesh_world("cylinder", (x - 0.7, KERB + 2, -54.7), (x + 0.7, KERB + 14, -53.3),
                       ["city_column"])
        old.solid_world((x - 0.6, KERB + 2, -54.6), (x + 0.6, KERB + 14, -53.4))
    old.mesh_world("box", (13, KERB + 14, -58), (47, KERB + 16, -52), ["city_stone"])
    old.mesh_world("box", (16, KERB + 16, -58), (44, KERB + 18, -53), ["city_stone"])
    old.mesh_world("box", (22, KERB + 18, -58), (38, KERB + 19.5, -53.5), ["city_stone"])
    old.box_world((20, KERB, -50), (40, KERB + 1, -47.5), ["city_stone"])
    # The new bank: a stone podium under a dark glass tower with a gold crown.
    new = p.child("TowerBank")
    new.box_world((54, KERB, -88), (88, KERB + 8, -56), ["city_stone", "city_roof"])
    h = building_world(new, (58, -84, 84, -60), 72, "city_glass_dark", "city_roof_dark",
                       base=KERB + 8, extras=False)
    top = KERB + 8 + h
    new.mesh_world("box", (58.5, top, -83.5), (83.5, top + 2, -60.5), ["city_gold"])
    return p


# --- the city square with the town hall --------------------------------------------------------

def square(places):
    i, j = 3, 4
    cx, cz = cell_center(i, j)
    p = new_place(places, "Square", (cx, 0, 32), (80, 44), (cx, LANE_KERB), -90)
    b = block_at(p, "Paving", i, j)
    patch(b, -LOT - 3, -40, LOT + 3, 6, "city_plaza")
    hall = p.child("TownHall")
    hall.box_world((-86, KERB, 62), (-14, KERB + 24, 87), ["city_hall_stone", "city_roof"])
    hall.box_world((-86, KERB, 60), (-14, KERB + 1.5, 62), ["city_stone"])
    hall.box_world((-57, KERB, 56), (-43, KERB + 44, 68), ["city_stone", "city_roof"])
    hall.mesh_world("box", (-55, KERB + 44, 58), (-45, KERB + 50, 66), ["city_stone"])
    hall.mesh_world("box", (-52, KERB + 50, 60), (-48, KERB + 56, 64), ["city_roof_dark"])
    hall.mesh_world("box", (-52.5, KERB + 36, 55.7), (-47.5, KERB + 41, 56.0), ["city_column"],
                    cast=False)
    # A fountain to the west and a statue to the east, leaving the middle open.
    deco = p.child("Monuments")
    deco.box_world((-84, KERB, 16), (-72, KERB + 0.7, 28), ["city_stone"])
    deco.mesh_world("box", (-83, KERB + 0.7, 17), (-73, KERB + 0.75, 27), ["city_water"],
                    cast=False)
    deco.mesh_world("cylinder", (-79, KERB + 0.7, 21), (-77, KERB + 3.5, 23), ["city_stone"])
    deco.box_world((-19, KERB, 18), (-15, KERB + 3, 22), ["city_stone"])
    deco.mesh_world("capsule", (-18, KERB + 3, 19), (-16, KERB + 6.5, 21), ["city_statue"])
    rng = random.Random("square")
    for z in (38, 50):
        tree(deco, -84, z, rng, kind="round")
        tree(deco, -16, z, rng, kind="round")
    for x in (-70, -30):
        bench(deco, x, 12, along_x=True)
    return p


# --- the fuel station by the highway -----------------------------------------------------------

def fuel_station(places):
    p = new_place(places, "FuelStation", (-133, 0, -440), (44, 52), (-140, -400 - LANE_KERB), 90)
    s = p.child("Station")
    s.box_world((-228, 0, -440), (-204, 6, -416), ["city_flats_white", "city_roof"])
    s.mesh_world("box", (-228.3, 5, -440.3), (-203.7, 6.2, -415.7), ["city_fuel_red"])
    # The canopy over the pumps.
    s.mesh_world("box", (-197, 5.4, -452), (-157, 6.4, -426), ["city_fuel_red", "city_canopy"])
    for x in (-193, -161):
        for z in (-448, -430):
            s.box_world((x - 0.3, 0, z - 0.3), (x + 0.3, 5.4, z + 0.3), ["city_canopy"])
    for x in (-185, -177, -169):
        s.box_world((x - 0.7, 0, -444), (x + 0.7, 0.25, -434), ["city_concrete"], cast=False)
        for z in (-441, -437):
            s.box_world((x - 0.4, 0.25, z - 0.5), (x + 0.4, 2.0, z + 0.5),
                        ["city_canopy", "city_fuel_red"])
    # The price sign by the road.
    s.box_world((-119, KERB, -411.8), (-118.4, KERB + 7, -409.6), ["city_fuel_red"])
    s.mesh_world("box", (-119.1, KERB + 4.5, -411.6), (-118.3, KERB + 6.6, -409.8),
                 ["city_canopy"])
    # Bays painted on the apron, left open for the crime scene.
    for z in range(-460, -418, 6):
        s.mesh_world("box", (-114, 0, z - 0.06), (-108.5, 0.02, z + 0.06), ["city_lane_mark"],
                     cast=False)
    return p


# --- the highway lay-by ------------------------------------------------------------------------

def highway(places):
    x0, z0, x1, z1 = LAY_BY
    lanes = HIGHWAY_Z + HIGHWAY_LANES[-1]  # the westbound slow lane
    p = new_place(places, "Highway", ((x0 + x1) / 2, 0, -462), (130, 44), (x0 + 40, lanes), -90)
    s = p.child("LayBy")
    s.box_world((x1 - 6, 0, -448.5), (x1 - 5, 1.6, -447.5), ["city_fuel_red"])
    for x in range(int(x0) + 10, int(x1), 20):
        s.mesh_world("box", (x - 2, 0, -466.4), (x + 2, 0.02, -466.2), ["city_lane_mark"],
                     cast=False)
    return p


# --- the bridges -------------------------------------------------------------------------------

def arch(parent, name, z, x0, x1, rise, deck_y=0.0, thickness=0.9):
    """A steel arch along x beside the deck, from bank to bank, with hangers down to the deck."""
    a = parent.child(name)
    n = 8
    xs = [x0 + (x1 - x0) * k / n for k in range(n + 1)]
    mid, half = (x0 + x1) / 2, (x1 - x0) / 2
    ys = [deck_y + rise * (1 - ((x - mid) / half) ** 2) for x in xs]
    for k in range(n):
        ax, ay, bx, by = xs[k], ys[k], xs[k + 1], ys[k + 1]
        length = math.hypot(bx - ax, by - ay)
        angle = math.degrees(math.atan2(by - ay, bx - ax))
        seg = a.child_at(f"Rib{k}", ((ax + bx) / 2, (ay + by) / 2, z), rotation=(0, 0, angle))
        seg.mesh("box", (length + 0.6, thickness, thickness), materials=["city_steel_blue"])
    hangers = a.child("Hangers")
    for x, y in zip(xs[1:-1], ys[1:-1]):
        hangers.mesh_world("box", (x - 0.12, deck_y, z - 0.12), (x + 0.12, y, z + 0.12),
                           ["city_steel_blue"])
    return a


def bridge(places):
    # The area stops short of the river bed under the deck.
    p = new_place(places, "Bridge", ((RIVER_WEST + RIVER_EAST) / 2, 0, 0), (76, 28),
                  (RIVER_EAST + 30, LANE_KERB), -90, height=-RIVER_BED * 1.6)
    d = p.child("Deck")
    x0, x1 = RIVER_WEST - 3, RIVER_EAST + 3
    d.box_world((x0, -1.5, -BRIDGE_HALF), (x1, 0, BRIDGE_HALF), ["city_concrete", "city_asphalt"],
                cast=False)
    for z0, z1 in ((ROAD_HALF, BRIDGE_HALF), (-BRIDGE_HALF, -ROAD_HALF)):
        d.box_world((x0, 0, z0), (x1, KERB, z1), ["city_pavement"], cast=False)
    for z in (BRIDGE_HALF - 0.3, -BRIDGE_HALF + 0.3):
        d.mesh_world("box", (x0, KERB, z - 0.15), (x1, 1.25, z + 0.15), ["city_metal"])
        d.solid_world((x0, KERB, z - 0.15), (x1, 3.0, z + 0.15))
    for x in (-488, -472):
        d.mesh_world("box", (x - 2, RIVER_BED, -9), (x + 2, -1.5, 9), ["city_concrete"])
    for x in (x0 + 6, (x0 + x1) / 2, x1 - 6):
        lamp(d, x, BRIDGE_HALF - 1, 0, -1)
        lamp(d, x, -BRIDGE_HALF + 1, 0, 1)
    for z, name in ((BRIDGE_HALF + 0.6, "NorthArch"), (-BRIDGE_HALF - 0.6, "SouthArch")):
        arch(p, name, z, RIVER_WEST + 1, RIVER_EAST - 1, 15)
    return p


def highway_bridge(highway_obj):
    b = highway_obj.child("Bridge")
    x0, x1 = RIVER_WEST - 3, RIVER_EAST + 3
    z0, z1 = HIGHWAY_Z - HIGHWAY_BRIDGE_HALF, HIGHWAY_Z + HIGHWAY_BRIDGE_HALF
    b.box_world((x0, -1.5, z0), (x1, 0, z1), ["city_concrete", "city_asphalt"], cast=False)
    b.mesh_world("box", (x0, -3.2, z0 + 3), (x1, -1.5, z0 + 5), ["city_steel_blue"])
    b.mesh_world("box", (x0, -3.2, z1 - 5), (x1, -1.5, z1 - 3), ["city_steel_blue"])
    for z in (z0 + 0.3, z1 - 0.3):
        b.mesh_world("box", (x0, 0, z - 0.3), (x1, 1.1, z + 0.3), ["city_barrier"])
        b.solid_world((x0, 0, z - 0.3), (x1, 3.0, z + 0.3))
    b.box_world((x0, 0, HIGHWAY_Z - 0.5), (x1, 0.9, HIGHWAY_Z + 0.5), ["city_barrier"])
    for x in (-488, -472):
        b.mesh_world("box", (x - 2, RIVER_BED, z0 + 4), (x + 2, -3.2, z1 - 4), ["city_concrete"])
    return b


# --- the prison on the west bank ---------------------------------------------------------------

def helicopter(parent, name, x, z):
    h = parent.child_at(name, (x, 0, z))
    h.box((2.6, 2.4, 6.5), (0, 2.0, 0), ["city_heli_body"])
    h.mesh("box", (2.4, 1.6, 2.0), (0, 2.3, 3.6), ["vehicle_glass"])
    h.mesh("box", (0.6, 0.6, 6.5), (0, 2.5, -6.2), ["city_heli_white"])
    h.mesh("box", (0.2, 2.0, 1.2), (0, 3.2, -9.2), ["city_heli_body"])
    h.mesh("box", (0.3, 0.8, 0.3), (0, 3.6, 0), ["city_dark_metal"])
    h.mesh("cylinder", (11, 0.08, 11), (0, 4.05, 0), ["city_dark_metal"])
    for sx in (-1.3, 1.3):
        h.mesh("box", (0.15, 0.15, 5.5), (sx, 0.4, 0.3), ["city_dark_metal"])
        h.mesh("box", (0.12, 0.6, 0.12), (sx, 0.7, 1.6), ["city_dark_metal"])
        h.mesh("box", (0.12, 0.6, 0.12), (sx, 0.7, -1.2), ["city_dark_metal"])
    return h


def helipad(parent, x, z):
    parent.mesh_world("cylinder", (x - 8, 0, z - 8), (x + 8, 0.04, z + 8), ["city_helipad"],
                      cast=False)
    for dx in (-2, 2):
        parent.mesh_world("box", (x + dx - 0.5, 0.04, z - 3.5), (x + dx + 0.5, 0.06, z + 3.5),
                          ["city_line_yellow"], cast=False)
    parent.mesh_world("box", (x - 2, 0.04, z - 0.5), (x + 2, 0.06, z + 0.5), ["city_line_yellow"],
                      cast=False)


def prison(places):
    x0, z0, x1, z1 = PRISON
    p = new_place(places, "Prison", (-556, 0, 0), (64, 120), (-514, 0), -90)
    walls = p.child("Walls")
    t, hgt = 1.5, 7.0
    mats = ["city_prison_wall", "city_concrete"]
    gate = 9.0
    walls.box_world((x0, 0, z1 - t), (x1, hgt, z1), mats)
    walls.box_world((x0, 0, z0), (x1, hgt, z0 + t), mats)
    walls.box_world((x0, 0, z0 + t), (x0 + t, hgt, z1 - t), mats)
    walls.box_world((x1 - t, 0, z0 + t), (x1, hgt, -gate), mats)
    walls.box_world((x1 - t, 0, gate), (x1, hgt, z1 - t), mats)
    walls.mesh_world("box", (x1 - 2.5, 5.8, -gate - 1), (x1 + 1, 8.2, gate + 1), ["city_concrete"])
    for lo, hi in (((x0, hgt, z1 - t), (x1, hgt + 0.5, z1)),
                   ((x0, hgt, z0), (x1, hgt + 0.5, z0 + t)),
                   ((x0, hgt, z0), (x0 + t, hgt + 0.5, z1))):
        walls.mesh_world("box", lo, hi, ["city_dark_metal"], cast=False)
    towers = p.child("Towers")
    for tx, tz in ((x0 + 2, z0 + 2), (x0 + 2, z1 - 2), (x1 - 2, z0 + 2), (x1 - 2, z1 - 2),
                   (x1 - 1, -gate - 3), (x1 - 1, gate + 3)):
        towers.box_world((tx - 2, 0, tz - 2), (tx + 2, 14, tz + 2), ["city_prison_wall"])
        towers.mesh_world("box", (tx - 3, 14, tz - 3), (tx + 3, 17, tz + 3),
                          ["city_prison_block", "city_roof"])
        towers.mesh_world("box", (tx - 3.5, 17, tz - 3.5), (tx + 3.5, 17.5, tz + 3.5),
                          ["city_roof_dark"])
    cells = p.child("CellBlocks")
    cells.box_world((-618, 0, 24), (-590, 14, 100), ["city_prison_block", "city_roof"])
    cells.box_world((-618, 0, -100), (-590, 14, -24), ["city_prison_block", "city_roof"])
    cells.box_world((-618, 0, -16), (-596, 7, 16), ["city_prison_block", "city_roof"])
    yard = p.child("Yard")
    paving(yard, (x0 + t, z0 + t, x1 - t, z1 - t))
    helipad(yard, -556, 78)
    helipad(yard, -556, -78)
    helicopter(yard, "Helicopter1", -556, 78)
    helicopter(yard, "Helicopter2", -556, -78)
    # Court lines in the yard, flat and out of the way of a fight.
    for lo, hi in (((-570, -8), (-542, -7.9)), ((-570, 7.9), (-542, 8)), ((-570, -8), (-569.9, 8)),
                   ((-542.1, -8), (-542, 8)), ((-556.05, -8), (-555.95, 8))):
        yard.mesh_world("box", (lo[0], YARD, lo[1]), (hi[0], YARD + 0.01, hi[1]),
                        ["city_lane_mark"], cast=False)
    for z in (-40, 40):
        lamp(yard, -584, z, 1, 0, base=0, height=12)
    return p


# --- the port and the dockyard on the waterfront -----------------------------------------------

def fence(parent, x0, z0, x1, z1, gaps=()):
    """A fence line along x or z with gaps (from, to) along its length."""
    along_x = abs(x1 - x0) > abs(z1 - z0)
    lo, hi = (x0, x1) if along_x else (z0, z1)
    cuts = [lo]
    for g0, g1 in sorted(gaps):
        cuts += [g0, g1]
    cuts.append(hi)
    for a, b in zip(cuts[::2], cuts[1::2]):
        if b - a < 0.5:
            continue
        if along_x:
            parent.box_world((a, 0, z0 - 0.1), (b, 2.5, z0 + 0.1), ["city_fence"], cast=False)
        else:
            parent.box_world((x0 - 0.1, 0, a), (x0 + 0.1, 2.5, b), ["city_fence"], cast=False)


def sts_crane(parent, name, z, material):
    c = parent.child_at(name, (548, 0, z))
    for x in (-7, 7):
        for dz in (-9, 9):
            c.box((1.2, 40, 1.2), (x, 20, dz), [material])
        c.mesh("box", (1.2, 1.6, 19.2), (x, 39.2, 0), [material])
    for dz in (-9, 9):
        c.mesh("box", (15.2, 1.6, 1.2), (0, 39.2, dz), [material])
    c.mesh("box", (120, 2, 3), (12, 42, 0), [material])
    c.mesh("box", (12, 4, 8), (-3, 45, 0), ["city_heli_white", "city_roof"])
    c.mesh("box", (1.2, 14, 1.2), (0, 50, -2), [material])
    c.mesh("box", (1.2, 14, 1.2), (0, 50, 2), [material])
    return c


def ship(parent, name, z0, z1, hull, cargo):
    s = parent.child(name)
    x0, x1 = EAST + 8, EAST + 40
    s.mesh_world("box", (x0, -9, z0 + 10), (x1, 7, z1), [hull])
    s.mesh_world("box", (x0 + 4, -9, z0), (x1 - 4, 7, z0 + 10), [hull])
    s.mesh_world("box", (x0, -9, z1 - 0.5), (x1, -2.2, z1), ["city_hull_red"])
    s.mesh_world("box", (x0 + 3, 7, z1 - 34), (x1 - 3, 25, z1 - 10),
                 ["city_ship_deck", "city_roof"])
    s.mesh_world("box", (x0 - 2, 22, z1 - 30), (x1 + 2, 25, z1 - 26), ["city_ship_deck"])
    s.mesh_world("box", (x0 + 12, 25, z1 - 22), (x1 - 12, 32, z1 - 14), ["city_fuel_red"])
    rng = random.Random(name)
    z = z0 + 14
    while z + 14 < z1 - 38:
        h = rng.choice([2.6, 5.2, 7.8, 10.4])
        s.mesh_world("box", (x0 + 2, 7, z), (x1 - 2, 7 + h, z + 12.2), [rng.choice(cargo)])
        z += 13
    return s


CONTAINERS = ["city_container_red", "city_container_blue", "city_container_green",
              "city_container_orange", "city_container_white", "city_container_yellow"]


def container_block(parent, x, z, rng, columns=6, levels=(1, 4)):
    """Columns of containers side by side along x, each 12.2 m long along z, stacked to about
    one height per block, a column here and there a box higher or lower."""
    base = rng.randint(*levels)
    heights = [max(1, min(levels[1], base + rng.choice([0, 0, 0, 1, -1]))) for _ in range(columns)]
    for k, n in enumerate(heights):
        cx = x + 2.6 * k
        for level in range(n):
            parent.mesh_world("box", (cx, 2.6 * level, z),
                              (cx + 2.44, 2.6 * (level + 1), z + 12.2), [rng.choice(CONTAINERS)])
    # Neighbouring columns of one height share a collider; the gaps between them are a hand's
    # breadth.
    k = 0
    while k < columns:
        end = k
        while end + 1 < columns and heights[end + 1] == heights[k]:
            end += 1
        parent.solid_world((x + 2.6 * k, 0, z), (x + 2.6 * end + 2.44, 2.6 * heights[k], z + 12.2))
        k = end + 1


def truck(parent, x, z, rng):
    parent.solid_world((x - 1.3, 0, z - 8), (x + 1.3, 4.1, z + 8))
    parent.mesh_world("box", (x - 1.25, 0.5, z + 5.2), (x + 1.25, 3.6, z + 7.9),
                      ["city_truck_cab"])
    parent.mesh_world("box", (x - 1.2, 2.2, z + 7.5), (x + 1.2, 3.3, z + 7.95), ["vehicle_glass"])
    parent.mesh_world("box", (x - 1.25, 0.5, z - 7.9), (x + 1.25, 1.4, z + 5), ["city_dark_metal"])
    parent.mesh_world("box", (x - 1.22, 1.4, z - 7.6), (x + 1.22, 4.0, z + 4.6),
                      [rng.choice(CONTAINERS)])
    for wz in (z - 6.5, z - 4.5, z + 6.3):
        parent.mesh_world("box", (x - 1.3, 0, wz - 0.5), (x + 1.3, 1.0, wz + 0.5),
                          ["vehicle_tyre"])


def port(places):
    gate = PORT_GATES[0]
    p = new_place(places, "Port", (478, 0, 160), (110, 84), (WATERFRONT_X + 14, gate), 90)
    rng = random.Random("port")
    yard = p.child("Yard")
    paving(yard, (413.2, 13.2, EAST - 0.6, 406.8))
    fence(yard, 413, 13, 413, 407, [(g - 8, g + 8) for g in PORT_GATES])
    fence(yard, 413, 406.9, EAST - 0.6, 406.9)
    fence(yard, 413, 13.1, EAST - 0.6, 13.1)
    for g in PORT_GATES:
        yard.box_world((416, 0, g + 9), (419, 3.2, g + 13), ["city_flats_white", "city_roof"])
        yard.mesh_world("box", (414, 0, g + 8.2), (414.3, 6, g + 8.5), ["city_fuel_red"])
    building_world(yard, (420, 318, 452, 350), 14, "city_office_grey", "city_roof", base=0,
                   extras=False)
    for bz in (222, 240, 258, 276, 335, 353, 371):
        for bx in (460, 480, 500):
            container_block(yard, bx, bz, rng)
    for x in (432, 444, 456, 468, 480):
        truck(yard, x, 212, rng)
    # Painted lanes between the stacks and the quay, and the lorries' bays.
    for x0, x1 in ((420, 536),):
        for z in (110, 208, 305, 320):
            yard.mesh_world("box", (x0, YARD, z - 0.08), (x1, YARD + 0.01, z + 0.08),
                            ["city_line_yellow"], cast=False)
    for x in range(426, 492, 12):
        yard.mesh_world("box", (x - 0.08, YARD, 203), (x + 0.08, YARD + 0.01, 222),
                        ["city_lane_mark"], cast=False)
    cranes = p.child("Cranes")
    for k, z in enumerate((100, 190, 280)):
        sts_crane(cranes, f"Crane{k + 1}", z, "city_crane_red" if k % 2 else "city_crane_yellow")
    ship(p, "Ship", 40, 380, "city_hull_dark", CONTAINERS)
    for z in (60, 250):
        lamp(yard, 425, z, 1, 0, base=0, height=14)
    return p


def dockyard(places):
    gate = DOCK_GATES[0]
    p = new_place(places, "Dockyard", (524, 0, -112), (64, 96), (WATERFRONT_X + 14, gate), 90)
    rng = random.Random("dockyard")
    yard = p.child("Yard")
    paving(yard, (413.2, -406.8, EAST - 0.6, -13.2))
    fence(yard, 413, -407, 413, -13, [(g - 8, g + 8) for g in DOCK_GATES])
    fence(yard, 413, -406.9, EAST - 0.6, -406.9)
    fence(yard, 413, -13.1, EAST - 0.6, -13.1)
    for g in DOCK_GATES:
        yard.box_world((416, 0, g - 13), (419, 3.2, g - 9), ["city_flats_white", "city_roof"])
    yard.box_world((420, 0, -395), (472, 14, -330), ["city_shed_grey", "city_roof_metal"])
    yard.box_world((420, 0, -290), (472, 12, -236), ["city_shed_blue", "city_roof_metal"])
    yard.box_world((420, 0, -60), (446, 7, -30), ["city_office_beige", "city_roof"])
    # A hull on the slipway under a goliath crane.
    slip = p.child("Slipway")
    slip.box_world((492, 1.5, -392), (530, 13, -270), ["city_hull_red", "city_roof_dark"])
    slip.box_world((496, 13, -380), (526, 15, -280), ["city_hull_dark"])
    for z in range(-385, -275, 15):
        slip.mesh_world("box", (506, 0, z), (516, 1.5, z + 3), ["city_concrete"])
    for x in (482, 540):
        slip.box_world((x - 1.5, 0, -338), (x + 1.5, 50, -334), ["city_crane_red"])
    slip.mesh_world("box", (478, 48, -339), (544, 53, -333), ["city_crane_red"])
    slip.mesh_world("box", (505, 44, -340), (515, 48, -332), ["city_heli_white"])
    # Quay cranes, their jibs raised over the water.
    for k, z in enumerate((-185, -30)):
        c = p.child_at(f"Crane{k + 1}", (550, 0, z))
        c.box((6, 3, 6), (0, 1.5, 0), ["city_crane_yellow"])
        c.box((2, 26, 2), (0, 16, 0), ["city_crane_yellow"])
        c.mesh("box", (5, 3.5, 4), (0, 30.5, 0), ["city_crane_yellow", "city_roof"])
        jib = c.child("Jib", (2, 30, 0), rotation=(0, 0, 28))
        jib.mesh("box", (40, 1.2, 1.2), (20, 0, 0), ["city_crane_yellow"])
    ship(p, "Ship", -240, -40, "city_hull_dark", CONTAINERS[:3])
    cargo = p.child("Cargo")
    for k in range(5):
        x = 498 + 7 * k
        n = rng.randint(1, 3)
        cargo.box_world((x, 0, -172), (x + 5, 1.2 * n, -166), ["city_bench_wood"])
    container_block(cargo, 498, -200, rng, columns=5, levels=(1, 2))
    for z in range(-395, -20, 15):
        cargo.mesh_world("cylinder", (EAST - 2.4, 0, z - 0.35), (EAST - 1.7, 0.8, z + 0.35),
                         ["city_dark_metal"], cast=False)
    for z in (-150, -70):
        lamp(yard, 490, z, 1, 0, base=0, height=14)
    return p


def build_places(city, highway_obj):
    places = city.child("Places")
    park(places)
    hospital(places)
    banks(places)
    square(places)
    fuel_station(places)
    highway(places)
    bridge(places)
    highway_bridge(highway_obj)
    prison(places)
    port(places)
    dockyard(places)
    return places
