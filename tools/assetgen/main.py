"""Writes the game's asset files and the loader tests' fixtures:
data/models/gunship.glb and tests/fixtures/assets/.

Run from the repository root: python3 tools/assetgen/main.py
(Ogg Vorbis fixtures need oggenc from Debian's vorbis-tools.)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

import fixtures  # noqa: E402
import gunship  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")


def main():
    models = os.path.join(ROOT, "data", "models")
    os.makedirs(models, exist_ok=True)
    gunship.model().write(os.path.join(models, "gunship.glb"))
    fixtures.write(os.path.join(ROOT, "tests", "fixtures", "assets"))


if __name__ == "__main__":
    main()
