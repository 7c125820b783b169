"""The ordinary blocks of the street grid: a raised slab with its pavements and buildings of the
block's district, each building one solid box wearing a facade and a roof."""

import math
import random

from scene import Obj

from materials import bay_of, storey_of
from plan import KERB, PAVEMENT, SLAB_HALF, cell_center, rect_minus
from props import bench, tree

TOWER_FACADES = ["city_glass_blue", "city_glass_teal", "city_glass_dark", "city_tower",
                 "city_office_grey"]
OFFICE_FACADES = ["city_office_grey", "city_office_beige", "city_office_rose", "city_tower",
                  "city_flats_cream", "city_glass_dark"]
FLAT_FACADES = ["city_flats_red", "city_flats_cream", "city_flats_yellow", "city_flats_white",
                "city_flats_blue", "city_flats_green"]
SHED_WALLS = ["city_shed_blue", "city_shed_grey", "city_shed_green"]
ROOFS = ["city_roof", "city_roof", "city_roof_dark"]

LOT = SLAB_HALF - PAVEMENT  # buildings stand within +-LOT of the block's centre


def even(length, unit):
    """The longest even number of units that fits in `length` (at least two)."""
    return 2 * unit * max(1, math.floor(length / (2 * unit)))


def slab(obj, material="city_pavement", half=SLAB_HALF):
    """The block's raised slab; its edge is the kerb."""
    obj.box((2 * half, KERB, 2 * half), (0, KERB / 2, 0), [material], cast=False)


def patch(obj, x0, z0, x1, z1, material, base=KERB, thickness=0.04):
    """A flat surface laid on the slab (lawn, plaza, car park): seen, not solid."""
    obj.box((x1 - x0, thickness, z1 - z0), ((x0 + x1) / 2, base + thickness / 2, (z0 + z1) / 2),
            [material], solid=False, cast=False)


def building(obj, rect, height, facade, roof, rng=None, base=KERB, extras=True, solid=True,
             snap=(True, True)):
    """A building on footprint (x0, z0, x1, z1) in the object's frame. A facade with windows
    shrinks it, along the axes `snap` names (x, z), to whole pairs of bays, and to as many
    storeys as `height` allows in pairs, so its windows meet its corners and its ground.
    Returns the footprint it took and its height."""
    x0, z0, x1, z1 = rect
    bay, storey = bay_of(facade), storey_of(facade)
    w, d, h = x1 - x0, z1 - z0, height
    if bay:
        w = even(w, bay) if snap[0] else w
        d = even(d, bay) if snap[1] else d
        h = even(h, storey)
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    obj.box((w, h, d), (cx, base + h / 2, cz), [facade, roof], solid=solid)
    if extras and rng is not None and w * d > 250 and rng.random() < 0.6:
        # Plant on the roof: a lift room or an air-conditioning unit.
        uw, ud = min(6.0, w * 0.35), min(5.0, d * 0.3)
        ux = cx + rng.uniform(-0.5, 0.5) * (w - uw) * 0.6
        uz = cz + rng.uniform(-0.5, 0.5) * (d - ud) * 0.6
        obj.mesh("box", (uw, 2.6, ud), (ux, base + h + 1.3, uz), ["city_concrete", "city_roof"])
    return (cx - w / 2, cz - d / 2, cx + w / 2, cz + d / 2), h


def building_world(obj, rect, height, facade, roof, rng=None, base=KERB, extras=True):
    """building() on a footprint in world coordinates; `base` is a world height too. Returns
    the building's height."""
    ox, oy, oz = obj.origin
    x0, z0, x1, z1 = rect
    return building(obj, (x0 - ox, z0 - oz, x1 - ox, z1 - oz), height, facade, roof, rng,
                    base - oy, extras)[1]


