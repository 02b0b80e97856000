"""UI building blocks: panels on springs, buttons, labels, images, screen texts and textures.

Widgets are laid out on the 1280 x 720 canvas of the scene's UICanvas and pinned to an anchor:
the screen point (fractions of its size, origin bottom-left) their corners keep their scaled
distance to, so a widget stays by its edge or centre on every screen shape.
"""

from common import bind, comp, obj, tex

# The theme: dark navy panels and buttons with rounded corners, edged in the amber accent.
PANEL_COLOR = (0.03, 0.06, 0.11, 0.82)
SHADE_COLOR = (0.02, 0.04, 0.08, 0.55)
BUTTON_COLOR = (0.09, 0.15, 0.24, 0.96)
ACCENT = (1.0, 0.63, 0.16, 1)
PANEL_EDGE = (1.0, 0.63, 0.16, 0.45)
TEXT_COLOR = (1, 1, 1, 1)
NO_EDGE = (0, 0, 0, 0)
PANEL_ROUNDING = 18
BUTTON_ROUNDING = 12

# Anchor name -> (anchorMin, anchorMax).
ANCHORS = {
    "center": ((0.5, 0.5), (0.5, 0.5)),
    "top": ((0.5, 1), (0.5, 1)),
    "bottom": ((0.5, 0), (0.5, 0)),
    "left": ((0, 0.5), (0, 0.5)),
    "right": ((1, 0.5), (1, 0.5)),
    "top_left": ((0, 1), (0, 1)),
    "top_right": ((1, 1), (1, 1)),
    "bottom_left": ((0, 0), (0, 0)),
    "bottom_right": ((1, 0), (1, 0)),
    "fill": ((0, 0), (1, 1)),
}


def canvas():
    """The scene's reference canvas for its UI widgets."""
    return comp("UICanvas", referenceWidth=1280, referenceHeight=720)


def widget(kind, rect, anchor, rounding=0, edge=NO_EDGE, **fields):
    """A UI widget component pinned to an anchor (the engine's default is the centre), with
    rounded corners and an edge line when given."""
    low, high = ANCHORS[anchor]
    pinned = {} if anchor == "center" else dict(anchorMin=list(low), anchorMax=list(high))
    style = {}
    if rounding:
        style["cornerRadius"] = rounding
    if edge[3]:
        style["outline"] = list(edge)
    return comp(kind, rect=list(rect), **pinned, **style, **fields)


def caption_size(rect, text, largest=30):
    """The caption size asked of a button: 40 % of its height, up to largest; the engine draws
    a caption too long for its button smaller."""
    return max(min(largest, int(rect[3] * 0.4)), 8)


def panel(name, x, children, active=None, background=None, background_anchor="center"):
    """A menu panel riding on a spring joint; anchor x = 0 is on screen, +-2000 parked. A
    background over the whole screen is a plain shade, a smaller one a rounded, edged panel."""
    kids = list(children)
    if background:
        if background_anchor == "fill":
            kids.insert(0, image("Background", background, SHADE_COLOR, anchor="fill"))
        else:
            kids.insert(0, card_image("Background", background, PANEL_COLOR, anchor=background_anchor))
    return obj(name, pos=(x, 0, 0), active=active, comps=[
        comp("Rigidbody", mass=1, drag=0, useGravity=False),
        comp("SpringJoint", anchor=[x, 0, 0], spring=160, damper=25),
    ], children=kids)


def group(name, children, active=None):
    """A plain group of widgets (shown and hidden together)."""
    return obj(name, active=active, children=list(children))


def button(name, rect, text, *bindings, active=None, color=BUTTON_COLOR, extra=(), anchor="center",
           picture=None, rounding=BUTTON_ROUNDING, edge=ACCENT, children=(), size=None):
    """A themed UI button that runs its bindings in order when pressed; its caption (of size, or
    of caption_size) fits inside it. A picture replaces the box."""
    fields = dict(text=text, fontSize=size or caption_size(rect, text), color=list(color), onClick=list(bindings))
    if picture:
        fields["image"] = tex(picture)
    return obj(name, active=active, comps=[
        widget("UIButton", rect, anchor, rounding=rounding, edge=edge, **fields), *extra], children=children)


def plain_button(name, rect, text, *bindings, color, active=None, anchor="center"):
    """A button without the theme's corners and edge (a full-screen tap catcher)."""
    return button(name, rect, text, *bindings, active=active, color=color, anchor=anchor, rounding=0,
                  edge=NO_EDGE)


def label(name, rect, text, size=28, active=None, align="MiddleCenter", anchor="center", color=TEXT_COLOR):
    return obj(name, active=active, comps=[
        widget("UIText", rect, anchor, text=text, fontSize=size, alignment=align, color=list(color))])


def title(name, rect, text, size=40, anchor="center"):
    """A screen or dialog title in the accent colour."""
    return label(name, rect, text, size, anchor=anchor, color=ACCENT)


def image(name, rect, color, texture=None, active=None, anchor="center", rounding=0, edge=NO_EDGE):
    fields = dict(color=list(color))
    if texture:
        fields["sprite"] = tex(texture)
    return obj(name, active=active, comps=[widget("UIImage", rect, anchor, rounding=rounding, edge=edge, **fields)])


def card_image(name, rect, color, texture=None, active=None, anchor="center"):
    """A rounded, edged panel or picture of the theme."""
    return image(name, rect, color, texture, active=active, anchor=anchor, rounding=PANEL_ROUNDING,
                 edge=PANEL_EDGE)


def screen_text(name, offset, text, size=40, color=TEXT_COLOR, active=None):
    """A legacy screen text at a pixel offset (origin bottom-left), laid out for 2560 x 1440."""
    return obj(name, active=active, comps=[
        comp("ScreenText", text=text, pixelOffset=list(offset), fontSize=size, color=list(color))])


def screen_texture(name, inset, color, texture, active=None, extra=()):
    """A legacy screen picture in a pixel rectangle (origin bottom-left), laid out for 2560 x 1440."""
    return obj(name, active=active, comps=[
        comp("ScreenTexture", texture=tex(texture), pixelInset=list(inset), color=list(color)), *extra])


def touch_controller():
    """The five touch zones as dark see-through panels edged in the accent, each with its icon
    above its caption; the forward zone is a round pad."""
    icons = ["icon_forward", "icon_back", "icon_gun", "icon_rockets", "icon_guided"]
    return obj("_Touch Controller", comps=[comp(
        "TouchController", zoneTextures=[tex(name) for name in icons], releasedColor=[0.03, 0.06, 0.11, 0.55],
        pressedColor=[0.18, 0.27, 0.4, 0.85], edgeColor=[1.0, 0.63, 0.16, 0.7],
        cornerRadius=[72, BUTTON_ROUNDING + 6, BUTTON_ROUNDING + 6, BUTTON_ROUNDING + 6, BUTTON_ROUNDING + 6])])


def call(target, method, arg=None):
    """A binding; an object argument is written as a reference."""
    return bind(target, method, arg)
