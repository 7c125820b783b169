"""The city's measurements, shared by every part of the generator.

Coordinates are metres, x east, z north, y up. The road surface is the ground's top at y = 0;
pavements, verges and the blocks stand 0.15 m above it on raised slabs, so a kerb runs wherever
a slab meets a road.
"""

import math

# The street grid: a street every 100 m each way, blocks between them.
STREETS = tuple(-400.0 + 100.0 * i for i in range(9))
ROAD_HALF = 7.0    # half a carriageway of two lanes each way
SLAB_HALF = 43.0   # half a block's slab, pavements included
KERB = 0.15        # height of every raised slab
PAVEMENT = 6.0     # from the kerb to the building line
LANE_INNER = 1.75  # lane centres from a street's centre line
LANE_KERB = 5.25

# World bounds; the ground reaches them and walls stand on them.
WEST, EAST, SOUTH, NORTH = -640.0, 560.0, -520.0, 470.0
WALL_HEIGHT = 12.0

# The river on the west, between the city and the west bank with the prison.
RIVER_WEST, RIVER_EAST = -505.0, -455.0
RIVER_BED = -5.0
WATER_LEVEL = -1.8
GROUND_DEPTH = 6.0  # the ground's boxes reach this far down, so their sides are the quay walls

# The highway along the south, tunnel to tunnel, and the streets that run on to it.
HIGHWAY_Z = -480.0
HIGHWAY_HALF = 14.0
HIGHWAY_LANES = (2.3, 5.9, 9.5)  # lane centres from the median, fast lane first
CONNECTORS = (-300.0, 0.0, 300.0, 400.0)

# East of the harbour road: the port to the north of the seafront street, the dockyard south.
HARBOUR_X = 400.0
WATERFRONT_X = 407.0  # the harbour road's east kerb
SEA_LAND_Z = -440.0   # south of this the east edge is a hill with the highway's tunnel

# The tram runs along this street between its two termini.
TRAM_Z = 100.0
TRAM_END = 385.0


def cell_center(i, j):
    """Centre of block cell (i, j), i from west to east and j from south to north, 0 to 7."""
    return (-350.0 + 100.0 * i, -350.0 + 100.0 * j)


def rect_minus(rect, holes):
    """The parts of rectangle (x0, z0, x1, z1) outside the holes, as few rectangles."""
    x0, z0, x1, z1 = rect
    holes = [(max(h[0], x0), max(h[1], z0), min(h[2], x1), min(h[3], z1)) for h in holes]
    holes = [h for h in holes if h[0] < h[2] and h[1] < h[3]]
    xs = sorted({x0, x1, *[h[0] for h in holes], *[h[2] for h in holes]})
    zs = sorted({z0, z1, *[h[1] for h in holes], *[h[3] for h in holes]})

    def free(ax, az, bx, bz):
        cx, cz = (ax + bx) / 2, (az + bz) / 2
        return not any(h[0] < cx < h[2] and h[1] < cz < h[3] for h in holes)

    # Runs of free cells along x in each band of z, then bands with the same runs merged.
    bands = []
    for za, zb in zip(zs, zs[1:]):
        runs, start = [], None
        for xa, xb in zip(xs, xs[1:]):
            if free(xa, za, xb, zb):
                start = xa if start is None else start
                end = xb
            elif start is not None:
                runs.append((start, end))
                start = None
        if start is not None:
            runs.append((start, end))
        bands.append((za, zb, runs))
    out, open_runs = [], {}
    for za, zb, runs in bands:
        still = {}
        for run in runs:
            still[run] = open_runs.pop(run, za)
        for run, begun in open_runs.items():
            out.append((run[0], begun, run[1], za))
        open_runs = still
        last = zb
    for run, begun in open_runs.items():
        out.append((run[0], begun, run[1], last))
    return out


def rounded_loop(corners, radius, lead=3.0, arc_points=3):
    """Control points of a smooth closed path through the corners of a polygon: each corner
    becomes an arc of `radius` tangent to both legs, and each leg's ends get a point `lead`
    metres along it, so the spline runs straight between the arcs. Two corners 2 * radius
    apart make a U-turn."""
    n = len(corners)

    def unit(a, b):
        dx, dz = b[0] - a[0], b[2] - a[2]
        length = math.hypot(dx, dz)
        return dx / length, dz / length

    arcs = []
    for k in range(n):
        prev, here, nxt = corners[k - 1], corners[k], corners[(k + 1) % n]
        ix, iz = unit(prev, here)
        ox, oz = unit(here, nxt)
        cross = ix * oz - iz * ox
        start = (here[0] - ix * radius, here[1], here[2] - iz * radius)
        end = (here[0] + ox * radius, here[1], here[2] + oz * radius)
        # The centre lies a radius from the arc's start, toward the inside of the turn.
        side = 1.0 if cross > 0 else -1.0
        cx, cz = start[0] - iz * radius * side, start[2] + ix * radius * side
        a0 = math.atan2(start[2] - cz, start[0] - cx)
        sweep = math.atan2(end[2] - cz, end[0] - cx) - a0
        sweep = (sweep + math.pi) % (2 * math.pi) - math.pi
        arc = [start]
        for s in range(1, arc_points + 1):
            a = a0 + sweep * s / (arc_points + 1)
            arc.append((cx + radius * math.cos(a), here[1], cz + radius * math.sin(a)))
        arcs.append(arc + [end])

    pts = []
    for k, arc in enumerate(arcs):
        if pts and math.hypot(arc[0][0] - pts[-1][0], arc[0][2] - pts[-1][2]) < 0.01:
            arc = arc[1:]
        pts.extend(arc)
        a, b = pts[-1], arcs[(k + 1) % n][0]
        length = math.hypot(b[0] - a[0], b[2] - a[2])
        if length > 2 * lead + 1:
            ux, uz = (b[0] - a[0]) / length, (b[2] - a[2]) / length
            pts += [(a[0] + ux * lead, a[1], a[2] + uz * lead),
                    (b[0] - ux * lead, b[1], b[2] - uz * lead)]
    if math.hypot(pts[0][0] - pts[-1][0], pts[0][2] - pts[-1][2]) < 0.01:
        pts.pop()
    return pts
