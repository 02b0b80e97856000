"""A small writer of binary glTF 2.0 files (.glb): meshes of flat-shaded triangles, materials
(base colour, emission, an embedded PNG picture) and a hierarchy of named nodes.

A plain colour (no picture, no emission) becomes a swatch of the model's palette, one picture
shared by all of them: every plain-coloured part of a mesh is then one primitive, so one draw
call, whatever its colours.

Coordinates are glTF's: right-handed, +y up, +z the model's front, +x its left.
"""

import json
import struct

from pictures import png
from shapes import Shape, merged

SWATCH = 4  # pixels a side of a palette colour
SWATCHES_A_ROW = 16


class Swatch:
    """A plain colour of the palette: what material() gives for it."""

    def __init__(self, index):
        self.index = index


class Glb:
    def __init__(self):
        self.bin = bytearray()
        self.doc = {
            "asset": {"version": "2.0", "generator": "rotorfall tools/assetgen"},
            "scene": 0,
            "scenes": [{"nodes": []}],
            "nodes": [],
            "meshes": [],
            "materials": [],
            "accessors": [],
            "bufferViews": [],
            "buffers": [],
        }
        self.colours = []
        self.palette = None  # (material index, image index) of the palette once a mesh uses it

    def _view(self, data, target=None):
        while len(self.bin) % 4:
            self.bin.append(0)
        view = {"buffer": 0, "byteOffset": len(self.bin), "byteLength": len(data)}
        if target:
            view["target"] = target
        self.bin.extend(data)
        self.doc["bufferViews"].append(view)
        return len(self.doc["bufferViews"]) - 1

    def _floats(self, rows, kind, bounds=False, target=34962):
        width = len(rows[0])
        data = b"".join(struct.pack("<%df" % width, *row) for row in rows)
        accessor = {"bufferView": self._view(data, target), "componentType": 5126,
                    "count": len(rows), "type": kind}
        if bounds:
            accessor["min"] = [min(r[i] for r in rows) for i in range(width)]
            accessor["max"] = [max(r[i] for r in rows) for i in range(width)]
        self.doc["accessors"].append(accessor)
        return len(self.doc["accessors"]) - 1

    def _indices(self, indices):
        big = max(indices) > 65535
        data = struct.pack("<%d%s" % (len(indices), "I" if big else "H"), *indices)
        self.doc["accessors"].append({"bufferView": self._view(data, 34963),
                                      "componentType": 5125 if big else 5123,
                                      "count": len(indices), "type": "SCALAR"})
        return len(self.doc["accessors"]) - 1

    def material(self, name, color, emissive=None, png=None):
        """Adds a material; png (bytes) becomes its base-colour picture. Returns its index, or
        for a plain colour its palette Swatch."""
        if emissive is None and png is None:
            self.colours.append(color)
            return Swatch(len(self.colours) - 1)
        m = {"name": name, "pbrMetallicRoughness": {"baseColorFactor": list(color),
                                                    "metallicFactor": 0.0,
                                                    "roughnessFactor": 0.8}}
        if emissive:
            m["emissiveFactor"] = list(emissive)
        if png is not None:
            self.doc.setdefault("images", []).append(
                {"bufferView": self._view(png), "mimeType": "image/png"})
            self.doc.setdefault("samplers", [{"magFilter": 9729, "minFilter": 9987}])
            self.doc.setdefault("textures", []).append(
                {"sampler": 0, "source": len(self.doc["images"]) - 1})
            m["pbrMetallicRoughness"]["baseColorTexture"] = {"index": len(self.doc["textures"]) - 1}
        self.doc["materials"].append(m)
        return len(self.doc["materials"]) - 1

    def _swatched(self, parts):
        """The plain-coloured parts as one shape on the palette, and the other parts."""
        shape, rest = Shape(), []
        for part, material in parts:
            if not isinstance(material, Swatch):
                rest.append((part, material))
                continue
            row, column = divmod(material.index, SWATCHES_A_ROW)
            spot = ((column + 0.5) / SWATCHES_A_ROW, (row + 0.5) / SWATCHES_A_ROW)
            start = len(shape.positions)
            shape.add(part)
            shape.uvs[start:] = [spot] * len(part.positions)
        if not shape.positions:
            return rest
        if self.palette is None:
            # The picture's bytes are written last (bytes()), when every colour is known.
            self.doc.setdefault("images", []).append({"mimeType": "image/png"})
            self.doc.setdefault("samplers", [{"magFilter": 9729, "minFilter": 9987}])
            self.doc.setdefault("textures", []).append({"sampler": 0, "source": len(self.doc["images"]) - 1})
            self.doc["materials"].append({"name": "Palette", "pbrMetallicRoughness": {
                "baseColorFactor": [1, 1, 1, 1], "metallicFactor": 0.0, "roughnessFactor": 0.8,
                "baseColorTexture": {"index": len(self.doc["textures"]) - 1}}})
            self.palette = (len(self.doc["materials"]) - 1, len(self.doc["images"]) - 1)
        return [(shape, self.palette[0])] + rest

    def _palette_png(self):
        """The palette: a square of swatches, SWATCHES_A_ROW a side. Colours are given as the
        8-bit sRGB values of a colour picker, as pictures hold them."""
        side = SWATCH * SWATCHES_A_ROW

        def pixel(x, y):
            k = (y // SWATCH) * SWATCHES_A_ROW + x // SWATCH
            c = self.colours[k] if k < len(self.colours) else (0, 0, 0, 1)
            return tuple(round(255 * max(0.0, min(1.0, v))) for v in c)
        return png(side, side, pixel)

    def mesh(self, name, parts):
        """Adds a mesh of (Shape, material index or Swatch) parts. Returns its index."""
        primitives = []
        for shape, material in self._swatched(parts):
            attributes = {"POSITION": self._floats(shape.positions, "VEC3", bounds=True),
                          "NORMAL": self._floats(shape.normals, "VEC3")}
            # Texture coordinates only where a picture is laid on.
            if "baseColorTexture" in self.doc["materials"][material]["pbrMetallicRoughness"]:
                attributes["TEXCOORD_0"] = self._floats(shape.uvs, "VEC2")
            primitives.append({"attributes": attributes, "indices": self._indices(shape.indices),
                               "material": material})
        self.doc["meshes"].append({"name": name, "primitives": primitives})
        return len(self.doc["meshes"]) - 1

    def piece(self, name, parts, parent=None, translation=None):
        """A node drawing parts, each a list of shapes with a material index; a part's shapes are
        merged into one primitive (one draw call). Returns the node's index."""
        mesh = self.mesh(name, [(merged(*shapes), material) for shapes, material in parts if shapes])
        return self.node(name, parent=parent, translation=translation, mesh=mesh)

    def node(self, name, parent=None, translation=None, rotation=None, scale=None, mesh=None):
        """Adds a node below parent (an index; None: the scene's top). Returns its index."""
        n = {"name": name}
        if translation:
            n["translation"] = list(translation)
        if rotation:
            n["rotation"] = list(rotation)  # quaternion x, y, z, w
        if scale:
            n["scale"] = list(scale)
        if mesh is not None:
            n["mesh"] = mesh
        self.doc["nodes"].append(n)
        index = len(self.doc["nodes"]) - 1
        if parent is None:
            self.doc["scenes"][0]["nodes"].append(index)
        else:
            self.doc["nodes"][parent].setdefault("children", []).append(index)
        return index

    def animation(self, name, tracks):
        """Adds an animation of linearly blended rotations: tracks of (node index, key times in
        seconds, rotations as quaternions x, y, z, w)."""
        samplers, channels = [], []
        for node, times, rotations in tracks:
            samplers.append({"input": self._floats([(t,) for t in times], "SCALAR", bounds=True, target=None),
                             "output": self._floats(rotations, "VEC4", target=None),
                             "interpolation": "LINEAR"})
            channels.append({"sampler": len(samplers) - 1, "target": {"node": node, "path": "rotation"}})
        self.doc.setdefault("animations", []).append({"name": name, "samplers": samplers, "channels": channels})

    def bytes(self):
        if self.palette is not None and "bufferView" not in self.doc["images"][self.palette[1]]:
            self.doc["images"][self.palette[1]]["bufferView"] = self._view(self._palette_png())
        self.doc["buffers"] = [{"byteLength": len(self.bin)}]
        text = json.dumps(self.doc, separators=(",", ":"), sort_keys=True).encode()
        text += b" " * (-len(text) % 4)
        binary = bytes(self.bin) + b"\0" * (-len(self.bin) % 4)
        total = 12 + 8 + len(text) + 8 + len(binary)
        return (struct.pack("<4sII", b"glTF", 2, total) +
                struct.pack("<I4s", len(text), b"JSON") + text +
                struct.pack("<I4s", len(binary), b"BIN\0") + binary)

    def write(self, path):
        with open(path, "wb") as f:
            f.write(self.bytes())
