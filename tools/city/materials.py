"""The city's materials. The generator writes them to content/materials/NAME.json, so the storey
and bay sizes of a facade are known to the code that sizes the buildings wearing it."""

import json


def windows(color, bay, storey, smoothness=0.35):
    """A facade: the windows pattern repeats once per bay across and once per storey up."""
    return {"color": color, "pattern": "windows", "patternScale": [1 / bay, 1 / storey],
            "smoothness": smoothness}


def plain(color, smoothness=0.2, emission=None):
    m = {"color": color, "smoothness": smoothness}
    if emission:
        m["emission"] = emission
    return m


def patterned(color, pattern, scale, smoothness=0.15):
    return {"color": color, "pattern": pattern, "patternScale": scale, "smoothness": smoothness}


# Facades: (material, bay width, storey height) for the buildings that wear them.
FACADES = {
    "city_glass_blue": windows([0.45, 0.58, 0.72], 2.0, 3.6, 0.6),
    "city_glass_teal": windows([0.42, 0.6, 0.6], 2.0, 3.6, 0.6),
    "city_glass_dark": windows([0.34, 0.38, 0.45], 2.5, 3.6, 0.6),
    "city_tower": windows([0.62, 0.66, 0.72], 4.0, 3.6, 0.45),
    "city_office_grey": windows([0.7, 0.7, 0.68], 3.0, 3.5),
    "city_office_beige": windows([0.84, 0.76, 0.62], 3.0, 3.5),
    "city_office_rose": windows([0.8, 0.62, 0.56], 3.0, 3.5),
    "city_flats_red": windows([0.7, 0.4, 0.32], 2.5, 3.0, 0.15),
    "city_flats_cream": windows([0.92, 0.87, 0.74], 2.5, 3.0, 0.15),
    "city_flats_yellow": windows([0.9, 0.76, 0.46], 2.5, 3.0, 0.15),
    "city_flats_white": windows([0.9, 0.9, 0.88], 2.5, 3.0, 0.15),
    "city_flats_blue": windows([0.56, 0.66, 0.76], 2.5, 3.0, 0.15),
    "city_flats_green": windows([0.62, 0.74, 0.6], 2.5, 3.0, 0.15),
    "city_shopfront": windows([0.78, 0.72, 0.66], 5.0, 4.0, 0.5),
    "city_hospital": windows([0.94, 0.95, 0.96], 3.0, 3.5, 0.4),
    "city_prison_block": windows([0.64, 0.62, 0.57], 2.0, 3.5, 0.1),
    "city_ship_deck": windows([0.93, 0.93, 0.91], 2.0, 3.0, 0.3),
    "city_hall_stone": windows([0.86, 0.82, 0.72], 4.0, 6.0, 0.2),
}