def place_buildings(obj, rng, plans, reserved, base=KERB):
    """Builds (rect, height, facade, roof, along) plans in order, cutting out the reserved
    rectangles. A plan laid along a row ("x" or "z") keeps its depth across the row, so the
    buildings of a row that touch share one collider: the block costs the physics world a few
    boxes, not one per building."""
    run, runs = [], []
    for rect, height, facade, roof, along in plans:
        snap = (along != "z", along != "x")
        for piece in rect_minus(rect, reserved):
            if piece[2] - piece[0] < 8 or piece[3] - piece[1] < 8:
                continue
            took, h = building(obj, piece, height, facade, roof, rng, base, solid=not along,
                               snap=snap)
            if not along:
                continue
            axis = 0 if along == "x" else 1
            if run and (run[-1][2] != along or took[axis] - run[-1][0][axis + 2] > 1.0 or
                        took[1 - axis] != run[-1][0][1 - axis]):
                runs.append(run)
                run = []
            run.append((took, h, along))
    if run:
        runs.append(run)
    for run in runs:
        x0 = min(r[0][0] for r in run)
        z0 = min(r[0][1] for r in run)
        x1 = max(r[0][2] for r in run)
        z1 = max(r[0][3] for r in run)
        h = max(r[1] for r in run)
        obj.solid((x1 - x0, h, z1 - z0), ((x0 + x1) / 2, base + h / 2, (z0 + z1) / 2))


def split(lo, hi, rng, gap):
    at = lo + (hi - lo) * rng.uniform(0.38, 0.62)
    return [(lo, at - gap / 2), (at + gap / 2, hi)]


def towers(obj, rng, heights, reserved):
    plans = []
    xs = split(-LOT, LOT, rng, 4) if rng.random() < 0.75 else [(-LOT, LOT)]
    zs = split(-LOT, LOT, rng, 4) if rng.random() < 0.75 else [(-LOT, LOT)]
    for xa, xb in xs:
        for za, zb in zs:
            if len(xs) * len(zs) > 2 and rng.random() < 0.15:
                patch(obj, xa, za, xb, zb, "city_plaza")
                tree(obj, obj.origin[0] + (xa + xb) / 2, obj.origin[2] + (za + zb) / 2, rng)
                continue
            podium = 8.0
            plans.append(((xa, za, xb, zb), podium, "city_shopfront", "city_roof", None))
            inset = rng.uniform(2.5, 5.0)
            tower = (xa + inset, za + inset, xb - inset, zb - inset)
            facade = rng.choice(TOWER_FACADES)
            h = rng.uniform(*heights)
            for piece in rect_minus(tower, reserved):
                if piece[2] - piece[0] >= 8 and piece[3] - piece[1] >= 8:
                    # Out of reach above its podium: seen, not solid.
                    building(obj, piece, h, facade, rng.choice(ROOFS), rng, base=KERB + podium,
                             solid=False)
    place_buildings(obj, rng, plans, reserved)


def perimeter(obj, rng, heights, facades, reserved, gaps=False):
    """Buildings along the four sides of the block around a courtyard."""
    depth = rng.uniform(12, 17)
    plans = []

    def row(x0, z0, x1, z1, along_x):
        """Buildings side by side from one end of the row, each a whole number of pairs of its
        facade's bays wide."""
        lo, hi = (x0, x1) if along_x else (z0, z1)
        at = lo
        while hi - at >= 9:
            facade = rng.choice(facades)
            bay = bay_of(facade)
            width = even(min(rng.uniform(14, 28), hi - at), bay)
            if hi - at - width < 9:
                width = even(hi - at, bay)
            rect = (at, z0, at + width, z1) if along_x else (x0, at, x1, at + width)
            plans.append((rect, rng.uniform(*heights), facade, rng.choice(ROOFS),
                          "x" if along_x else "z"))
            at += width + (rng.uniform(3, 7) if gaps and rng.random() < 0.5 else 0.6)

    row(-LOT, LOT - depth, LOT, LOT, True)
    row(-LOT, -LOT, LOT, -LOT + depth, True)
    row(-LOT, -LOT + depth + 1, -LOT + depth, LOT - depth - 1, False)
    row(LOT - depth, -LOT + depth + 1, LOT, LOT - depth - 1, False)
    inner = LOT - depth - 1
    patch(obj, -inner, -inner, inner, inner, "city_grass")
    for _ in range(rng.randint(1, 3)):
        # A closed courtyard's trees are out of everyone's way.
        tree(obj, obj.origin[0] + rng.uniform(-inner + 3, inner - 3),
             obj.origin[2] + rng.uniform(-inner + 3, inner - 3), rng, solid=gaps)
    place_buildings(obj, rng, plans, reserved)


