"""Road markings of the streets, the tram's rails and the highway with its barriers."""

from ground import FUEL_LOT, LAY_BY
from plan import (CONNECTORS, EAST, HIGHWAY_HALF, HIGHWAY_LANES, HIGHWAY_Z, RIVER_EAST,
                  RIVER_WEST, ROAD_HALF, STREETS, TRAM_Z, WEST)

MARK = 0.02  # markings stand this high on the road


def strip(obj, x0, z0, x1, z1, material="city_lane_mark", height=MARK):
    obj.mesh_world("box", (x0, 0, z0), (x1, height, z1), [material], cast=False)


def markings(obj, along_x, at, lo, hi):
    """The lines of one stretch of two-way street: a double centre line and a lane line each
    side, from `lo` to `hi` along the street whose centre line is at `at`."""
    lines = [(-0.17, 0.12, "city_line_yellow"), (0.17, 0.12, "city_line_yellow"),
             (-3.5, 0.12, "city_lane_mark"), (3.5, 0.12, "city_lane_mark")]
    for offset, width, material in lines:
        a, b = at + offset - width / 2, at + offset + width / 2
        if along_x:
            strip(obj, lo, a, hi, b, material)
        else:
            strip(obj, a, lo, b, hi, material)


def build_streets(city):
    """Each street's lines run its whole length; every junction gets a patch of road laid over
    them, so the lines stop at the crossings."""
    streets = city.child("Streets")
    first, last = STREETS[0] - ROAD_HALF, STREETS[-1] + ROAD_HALF
    for x in STREETS:
        s = streets.child(f"NorthSouth{int(x)}")
        south = HIGHWAY_Z + HIGHWAY_HALF if x in CONNECTORS else first
        markings(s, False, x, south, last)
    for z in STREETS:
        s = streets.child(f"EastWest{int(z)}")
        west, east = (RIVER_WEST - 3, EAST - 4) if z == 0 else (first, last)
        markings(s, True, z, west, east)
    for x in [c for c in CONNECTORS if c not in STREETS]:
        s = streets.child(f"NorthSouth{int(x)}")
        markings(s, False, x, HIGHWAY_Z + HIGHWAY_HALF, first)
    junctions = streets.child("Junctions")
    crossings = [(x, z) for x in STREETS for z in STREETS]
    crossings += [(x, STREETS[0]) for x in CONNECTORS if x not in STREETS]
    for x, z in crossings:
        junctions.mesh_world("box", (x - ROAD_HALF, 0, z - ROAD_HALF),
                             (x + ROAD_HALF, MARK + 0.005, z + ROAD_HALF), ["city_asphalt"],
                             cast=False)

    rails = streets.child("TramRails")
    for track in (TRAM_Z - 1.75, TRAM_Z + 1.75):
        for rail in (-0.72, 0.72):
            z = track + rail
            strip(rails, STREETS[0] + 4, z - 0.06, STREETS[-1] - 4, z + 0.06, "city_rail", 0.03)
    return streets


def build_highway(city):
    hw = city.child("Highway")
    north, south = HIGHWAY_Z + HIGHWAY_HALF, HIGHWAY_Z - HIGHWAY_HALF
    spans = [(WEST, RIVER_WEST), (RIVER_EAST, EAST)]
    # Lines: each carriageway's lanes and its edge by the shoulder.
    for lo, hi in spans:
        for side in (1, -1):
            for k, centre in enumerate(HIGHWAY_LANES):
                edge = centre + 1.8
                z = HIGHWAY_Z + side * edge
                strip(hw, lo, z - 0.07, hi, z + 0.07, "city_lane_mark")
            z = HIGHWAY_Z + side * (HIGHWAY_LANES[0] - 1.8)
            strip(hw, lo, z - 0.07, hi, z + 0.07, "city_line_yellow")
    # Barriers: the median, open where the streets join, and both outer edges, open onto the
    # fuel station and the lay-by.

    def barrier(x0, x1, z0, z1):
        if x1 - x0 > 0.5:
            hw.box_world((x0, 0, z0), (x1, 0.9, z1), ["city_barrier"])

    def runs(gaps):
        out = []
        for lo, hi in spans:
            start = lo
            for g0, g1 in sorted(gaps):
                if g1 <= lo or g0 >= hi:
                    continue
                out.append((start, max(start, g0)))
                start = min(hi, g1)
            out.append((start, hi))
        return out

    for x0, x1 in runs([(c - 10, c + 10) for c in CONNECTORS]):
        barrier(x0, x1, HIGHWAY_Z - 0.5, HIGHWAY_Z + 0.5)
    north_gaps = [(c - 8, c + 8) for c in CONNECTORS] + [(FUEL_LOT[0] + 15, FUEL_LOT[2] - 15),
                                                       (LAY_BY[0], LAY_BY[2])]
    for x0, x1 in runs(north_gaps):
        barrier(x0, x1, north - 0.5, north)
    for x0, x1 in runs([]):
        barrier(x0, x1, south, south + 0.5)
    # A sign gantry over both carriageways.
    gantry = hw.child("Gantry", (-60, 0, HIGHWAY_Z))
    for z in (HIGHWAY_HALF - 0.8, -HIGHWAY_HALF + 0.8):
        gantry.box((0.5, 8.5, 0.5), (0, 4.25, z), ["city_metal"])
    gantry.mesh("box", (0.6, 0.8, 2 * HIGHWAY_HALF - 1), (0, 8.1, 0), ["city_metal"])
    for z, x in ((5.9, 0.4), (-5.9, -0.4)):
        gantry.mesh("box", (0.2, 2.4, 9), (x, 6.6, z), ["city_sign_green"])
    return hw
