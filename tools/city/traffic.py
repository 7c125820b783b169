"""Where traffic goes: lane paths round the blocks and along the highway, the tram's loop and
the traffic signals at the busy junctions. Paths are SplinePaths on objects at the world's
origin, so their points are world positions on the road surface (y = 0). Traffic keeps to the
right."""

from plan import (EAST, HIGHWAY_LANES, HIGHWAY_Z, KERB, LANE_INNER, LANE_KERB, ROAD_HALF,
                  TRAM_END, TRAM_Z, WEST, rounded_loop)
from scene import num, vec, yaw_towards

RIGHT_TURN = 7.0   # radius of a right turn from the inner lane, clear of the kerb's corner
LEFT_TURN = 10.0


def rectangle_loop(x0, z0, x1, z1, clockwise):
    """A closed lane round the rectangle of street centre lines x0..x1, z0..z1 (seen from
    above with north up): clockwise keeps the block on the right in the inner lane beside it,
    anticlockwise runs in the inner lane on the far side of the same streets."""
    if clockwise:
        o = LANE_INNER
        corners = [(x0 + o, 0, z0 + o), (x0 + o, 0, z1 - o), (x1 - o, 0, z1 - o),
                   (x1 - o, 0, z0 + o)]
        return rounded_loop(corners, RIGHT_TURN)
    o = LANE_INNER
    corners = [(x0 - o, 0, z1 + o), (x0 - o, 0, z0 - o), (x1 + o, 0, z0 - o),
               (x1 + o, 0, z1 + o)]
    return rounded_loop(corners, LEFT_TURN)


def path(parent, name, points, closed):
    obj = parent.child(name)
    obj.add("SplinePath", points=[vec(p) for p in points], closed=closed)
    return obj


# Closed lanes, clockwise and anticlockwise round rectangles of streets, so that both ways of
# every street of the grid have a lane along its whole length: the ring road, then corridors a
# block wide running north-south and east-west (x = 200 and z = 200 are in two corridors).
CORRIDORS = [(-300, -200), (-100, 0), (100, 200), (200, 300)]
LOOPS = [(-400, -400, 400, 400)]
LOOPS += [(a, -400, b, 400) for a, b in CORRIDORS]
LOOPS += [(-400, a, 400, b) for a, b in CORRIDORS]

# Junctions with signals: (x, z) of the crossing's centre.
SIGNALS = [(-200, -200), (-200, 0), (-200, 200), (0, -200), (0, 0), (0, 200), (200, -200),
           (200, 0), (200, 200), (-100, 100), (100, 100), (-100, -100), (100, -100)]

# Each approach by the way its traffic heads, and the name of the pole that faces it.
APPROACHES = [((0, 1), "FromSouth"), ((0, -1), "FromNorth"), ((1, 0), "FromWest"),
              ((-1, 0), "FromEast")]

# The signal cycle (JunctionSignals): each direction green this long, then all red between.
GREEN_TIME = 14.0
CLEARANCE_TIME = 3.0
CYCLE = 2 * (GREEN_TIME + CLEARANCE_TIME)
# Junction k starts k * PHASE_STEP of the cycle in (mod 1): 5/13 spreads the 13 junctions over
# the whole cycle, neighbours in the list far apart, so no two change together.
PHASE_STEP = 5 / 13
# The stop-line trigger: from the painted line (8 m out) 1 m towards the crossing, which is
# still clear of the cross street's carriageway (7 m), across the approach's half of the road,
# and from just above the road to above the cars' front sensors (0.6 to 2.0 m up). A car halts
# when its sensor's front (5.5 m ahead of its middle) meets it, its nose 3.4 m before the line.
STOP_NEAR = ROAD_HALF + 0.25
STOP_FAR = ROAD_HALF + 1.25
STOP_LOW, STOP_HIGH = 0.05, 2.45


