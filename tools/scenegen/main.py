"""Writes the game's scenes, spawn templates and scene list into data/.

Run from the repository root: python3 tools/scenegen/main.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

import maps  # noqa: E402
import menu  # noqa: E402
import templates  # noqa: E402
from common import comp, obj, write_json  # noqa: E402

DATA = os.path.join(os.path.dirname(__file__), "..", "..", "data")


def file_name(scene):
    return scene.lower().replace(" ", "_") + ".json"


def main():
    scenes = {"Start": {"objects": [obj("Boot", comps=[comp("LoadMainMenu"), comp("GlobalEngine")])]}}
    # Map k (1..10) has scene index k, so the clear rule (index equals the highest open map, or
    # five below it) rewards playing the newest open map of either round.
    for i, (name, spec) in enumerate(maps.MAPS.items()):
        scenes[name] = maps.map_scene(name, spec, seed=1000 + i)
    scenes["main menu"] = menu.main_menu()
    scenes["Loading"] = menu.loading()
    for name, document in scenes.items():
        write_json(os.path.join(DATA, "scenes", file_name(name)), document)
    write_json(os.path.join(DATA, "scenes", "list.json"),
               {"scenes": [{"name": name, "file": file_name(name)} for name in scenes]})
    for name, document in templates.templates().items():
        write_json(os.path.join(DATA, "templates", name + ".json"), document)


if __name__ == "__main__":
    main()
