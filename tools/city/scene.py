"""Scene objects as the game's content files spell them."""

import scene_text
from scene_text import num, vec, yaw_towards  # noqa: F401 (the city's modules take them from here)


class Obj:
    """One object of the tree. Components are added with their centres in the object's frame;
    the *_world helpers take world coordinates of unturned objects and subtract `origin`."""

    def __init__(self, name, position=(0, 0, 0), rotation=None, tag=None, active=True,
                 origin=None):
        if "/" in name:
            raise ValueError(f"object names hold no '/': {name}")
        self.name = name
        self.position = tuple(position)
        self.rotation = rotation
        self.tag = tag
        self.active = active
        self.components = []
        self.children = []
        # The world position of this object's frame (for unturned objects).
        self.origin = tuple(origin) if origin is not None else tuple(position)

    # --- the tree ---------------------------------------------------------------------------

    def child(self, name, position=(0, 0, 0), rotation=None, tag=None, active=True):
        if any(c.name == name for c in self.children):
            raise ValueError(f"two children of {self.name} are named {name}")
        origin = None
        if rotation is None:
            origin = tuple(o + p for o, p in zip(self.origin, position))
        obj = Obj(name, position, rotation, tag, active, origin)
        self.children.append(obj)
        return obj

    def child_at(self, name, world, rotation=None, tag=None, active=True):
        """A child placed at a world position (this object must be unturned)."""
        local = tuple(w - o for w, o in zip(world, self.origin))
        return self.child(name, local, rotation, tag, active)

    def add(self, cls, **fields):
        self.components.append({"class": cls, **fields})
        return self

    # --- shapes -----------------------------------------------------------------------------

    def mesh(self, shape, size, center=(0, 0, 0), materials=("city_concrete",), cast=True,
             receive=True):
        fields = {"mesh": shape, "size": vec(size)}
        if any(center):
            fields["center"] = vec(center)
        fields["materials"] = list(materials)
        if not cast:
            fields["castShadows"] = False
        if not receive:
            fields["receiveShadows"] = False
        return self.add("MeshRenderer", **fields)

    def solid(self, size, center=(0, 0, 0)):
        fields = {"size": vec(size)}
        if any(center):
            fields["center"] = vec(center)
        return self.add("BoxCollider", **fields)

    def box(self, size, center=(0, 0, 0), materials=("city_concrete",), solid=True, cast=True,
            receive=True):
        if solid:
            self.solid(size, center)
        return self.mesh("box", size, center, materials, cast, receive)

    def box_world(self, lo, hi, materials=("city_concrete",), solid=True, cast=True,
                  receive=True):
        """A box between two world corners."""
        size = tuple(h - l for l, h in zip(lo, hi))
        if min(size) <= 0:
            raise ValueError(f"{self.name}: an empty box from {lo} to {hi}")
        center = tuple((l + h) / 2 - o for l, h, o in zip(lo, hi, self.origin))
        return self.box(size, center, materials, solid, cast, receive)

    def solid_world(self, lo, hi):
        size = tuple(h - l for l, h in zip(lo, hi))
        center = tuple((l + h) / 2 - o for l, h, o in zip(lo, hi, self.origin))
        return self.solid(size, center)

    def mesh_world(self, shape, lo, hi, materials, cast=True, receive=True):
        size = tuple(h - l for l, h in zip(lo, hi))
        center = tuple((l + h) / 2 - o for l, h, o in zip(lo, hi, self.origin))
        return self.mesh(shape, size, center, materials, cast, receive)

    # --- the file ---------------------------------------------------------------------------

    def head(self):
        out = {"name": self.name}
        if self.tag:
            out["tag"] = self.tag
        if any(self.position):
            out["position"] = vec(self.position)
        if self.rotation is not None and any(self.rotation):
            out["rotation"] = vec(self.rotation)
        if not self.active:
            out["active"] = False
        return out

    def to_dict(self):
        out = self.head()
        if self.components:
            out["components"] = self.components
        if self.children:
            out["children"] = [c.to_dict() for c in self.children]
        return out

    def count(self):
        """Objects and components in this subtree."""
        objects, components = 1, len(self.components)
        for c in self.children:
            o, k = c.count()
            objects += o
            components += k
        return objects, components


def prefab_text(root):
    """The prefab file of a tree of objects, one component to a line."""
    return scene_text.prefab_text(root.to_dict())
