"""scripts/check-layers on a small tree of its own, built twice as CI builds the game: optimised and not."""

import os
import pathlib
import shutil
import subprocess
import tempfile
import textwrap
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-layers"

# Every file of the tree, each including what it may and calling what that declares. The screens read their base and
# the rules; the rules read the layers below the game.
FILES = {
    "cmake/Layers.cmake": "set(MOONWARDEN_LAYERS\n    base\n    engine\n    game)\n",
    "src/base/Text.h": "#pragma once\nint text();\n",
    "src/base/Text.cpp": '#include "base/Text.h"\nint text() { return 1; }\n',
    "src/engine/Shared.h": '#pragma once\n#include "base/Text.h"\nint shared();\n',
    "src/engine/One.cpp": '#include "engine/Shared.h"\nint shared() { return text(); }\n',
    "src/engine/Two.cpp": '#include "engine/Shared.h"\n',
    "src/game/Data.h": "#pragma once\n",
    "src/game/Rules.h": '#pragma once\n#include "engine/Shared.h"\n#include "game/Data.h"\nint rule();\n',
    "src/game/Rules.cpp": '#include "game/Rules.h"\nint rule() { return shared(); }\n',
    "src/game/Screens/Common/Base.h": '#pragma once\n#include "game/Rules.h"\nint base();\n',
    "src/game/Screens/Common/Base.cpp": '#include "game/Screens/Common/Base.h"\nint base() { return rule(); }\n',
    "src/game/Screens/ContentHome/Home.h": '#pragma once\n#include "game/Screens/Common/Base.h"\nint home();\n',
    "src/game/Screens/ContentHome/Home.cpp": '#include "game/Screens/ContentHome/Home.h"\n'
                                             "int home() { return base(); }\n",
}
# The unoptimised one under a sanitizer, by clang, as the fuzzers are built: its dependencies start with a list of
# the sanitizer's own.
BUILDS = {"release": "c++ -O2", "dev": "clang++-14 -O0 -fsanitize=address"}


