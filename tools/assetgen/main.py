"""Writes the game's asset files and the loader tests' fixtures:
data/models/ (every unit, wreck, debris and building model), data/sounds/ (every sound effect
as WAV, the music loops as Ogg Vorbis), data/textures/ (the menus' and displays' icons and the
title emblem) and tests/fixtures/assets/.

Run from the repository root: python3 tools/assetgen/main.py [--data-only]
(Ogg Vorbis files need oggenc from Debian's vorbis-tools; --data-only writes data/ alone.)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

import aircraft  # noqa: E402
import buildings  # noqa: E402
import clips  # noqa: E402
import fixtures  # noqa: E402
import gunship  # noqa: E402
import icons  # noqa: E402
import music  # noqa: E402
import ships  # noqa: E402
import soldier  # noqa: E402
import vehicles  # noqa: E402
import wrecks  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")

# Model name (the file data/models/NAME.glb) -> its builder.
MODELS = {"gunship": gunship.model}
for family in (ships, vehicles, soldier, aircraft, buildings, wrecks):
    MODELS.update(family.MODELS)


def main():
    models = os.path.join(ROOT, "data", "models")
    os.makedirs(models, exist_ok=True)
    for name, build in MODELS.items():
        build().write(os.path.join(models, name + ".glb"))
    clips.write(os.path.join(ROOT, "data", "sounds"))
    icons.write(os.path.join(ROOT, "data", "textures"))
    music.write(os.path.join(ROOT, "data", "sounds"))
    if "--data-only" in sys.argv[1:]:
        return
    fixtures.write(os.path.join(ROOT, "tests", "fixtures", "assets"))


if __name__ == "__main__":
    main()
