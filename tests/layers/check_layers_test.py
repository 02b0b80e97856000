#!/usr/bin/env python3
"""scripts/check-layers on small trees made here, case by case, and on the repository itself."""

import os
import subprocess
import sys
import tempfile
import unittest

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPT = os.path.join(REPOSITORY, "scripts", "check-layers")

# (label, including file, include line's header, file the header is, allowed)
CASES = [
    ("CoreIncludesPhysics", "engine/core/A.h", "engine/physics/B.h", "engine/physics/B.h", False),
    ("RenderIncludesCore", "engine/render/A.cpp", "engine/core/B.h", "engine/core/B.h", True),
    ("DataReachesInputThroughRender", "engine/data/A.cpp",
     "engine/input/B.h", "engine/input/B.h", True),
    ("PhysicsIncludesRender", "engine/physics/A.cpp",
     "engine/render/B.h", "engine/render/B.h", False),
    ("RenderIncludesItsBackend", "engine/render/A.cpp",
     "engine/render/gl/B.h", "engine/render/gl/B.h", False),
    ("GameIncludesABackend", "game/player/A.cpp",
     "engine/input/sdl/B.h", "engine/input/sdl/B.h", False),
    ("GameIncludesTheEngine", "game/player/A.cpp", "engine/touch/B.h", "engine/touch/B.h", True),
    ("PlayerCallsTheFrontEnd", "game/player/A.cpp", "game/frontend/B.h", "game/frontend/B.h", True),
    ("WeaponsCallTheFrontEnd", "game/weapons/A.cpp",
     "game/frontend/B.h", "game/frontend/B.h", False),
    ("EngineIncludesTheGame", "engine/ads/A.cpp", "game/ads/B.h", "game/ads/B.h", False),
    ("BenchIncludesTests", "bench/a.cpp", "tests/support/B.h", "tests/support/B.h", False),
    ("TestsIncludeBench", "tests/game/A.cpp", "bench/B.h", "bench/B.h", False),
    ("HeaderBesideTheSource", "engine/core/A.cpp", "B.h", "engine/core/B.h", True),
    ("RelativePathIntoBench", "tests/app/A.cpp", "../../bench/B.h", "bench/B.h", False),
]


def write(root, path, text):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)


def run(*args):
    return subprocess.run([sys.executable, SCRIPT, *args], capture_output=True, text=True)


class CheckLayers(unittest.TestCase):
    def test_cases(self):
        for label, source, header, target, allowed in CASES:
            with self.subTest(label), tempfile.TemporaryDirectory() as root:
                write(root, target, "#pragma once\n")
                write(root, source, f'#pragma once\n#include "{header}"\n')
                result = run("--root", root)
                self.assertEqual(result.returncode, 0 if allowed else 1, result.stderr)
                if not allowed:
                    self.assertIn(f"{source}:2:", result.stderr)
                    self.assertIn(header, result.stderr)

    def test_repository_keeps_its_layers(self):
        result = run()
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_graph_lists_folder_uses(self):
        with tempfile.TemporaryDirectory() as root:
            write(root, "engine/core/B.h", "#pragma once\n")
            write(root, "engine/physics/A.cpp", '#include "engine/core/B.h"\n')
            result = run("--graph", "--root", root)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(result.stdout, "engine/physics -> engine/core (1)\n")


if __name__ == "__main__":
    unittest.main()
