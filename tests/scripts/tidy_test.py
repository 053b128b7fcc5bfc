"""scripts/tidy on a small CMake tree of its own: it checks a tree that is built, and refuses one that isn't."""

import os
import pathlib
import shutil
import subprocess
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "tidy"

FILES = {
    "CMakeLists.txt": "cmake_minimum_required(VERSION 3.25)\nproject(Tree LANGUAGES CXX)\n"
                      "set(CMAKE_EXPORT_COMPILE_COMMANDS ON)\n"
                      "file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/*.cpp)\n"
                      "add_library(tree STATIC ${sources})\ntarget_include_directories(tree PUBLIC src)\n",
    ".clang-tidy": "Checks: '-*,bugprone-*'\n",
    "scripts/install-packages": "#!/bin/sh\n",
    "src/Clock.h": "#pragma once\nint hours();\n",
    "src/Clock.cpp": '#include "Clock.h"\nint hours() { return 24; }\n',
}


class TidyTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = pathlib.Path(folder.name)
        for path, text in FILES.items():
            self.write(path, text)
        (self.root / "scripts" / "install-packages").chmod(0o755)
        shutil.copy(SCRIPT, self.root / "scripts" / "tidy")
        for command in (["cmake", "-S", ".", "-B", "build/release", "-G", "Ninja"], ["ninja", "-C", "build/release"]):
            subprocess.run(command, cwd=self.root, check=True, capture_output=True)

    def write(self, path, text):
        (self.root / path).parent.mkdir(parents=True, exist_ok=True)
        (self.root / path).write_text(text)

    def tidy(self):
        return subprocess.run([self.root / "scripts" / "tidy"], cwd=self.root, text=True, capture_output=True,
                              env=dict(os.environ, TIDY_CACHE=str(self.root / "cache"), TIDY_JOBS="1"))

    def test_checks_a_tree_that_is_built(self):
        result = self.tidy()
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("clang-tidy over 1 of the 1 sources", result.stdout)

    def test_refuses_a_tree_not_built_since_a_header_was_added(self):
        def include_it():
            self.write("src/Clock.cpp", '#include "Clock.h"\n#include "Calendar.h"\nint hours() { return 24; }\n')

        def with_a_source_of_its_own():
            self.write("src/Calendar.cpp", '#include "Calendar.h"\n')

        cases = [(include_it, "changed since build/release built them: src/Clock.cpp"),
                 (with_a_source_of_its_own, "added or removed since build/release was configured"),
                 (lambda: None, "no source that build/release built reads src/Calendar.h")]
        for change, said in cases:
            with self.subTest(said):
                self.setUp()
                self.write("src/Calendar.h", "#pragma once\nint days();\n")
                change()
                result = self.tidy()
                self.assertEqual(result.returncode, 1)
                self.assertIn(said, result.stderr)
                self.assertIn("Build it first", result.stderr)


if __name__ == "__main__":
    unittest.main()
