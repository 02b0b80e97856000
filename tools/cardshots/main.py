"""Renders the pictures of the map cards: the game itself, windowed under Xvfb, shows each map
from its opening view with the displays and the gunship taken away, and saves the frame as
data/textures/card_SCENE.png (the scene name in lower case, spaces as underscores).

Run from the repository root after a build: python3 tools/cardshots/main.py [BINARY]
(BINARY defaults to build/release/rotorfall; needs xvfb-run from Debian's xvfb). The pictures are
the renderer's output, not a generator's, so CI's generated-files check leaves them out; run this
again when the maps or the renderer change how a map looks.
"""

import os
import subprocess
import sys
import tempfile

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
# The map scenes a card shows (the map selection's names), and the picture size: the cards'
# shape at about twice their size on a 1280 x 720 screen.
SCENES = ["Sea", "Desert", "ArabianCity", "Snow", "DarkOcean", "Desert 1", "Sea 2", "Snow 1", "DarkOcean 1"]
SIZE = "448x208"
SCRIPT = """frames 2
destroy "UI Root"
destroy "GUI"
destroy "_Touch Controller"
destroy "Player"
frames 40
"""


def picture_name(scene):
    return "card_" + scene.lower().replace(" ", "_") + ".png"


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "release", "rotorfall")
    folder = os.path.join(ROOT, "data", "textures")
    os.makedirs(folder, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        script = os.path.join(work, "card.txt")
        with open(script, "w", encoding="utf-8") as out:
            out.write(SCRIPT)
        for scene in SCENES:
            target = os.path.join(folder, picture_name(scene))
            subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1280x720x24", binary, "--scene", scene,
                            "--size", SIZE, "--seed", "1", "--data-dir", work, "--ads", "scripted",
                            "--script", script, "--screenshot", target],
                           check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            print(target)


if __name__ == "__main__":
    main()
