"""Small things the city is dressed with: trees, lamps, benches, bollards. Each adds its shapes as
components of the object it is given, so a row of them costs no objects."""

from plan import KERB


def tree(obj, x, z, rng, base=KERB, kind=None, solid=True):
    """A tree with its trunk standing at world (x, z); only the trunk is solid, and that only
    where something could run into it."""
    kind = kind or rng.choice(["round", "round", "tall"])
    ox, oz = x - obj.origin[0], z - obj.origin[2]
    by = base - obj.origin[1]
    scale = rng.uniform(0.85, 1.2)
    trunk = 2.6 * scale
    obj.box((0.35, trunk, 0.35), (ox, by + trunk / 2, oz), ["city_bark"], solid=solid)
    leaves = rng.choice(["city_leaves", "city_leaves_dark"])
    # Crowns of stacked discs: a sphere costs ten times the triangles of a disc.
    top = by + trunk
    if kind == "round":
        d = rng.uniform(3.4, 4.4) * scale
        obj.mesh("cylinder", (d * 0.75, d * 0.2, d * 0.75), (ox, top - d * 0.05, oz), [leaves])
        obj.mesh("cylinder", (d, d * 0.55, d), (ox, top + d * 0.32, oz), [leaves])
        obj.mesh("cylinder", (d * 0.7, d * 0.2, d * 0.7), (ox, top + d * 0.69, oz), [leaves])
    else:
        d = rng.uniform(2.2, 2.8) * scale
        obj.mesh("cylinder", (d, d * 1.8, d), (ox, top + d * 0.8, oz), [leaves])
        obj.mesh("cylinder", (d * 0.65, d * 0.3, d * 0.65), (ox, top + d * 1.85, oz), [leaves])


def lamp(obj, x, z, facing_x=0.0, facing_z=0.0, base=KERB, height=7.0):
    """A street lamp at world (x, z) whose head leans 1.5 m toward (facing_x, facing_z)."""
    ox, oz = x - obj.origin[0], z - obj.origin[2]
    by = base - obj.origin[1]
    obj.box((0.22, height, 0.22), (ox, by + height / 2, oz), ["city_dark_metal"])
    hx, hz = ox + facing_x * 1.5, oz + facing_z * 1.5
    obj.mesh("box", (0.16 + abs(facing_x) * 1.5, 0.14, 0.16 + abs(facing_z) * 1.5),
             ((ox + hx) / 2, by + height - 0.05, (oz + hz) / 2), ["city_dark_metal"])
    obj.mesh("box", (0.5, 0.2, 0.5), (hx, by + height - 0.2, hz), ["city_lamp"], cast=False)


def bench(obj, x, z, along_x=True, base=KERB):
    ox, oz = x - obj.origin[0], z - obj.origin[2]
    by = base - obj.origin[1]
    size = (2.0, 0.45, 0.6) if along_x else (0.6, 0.45, 2.0)
    obj.box(size, (ox, by + 0.225, oz), ["city_bench_wood"], cast=False)


def bollards(obj, x0, z0, x1, z1, step=4.0, base=KERB):
    """A row of short posts from one world point to another."""
    length = ((x1 - x0) ** 2 + (z1 - z0) ** 2) ** 0.5
    n = max(1, int(length // step))
    for k in range(n + 1):
        t = k / n
        x, z = x0 + (x1 - x0) * t, z0 + (z1 - z0) * t
        obj.box((0.3, 0.9, 0.3), (x - obj.origin[0], base - obj.origin[1] + 0.45,
                                  z - obj.origin[2]), ["city_dark_metal"], cast=False)
