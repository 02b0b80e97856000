"""UI building blocks: panels on springs, buttons, labels, images, screen texts and textures.

Widgets are laid out on the 1280 x 720 canvas of the scene's UICanvas and pinned to an anchor:
the screen point (fractions of its size, origin bottom-left) their corners keep their scaled
distance to, so a widget stays by its edge or centre on every screen shape.
"""

import math

from common import bind, comp, obj, tex

PANEL_COLOR = (0.05, 0.08, 0.1, 0.75)
BUTTON_COLOR = (0.16, 0.32, 0.22, 1)
TEXT_COLOR = (1, 1, 1, 1)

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


def widget(kind, rect, anchor, **fields):
    """A UI widget component pinned to an anchor (the engine's default is the centre)."""
    low, high = ANCHORS[anchor]
    pinned = {} if anchor == "center" else dict(anchorMin=list(low), anchorMax=list(high))
    return comp(kind, rect=list(rect), **pinned, **fields)


def caption_size(rect, text, largest=30):
    """The largest caption size up to largest that fits a button: 40 % of its height, and its
    longest line within 90 % of its width (glyphs about 0.6 of the size wide)."""
    longest = max((len(line) for line in text.split("\n")), default=0)
    size = min(largest, int(rect[3] * 0.4))
    if longest:
        size = min(size, math.floor(rect[2] * 0.9 / (0.6 * longest)))
    return max(size, 8)


def panel(name, x, children, active=None, background=None, background_anchor="center"):
    """A menu panel riding on a spring joint; anchor x = 0 is on screen, +-2000 parked."""
    kids = list(children)
    if background:
        kids.insert(0, image("Background", background, PANEL_COLOR, anchor=background_anchor))
    return obj(name, pos=(x, 0, 0), active=active, comps=[
        comp("Rigidbody", mass=1, drag=0, useGravity=False),
        comp("SpringJoint", anchor=[x, 0, 0], spring=160, damper=25),
    ], children=kids)


def group(name, children, active=None):
    """A plain group of widgets (shown and hidden together)."""
    return obj(name, active=active, children=list(children))


def button(name, rect, text, *bindings, active=None, color=BUTTON_COLOR, extra=(), anchor="center"):
    """A UI button that runs its bindings in order when pressed; its caption fits inside it."""
    return obj(name, active=active, comps=[
        widget("UIButton", rect, anchor, text=text, fontSize=caption_size(rect, text), color=list(color),
               onClick=list(bindings)), *extra])


def label(name, rect, text, size=28, active=None, align="MiddleCenter", anchor="center"):
    return obj(name, active=active, comps=[
        widget("UIText", rect, anchor, text=text, fontSize=size, alignment=align, color=list(TEXT_COLOR))])


def image(name, rect, color, texture=None, active=None, anchor="center"):
    fields = dict(color=list(color))
    if texture:
        fields["sprite"] = tex(texture)
    return obj(name, active=active, comps=[widget("UIImage", rect, anchor, **fields)])


def screen_text(name, offset, text, size=40, color=TEXT_COLOR, active=None):
    """A legacy screen text at a pixel offset (origin bottom-left), laid out for 2560 x 1440."""
    return obj(name, active=active, comps=[
        comp("ScreenText", text=text, pixelOffset=list(offset), fontSize=size, color=list(color))])


def screen_texture(name, inset, color, texture, active=None, extra=()):
    """A legacy screen picture in a pixel rectangle (origin bottom-left), laid out for 2560 x 1440."""
    return obj(name, active=active, comps=[
        comp("ScreenTexture", texture=tex(texture), pixelInset=list(inset), color=list(color)), *extra])


def call(target, method, arg=None):
    """A binding; an object argument is written as a reference."""
    return bind(target, method, arg)