class Tree:
    def __init__(self, folder):
        self.root = pathlib.Path(folder)
        (self.root / "scripts").mkdir()
        shutil.copy(SCRIPT, self.root / "scripts" / "check-layers")
        for path, text in FILES.items():
            self.write(path, text)

    def write(self, path, text):
        (self.root / path).parent.mkdir(parents=True, exist_ok=True)
        (self.root / path).write_text(text)

    def build(self):
        """Builds every source in each of the builds, which record what the compiler read, as ninja does for CMake."""
        sources = sorted(path.relative_to(self.root).as_posix() for path in (self.root / "src").rglob("*.cpp"))
        for name, compiler in BUILDS.items():
            folder = self.root / "build" / name
            folder.mkdir(parents=True, exist_ok=True)
            objects = [f"obj/{source}.o" for source in sources]
            (folder / "build.ninja").write_text(textwrap.dedent(f"""\
                rule cxx
                  command = {compiler} -std=c++20 -I../../src -MD -MF $out.d -c $in -o $out
                  depfile = $out.d
                  deps = gcc
                """) + "".join(f"build {object}: cxx ../../{source}\n" for object, source in zip(objects, sources))
                + f"build all: phony {' '.join(objects)}\ndefault all\n")
            subprocess.run(["ninja", "-C", str(folder)], check=True, capture_output=True)

    def check(self):
        return subprocess.run([self.root / "scripts" / "check-layers", "build/release", "build/dev"], cwd=self.root,
                              text=True, capture_output=True)


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.tree = Tree(folder.name)

    def failing_with(self, path, planted):
        """What the check says of a fresh tree built with `planted` added to the file at `path`, which it fails."""
        self.setUp()
        self.tree.write(path, FILES[path] + planted)
        self.tree.build()
        result = self.tree.check()
        self.assertEqual(result.returncode, 1, result.stdout)
        return result.stderr.splitlines()

    def test_a_tree_that_keeps_to_its_layers_holds_in_every_build(self):
        self.tree.build()
        result = self.tree.check()
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertEqual(result.stdout.splitlines(), [f"build/{name}: the layers hold in the 6 sources it built."
                                                      for name in BUILDS])

    def test_names_the_file_that_holds_a_wrong_include_once_in_each_build_that_compiles_it(self):
        above = "which lies above it"
        cases = [
            # Read by three sources, and bringing in a header of its own, in the unoptimised build only.
            ("src/engine/Shared.h", '#ifndef __OPTIMIZE__\n#include "game/Rules.h"\n#endif\n',
             [f"build/dev: src/engine/Shared.h includes src/game/Rules.h: the layer engine reads game, {above}."]),
            ("src/base/Text.h", '#include "../engine/Shared.h"\n',
             [f"build/{name}: src/base/Text.h includes src/engine/Shared.h: the layer base reads engine, {above}."
              for name in BUILDS]),
            ("src/game/Data.h", '#include "game/Screens/ContentHome/Home.h"\n',
             [f"build/{name}: src/game/Data.h includes src/game/Screens/ContentHome/Home.h: a rule of the game reads"
              " a screen." for name in BUILDS]),
            ("src/game/Screens/Common/Base.h", '#include "game/Screens/ContentHome/Home.h"\n',
             [f"build/{name}: src/game/Screens/Common/Base.h includes src/game/Screens/ContentHome/Home.h: the"
              " screens' common base reads a screen." for name in BUILDS]),
            # An include that no file says in so many words is laid at the source's door.
            ("src/engine/One.cpp", '#define RULES "game/Rules.h"\n#include RULES\n',
             [f"build/{name}: src/engine/One.cpp reads src/game/Rules.h: the layer engine reads game, {above}."
              for name in BUILDS]),
        ]
        for path, planted, expected in cases:
            with self.subTest(path):
                self.assertEqual(sorted(self.failing_with(path, planted)), sorted(expected))

    def test_names_the_source_that_declares_and_uses_what_only_a_part_above_it_defines(self):
        cases = [
            ("src/engine/Two.cpp", "int rule();\nint two() { return rule(); }\n",
             "src/engine/Two.cpp uses rule() of src/game/Rules.cpp: the layer engine uses game, which lies above it."),
            ("src/game/Rules.cpp", "int home();\nint ending() { return home(); }\n",
             "src/game/Rules.cpp uses home() of src/game/Screens/ContentHome/Home.cpp: a rule of the game uses a"
             " screen."),
            ("src/game/Screens/Common/Base.cpp", "int home();\nint away() { return home(); }\n",
             "src/game/Screens/Common/Base.cpp uses home() of src/game/Screens/ContentHome/Home.cpp: the screens'"
             " common base uses a screen."),
        ]
        for path, planted, said in cases:
            with self.subTest(path):
                self.assertEqual(self.failing_with(path, planted), [f"build/{name}: {said}" for name in BUILDS])

    def test_refuses_a_tree_that_has_not_built_what_it_holds(self):
        def add_a_source():
            self.tree.write("src/engine/Three.cpp", '#include "game/Rules.h"\n')

        def change_a_header():
            built = (self.tree.root / "build/dev/obj/src/engine/One.cpp.o").stat().st_mtime
            os.utime(self.tree.root / "src/engine/Shared.h", (built + 1, built + 1))

        def remove_a_build():
            shutil.rmtree(self.tree.root / "build/dev")

        cases = [(add_a_source, "has not built these sources; build it first:\nsrc/engine/Three.cpp"),
                 (change_a_header, "changed since build/dev built them; build it first:\nsrc/engine/One.cpp\n"
                                   "src/engine/Two.cpp\nsrc/game/Rules.cpp\n"),
                 (remove_a_build, "build/dev holds no build: build it first")]
        for change, said in cases:
            with self.subTest(change.__name__):
                self.setUp()
                self.tree.build()
                change()
                result = self.tree.check()
                self.assertEqual(result.returncode, 2)
                self.assertIn(said, result.stderr)


if __name__ == "__main__":
    unittest.main()
