"""Each map's look: the sky from overhead down to the haze at the horizon, the fog that melts
distant ground into that haze, the sun, and which pictures cover the terrain."""

from common import comp, obj

# name -> sky colour overhead, fog density, sun (pitch in degrees, colour, intensity), ambient
# light, the terrain's flat ground and its snow line (share of the highest point; above 1: none).
DAY_SUN = (38, (1.0, 0.96, 0.88), 1.05)
DESERT_SUN = (34, (1.0, 0.9, 0.74), 1.15)
SNOW_SUN = (30, (0.95, 0.97, 1.0), 1.0)
MOON = (42, (0.55, 0.62, 0.85), 0.55)
LOOKS = {
    "Sea": dict(zenith=(0.2, 0.42, 0.8), fog=0.0006, sun=DAY_SUN),
    "Desert": dict(zenith=(0.32, 0.5, 0.78), fog=0.0006, sun=DESERT_SUN, ground="Sand"),
    "ArabianCity": dict(zenith=(0.34, 0.5, 0.74), fog=0.0007, sun=DESERT_SUN, ground="Sand"),
    "Snow": dict(zenith=(0.36, 0.52, 0.78), fog=0.0007, sun=SNOW_SUN, ground="Snow", snow=0.0),
    "DarkOcean": dict(zenith=(0.02, 0.03, 0.08), fog=0.0009, sun=MOON, ambient=(0.22, 0.24, 0.32)),
    "Sea 1": dict(zenith=(0.26, 0.4, 0.66), fog=0.0007, sun=DAY_SUN),
    "Desert 1": dict(zenith=(0.36, 0.48, 0.7), fog=0.0006, sun=DESERT_SUN, ground="Sand"),
    "Sea 2": dict(zenith=(0.22, 0.32, 0.5), fog=0.0008, sun=DAY_SUN),
    "Snow 1": dict(zenith=(0.3, 0.42, 0.62), fog=0.0008, sun=SNOW_SUN, ground="Snow", snow=0.0),
    "DarkOcean 1": dict(zenith=(0.01, 0.02, 0.06), fog=0.001, sun=MOON, ambient=(0.2, 0.22, 0.3)),
}
DAY_AMBIENT = (0.45, 0.45, 0.5)


def rgba(c, a=1):
    return [c[0], c[1], c[2], a]


def render_settings(name, fog):
    """The RenderSettings object of a map whose horizon haze has the colour fog."""
    look = LOOKS[name]
    fields = dict(fog=True, fogColor=rgba(fog), fogDensity=look["fog"], skyColor=rgba(look["zenith"]),
                  ambientLight=rgba(look.get("ambient", DAY_AMBIENT)))
    if "ground" in look:
        fields.update(terrainGround=look["ground"], snowLine=look.get("snow", 2))
    return obj("RenderSettings", comps=[comp("RenderSettings", **fields)])


def sun(name):
    """The map's directional light."""
    pitch, color, intensity = LOOKS[name]["sun"]
    return obj("Directional Light", rot=(pitch, 30, 0), comps=[comp("Light", color=rgba(color), intensity=intensity)])