def signal_pole(junction, heading, name, green):
    """The pole at the near right-hand corner of an approach, its head over the lanes and its
    lamps facing the oncoming traffic: a "Red" and a "Green" child, one of them on."""
    ax, az = heading
    rx, rz = az, -ax  # the right-hand side of the heading
    corner = ROAD_HALF + 1.5
    x, z = -ax * corner + rx * corner, -az * corner + rz * corner
    pole = junction.child(name, (x, KERB, z), rotation=(0, yaw_towards(-ax, -az), 0))
    # In the pole's frame +z faces the traffic and +x points across the road.
    pole.box((0.25, 5.6, 0.25), (0, 2.8, 0), ["city_dark_metal"])
    pole.mesh("box", (5.0, 0.18, 0.18), (2.5, 5.5, 0), ["city_dark_metal"])
    pole.mesh("box", (0.45, 1.2, 0.35), (4.6, 4.8, 0), ["city_dark_metal"])
    for lamp, y, on in (("Red", 5.15, not green), ("Green", 4.45, green)):
        light = pole.child(lamp, (4.6, y, 0.2), active=on)
        light.mesh("box", (0.3, 0.3, 0.06), materials=[f"city_signal_{lamp.lower()}"], cast=False)
    # Switched on by JunctionSignals while the pole shows red.
    across = ROAD_HALF - 0.3
    line = pole.child("StopLine", (corner - ROAD_HALF / 2, (STOP_LOW + STOP_HIGH) / 2 - KERB,
                                   (STOP_NEAR + STOP_FAR) / 2 - corner),
                      tag="Action", active=False)
    line.add("BoxCollider", isTrigger=True,
             size=vec((across, STOP_HIGH - STOP_LOW, STOP_FAR - STOP_NEAR)))
    return pole


def build_traffic(city):
    t = city.child("Traffic")
    number = 0
    for rect in LOOPS:
        for clockwise in (True, False):
            number += 1
            path(t, f"Lane{number:02d}", rectangle_loop(*rect, clockwise), True)
    # Out over the bridge to the prison's forecourt and back, turning in the outer lanes.
    o = LANE_KERB
    path(t, f"Lane{number + 1:02d}", rounded_loop([(-300 + o, 0, o), (-520 - o + o, 0, o), (-520, 0, -o),
                                    (-300 + o, 0, -o)], o), True)
    for k, lane in enumerate(HIGHWAY_LANES):
        z_east, z_west = HIGHWAY_Z - lane, HIGHWAY_Z + lane
        path(t, f"HighwayEast{k + 1}", [(WEST - 50, 0, z_east), (EAST + 50, 0, z_east)], False)
        path(t, f"HighwayWest{k + 1}", [(EAST + 50, 0, z_west), (WEST - 50, 0, z_west)], False)
    # The tram: east on the south track, across to the north track at the east terminus, west,
    # and back across at the west terminus.
    r = LANE_INNER
    path(t, "Tram01", rounded_loop([(-TRAM_END, 0, TRAM_Z - r), (TRAM_END, 0, TRAM_Z - r),
                                    (TRAM_END, 0, TRAM_Z + r), (-TRAM_END, 0, TRAM_Z + r)], r),
         True)
    signals = t.child("Signals")
    for k, (x, z) in enumerate(SIGNALS):
        j = signals.child(f"J_{x}_{z}", (x, 0, z))
        poles = [f"City/Traffic/Signals/{j.name}/{name}" for _, name in APPROACHES]
        j.add("JunctionSignals", northSouth=poles[:2], eastWest=poles[2:], greenTime=GREEN_TIME,
              clearanceTime=CLEARANCE_TIME, phase=num(CYCLE * (k * PHASE_STEP % 1)))
        for heading, name in APPROACHES:
            signal_pole(j, heading, name, green=heading[0] == 0)
            # The stop line across the approach's half of the road.
            ax, az = heading
            rx, rz = az, -ax
            cx, cz = -ax * (ROAD_HALF + 1), -az * (ROAD_HALF + 1)
            half = [rx * (ROAD_HALF / 2 + 0.15), rz * (ROAD_HALF / 2 + 0.15)]
            size = (0.5 if ax else ROAD_HALF - 0.3, 0.02, ROAD_HALF - 0.3 if ax else 0.5)
            j.mesh("box", size, (cx + half[0], 0.01, cz + half[1]), ["city_lane_mark"],
                   cast=False)
    return t