def industrial(obj, rng, reserved):
    """One or two sheds and a yard with parked lorries' bays."""
    plans = []
    if rng.random() < 0.5:
        plans.append(((-LOT, -LOT + 4, LOT - 18, LOT), rng.uniform(9, 13),
                      rng.choice(SHED_WALLS), "city_roof_metal", None))
        patch(obj, LOT - 16, -LOT, LOT, LOT, "city_concrete")
    else:
        plans.append(((-LOT, 4, LOT, LOT), rng.uniform(9, 13), rng.choice(SHED_WALLS),
                      "city_roof_metal", None))
        plans.append(((-LOT, -LOT, 4, -4), rng.uniform(7, 10), rng.choice(SHED_WALLS),
                      "city_roof_metal", None))
        patch(obj, 8, -LOT, LOT, 0, "city_concrete")
    place_buildings(obj, rng, plans, reserved)


CORNERS = {"SW": (-1, -1), "SE": (1, -1), "NW": (-1, 1), "NE": (1, 1)}


def corner_plaza(obj, rng, corner, size=16.0):
    """A paved corner with a tree and benches; returns the rectangle kept free of buildings."""
    sx, sz = CORNERS[corner]
    x0, x1 = sorted((sx * (SLAB_HALF - 1), sx * (SLAB_HALF - size)))
    z0, z1 = sorted((sz * (SLAB_HALF - 1), sz * (SLAB_HALF - size)))
    patch(obj, x0, z0, x1, z1, "city_plaza")
    # The tree and the bench stand at the plaza's inner corner, leaving the street corner open.
    tx, tz = -sx * (SLAB_HALF - size + 3), -sz * (SLAB_HALF - size + 3)
    tree(obj, obj.origin[0] - tx, obj.origin[2] - tz, rng, kind="round")
    bench(obj, obj.origin[0] - tx + sx * 3, obj.origin[2] - tz, along_x=False)
    return (x0 - 1, z0 - 1, x1 + 1, z1 + 1)


def district_of(i, j):
    ring = max(abs(i - 3.5), abs(j - 3.5))
    return {0.5: "downtown", 1.5: "midtown", 2.5: "inner", 3.5: "outer"}[ring]


def generic_block(i, j, corners=()):
    """Block cell (i, j) of the grid, with plazas on the named corners."""
    cx, cz = cell_center(i, j)
    rng = random.Random(f"block {i} {j}")
    obj_name = f"Block{i}{j}"
    obj = Obj(obj_name, (cx, 0, cz))
    slab(obj)
    corners = list(corners)
    if not corners and rng.random() < 0.25:
        corners.append(rng.choice(list(CORNERS)))
    reserved = [corner_plaza(obj, rng, c) for c in corners]
    district = district_of(i, j)
    if district == "downtown":
        towers(obj, rng, (55, 125), reserved)
    elif district == "midtown":
        if rng.random() < 0.5:
            towers(obj, rng, (30, 70), reserved)
        else:
            perimeter(obj, rng, (22, 45), OFFICE_FACADES, reserved)
    elif district == "inner":
        if rng.random() < 0.5:
            perimeter(obj, rng, (15, 30), OFFICE_FACADES + FLAT_FACADES, reserved)
        else:
            perimeter(obj, rng, (12, 24), FLAT_FACADES, reserved, gaps=True)
    else:
        edge = i in (0, 7) or j == 0
        if edge and rng.random() < 0.35:
            industrial(obj, rng, reserved)
        else:
            perimeter(obj, rng, (8, 19), FLAT_FACADES, reserved, gaps=True)
    return obj
