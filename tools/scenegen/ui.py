"""UI building blocks: panels on springs, buttons, labels, images, screen texts and textures."""

from common import bind, comp, obj, tex

PANEL_COLOR = (0.05, 0.08, 0.1, 0.75)
BUTTON_COLOR = (0.16, 0.32, 0.22, 1)
TEXT_COLOR = (1, 1, 1, 1)


def panel(name, x, children, active=None, background=None):
    """A menu panel riding on a spring joint; anchor x = 0 is on screen, +-2000 parked."""
    kids = list(children)
    if background:
        kids.insert(0, image("Background", background, PANEL_COLOR))
    return obj(name, pos=(x, 0, 0), active=active, comps=[
        comp("Rigidbody", mass=1, drag=0, useGravity=False),
        comp("SpringJoint", anchor=[x, 0, 0], spring=160, damper=25),
    ], children=kids)


def group(name, children, active=None):
    """A plain group of widgets (shown and hidden together)."""
    return obj(name, active=active, children=list(children))


def button(name, rect, text, *bindings, active=None, color=BUTTON_COLOR, extra=()):
    """A UI button that runs its bindings in order when pressed."""
    return obj(name, active=active, comps=[
        comp("UIButton", rect=list(rect), text=text, color=list(color), onClick=list(bindings)), *extra])


def label(name, rect, text, size=28, active=None, align="MiddleCenter"):
    return obj(name, active=active, comps=[
        comp("UIText", rect=list(rect), text=text, fontSize=size, alignment=align, color=list(TEXT_COLOR))])


def image(name, rect, color, texture=None, active=None):
    fields = dict(rect=list(rect), color=list(color))
    if texture:
        fields["sprite"] = tex(texture)
    return obj(name, active=active, comps=[comp("UIImage", **fields)])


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