OTHERS = {
    # Ground.
    "city_asphalt": patterned([0.24, 0.25, 0.27], "noise", [0.5, 0.5], 0.1),
    "city_pavement": patterned([0.66, 0.65, 0.62], "grid", [0.5, 0.5], 0.1),
    "city_grass": patterned([0.34, 0.52, 0.27], "noise", [0.2, 0.2], 0),
    "city_plaza": patterned([0.72, 0.66, 0.58], "grid", [0.4, 0.4], 0.15),
    "city_concrete": patterned([0.57, 0.57, 0.55], "noise", [0.3, 0.3], 0.1),
    "city_quay_wall": patterned([0.46, 0.44, 0.41], "bricks", [0.25, 0.5], 0.05),
    "city_water": plain([0.16, 0.34, 0.44], 0.9),
    "city_forest": patterned([0.17, 0.31, 0.17], "noise", [0.08, 0.08], 0),
    "city_leaves": patterned([0.24, 0.44, 0.2], "noise", [0.6, 0.6], 0.05),
    "city_leaves_dark": patterned([0.16, 0.33, 0.17], "noise", [0.6, 0.6], 0.05),
    "city_bark": patterned([0.36, 0.27, 0.19], "noise", [1, 1], 0),
    # Road markings and rails.
    "city_lane_mark": plain([0.92, 0.92, 0.88], 0.1),
    "city_line_yellow": plain([0.95, 0.76, 0.18], 0.1),
    "city_rail": plain([0.33, 0.33, 0.35], 0.8),
    # Roofs and plain walls.
    "city_roof": patterned([0.45, 0.45, 0.44], "noise", [0.3, 0.3], 0.05),
    "city_roof_dark": patterned([0.28, 0.28, 0.3], "noise", [0.3, 0.3], 0.05),
    "city_roof_metal": patterned([0.56, 0.58, 0.6], "stripes", [0.5, 0.5], 0.4),
    "city_stone": patterned([0.84, 0.8, 0.71], "bricks", [0.25, 0.5], 0.15),
    "city_column": plain([0.92, 0.9, 0.84], 0.3),
    "city_shed_blue": patterned([0.42, 0.54, 0.68], "grid", [1.5, 0.1], 0.3),
    "city_shed_grey": patterned([0.64, 0.66, 0.67], "grid", [1.5, 0.1], 0.3),
    "city_shed_green": patterned([0.43, 0.56, 0.46], "grid", [1.5, 0.1], 0.3),
    "city_prison_wall": patterned([0.68, 0.65, 0.58], "grid", [0.25, 0.25], 0.05),
    # Metal and street furniture.
    "city_metal": plain([0.56, 0.58, 0.6], 0.6),
    "city_dark_metal": plain([0.18, 0.19, 0.21], 0.5),
    "city_steel_blue": plain([0.26, 0.44, 0.64], 0.5),
    "city_crane_yellow": plain([0.93, 0.7, 0.12], 0.4),
    "city_crane_red": plain([0.76, 0.2, 0.15], 0.4),
    "city_barrier": patterned([0.72, 0.72, 0.7], "noise", [1, 1], 0.1),
    "city_fence": patterned([0.52, 0.55, 0.57], "grid", [2, 2], 0.4),
    "city_bench_wood": plain([0.52, 0.35, 0.2], 0.1),
    "city_statue": plain([0.4, 0.52, 0.46], 0.6),
    "city_tunnel": plain([0.03, 0.03, 0.04], 0),
    # Containers, ships and vehicles parked about.
    "city_container_red": patterned([0.72, 0.2, 0.16], "grid", [2, 0.38], 0.3),
    "city_container_blue": patterned([0.18, 0.35, 0.62], "grid", [2, 0.38], 0.3),
    "city_container_green": patterned([0.2, 0.5, 0.3], "grid", [2, 0.38], 0.3),
    "city_container_orange": patterned([0.9, 0.5, 0.15], "grid", [2, 0.38], 0.3),
    "city_container_white": patterned([0.86, 0.86, 0.83], "grid", [2, 0.38], 0.3),
    "city_container_yellow": patterned([0.9, 0.76, 0.2], "grid", [2, 0.38], 0.3),
    "city_hull_dark": plain([0.14, 0.18, 0.27], 0.4),
    "city_hull_red": plain([0.6, 0.17, 0.13], 0.3),
    "city_truck_cab": plain([0.8, 0.22, 0.16], 0.6),
    "city_heli_body": plain([0.14, 0.22, 0.46], 0.6),
    "city_heli_white": plain([0.92, 0.92, 0.92], 0.6),
    "city_helipad": plain([0.3, 0.32, 0.34], 0.1),
    # Signs and lights.
    "city_red_cross": plain([0.85, 0.08, 0.08], 0.3, [0.55, 0.02, 0.02]),
    "city_signal_red": plain([1, 0.16, 0.1], 0.5, [0.9, 0.1, 0.05]),
    "city_signal_green": plain([0.1, 1, 0.45], 0.5, [0.05, 0.8, 0.35]),
    "city_lamp": plain([1, 0.95, 0.8], 0.3, [0.7, 0.65, 0.45]),
    "city_sign_green": plain([0.1, 0.45, 0.26], 0.3),
    "city_fuel_red": plain([0.84, 0.12, 0.1], 0.4),
    "city_canopy": plain([0.94, 0.94, 0.93], 0.3),
    "city_gold": plain([0.85, 0.68, 0.25], 0.8),
}

ALL = {**FACADES, **OTHERS}


def bay_of(material):
    """Width of one bay of a facade's windows; None for a wall without them."""
    return 1 / FACADES[material]["patternScale"][0] if material in FACADES else None


def storey_of(material):
    return 1 / FACADES[material]["patternScale"][1] if material in FACADES else None


def files():
    """Each material's file name and text."""
    out = {}
    for name, settings in sorted(ALL.items()):
        settings = {k: ([round(x, 4) for x in v] if isinstance(v, list) else v)
                    for k, v in settings.items()}
        out[name + ".json"] = json.dumps(settings) + "\n"
    return out
