"""Small builders for scene and template JSON: objects, components and value wrappers."""

import json
import os


def ref(path):
    """A reference to a scene object by path (relative to the scene or template root)."""
    return {"ref": path}


def tmpl(name):
    """A spawn template by name."""
    return {"template": name}


def tex(name):
    """A named picture."""
    return {"texture": name}


def clip(name):
    """A named sound clip."""
    return {"clip": name}


def bind(target, method, arg=None):
    """A UI button binding: call Type.Method on the object at target."""
    b = {"target": target, "method": method}
    if arg is not None:
        b["arg"] = arg
    return b


def comp(type_name, **fields):
    """A component entry."""
    c = {"type": type_name}
    c.update(fields)
    return c


def obj(name, comps=(), children=(), tag=None, layer=None, active=None, pos=None, rot=None, scale=None):
    """An object entry; only the given keys are written."""
    o = {"name": name}
    if tag is not None:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if active is not None:
        o["active"] = active
    if pos is not None:
        o["position"] = list(pos)
    if rot is not None:
        o["rotation"] = list(rot)
    if scale is not None:
        o["scale"] = list(scale)
    if comps:
        o["components"] = list(comps)
    if children:
        o["children"] = list(children)
    return o


def spawn(template, name=None, pos=None, rot=None, active=None, overrides=None):
    """An object made from a template, with optional name, pose and component overrides."""
    o = {"template": template}
    if name is not None:
        o["name"] = name
    if pos is not None:
        o["position"] = list(pos)
    if rot is not None:
        o["rotation"] = list(rot)
    if active is not None:
        o["active"] = active
    if overrides:
        o["components"] = overrides
    return o


def shape(primitive, color, pos=(0, 0, 0), scale=(1, 1, 1), rot=None, name="Mesh", texture=None):
    """A child object that draws one primitive mesh in a colour."""
    material = {"color": list(color)}
    if texture:
        material["mainTexture"] = tex(texture)
    return obj(name, comps=[comp("MeshRenderer", mesh=primitive, material=material)], pos=pos, rot=rot, scale=scale)


def write_json(path, document):
    """Writes a document with a stable layout (one key order, two-space indent)."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        json.dump(document, out, indent=1)
        out.write("\n")
