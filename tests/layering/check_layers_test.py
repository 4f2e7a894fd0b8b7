# SPDX-License-Identifier: GPL-3.0-or-later
"""The layering check on tiny source trees: usage: check_layers_test.py PATH_OF_CHECK_LAYERS."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = None

BUILD_FILES = {
    "platform": "karteo_subsystem(platform\n  UI_DEPENDS Qt6::Widgets)\n",
    "storage": "karteo_subsystem(storage DEPENDS karteo_platform)  # the tables\n",
    "app": "karteo_subsystem(app\n  DEPENDS karteo_storage\n  UI_DEPENDS karteo_platform_ui)\n",
}

CLEAN_SOURCES = {
    "platform/files.h": "#pragma once\n#include <string>\n",
    "platform/qt_screen.h": '#pragma once\n#include "platform/files.h"\n',
    "storage/table.cpp": '#include "storage/table.h"\n#include "platform/files.h"\n',
    "storage/table.h": "#pragma once\n",
    "app/commands.cpp": '#include "storage/table.h"\n#include "platform/files.h"\n',
    "app/wnmain.cpp": '#include "app/commands.h"\n#include "platform/qt_screen.h"\n',
    "app/commands.h": "#pragma once\n",
}


class CheckLayersTest(unittest.TestCase):
    def run_check(self, sources, build_files=BUILD_FILES):
        with tempfile.TemporaryDirectory() as directory:
            src = Path(directory) / "src"
            for folder, text in build_files.items():
                (src / folder).mkdir(parents=True, exist_ok=True)
                (src / folder / "CMakeLists.txt").write_text(text)
            for name, text in sources.items():
                (src / name).parent.mkdir(parents=True, exist_ok=True)
                (src / name).write_text(text)
            result = subprocess.run([sys.executable, CHECK, str(src)], capture_output=True,
                                    text=True)
            return result.returncode, result.stdout

    def test_a_tree_that_keeps_its_declarations_passes(self):
        self.assertEqual(self.run_check(CLEAN_SOURCES), (0, ""))

    def test_an_undeclared_include_is_named_with_file_and_line(self):
        sources = dict(CLEAN_SOURCES)
        sources["platform/files.cpp"] = '#include "platform/files.h"\n\n#include "storage/table.h"\n'
        code, output = self.run_check(sources)
        self.assertEqual(code, 1)
        self.assertIn('src/platform/files.cpp:3: #include "storage/table.h": the core library of '
                      "platform does not declare the core library of storage", output)

    def test_a_core_file_may_not_include_a_window_file_of_a_declared_folder(self):
        sources = dict(CLEAN_SOURCES)
        sources["app/commands.cpp"] = '#include "platform/qt_screen.h"\n'
        code, output = self.run_check(sources)
        self.assertEqual(code, 1)
        self.assertIn('src/app/commands.cpp:1: #include "platform/qt_screen.h": the core library '
                      "of app does not declare the windows library of platform", output)

    def test_a_window_file_may_not_use_what_only_the_windows_of_another_folder_declare(self):
        build_files = dict(BUILD_FILES)
        build_files["storage"] = "karteo_subsystem(storage DEPENDS karteo_platform)\n"
        sources = dict(CLEAN_SOURCES)
        sources["storage/qt_table.cpp"] = '#include "platform/qt_screen.h"\n'
        code, output = self.run_check(sources, build_files)
        self.assertEqual(code, 1)
        self.assertIn("src/storage/qt_table.cpp:1:", output)

    def test_a_folder_may_build_libraries_of_another_name(self):
        build_files = dict(BUILD_FILES)
        build_files["ui"] = "karteo_subsystem(ui_helpers DEPENDS karteo_platform)\n"
        build_files["app"] = ("karteo_subsystem(app DEPENDS karteo_storage karteo_ui_helpers\n"
                              "  UI_DEPENDS karteo_platform_ui)\n")
        sources = dict(CLEAN_SOURCES)
        sources["ui/placement.h"] = '#pragma once\n#include "platform/files.h"\n'
        sources["app/commands.cpp"] = '#include "ui/placement.h"\n'
        self.assertEqual(self.run_check(sources, build_files), (0, ""))
        sources["storage/table.cpp"] = '#include "ui/placement.h"\n'
        code, output = self.run_check(sources, build_files)
        self.assertEqual(code, 1)
        self.assertIn("the core library of storage does not declare the core library of ui",
                      output)

    def test_an_include_cycle_between_folders_is_printed(self):
        build_files = dict(BUILD_FILES)
        build_files["storage"] = "karteo_subsystem(storage DEPENDS karteo_platform karteo_app)\n"
        sources = dict(CLEAN_SOURCES)
        sources["storage/table.h"] = '#pragma once\n#include "app/commands.h"\n'
        code, output = self.run_check(sources, build_files)
        self.assertEqual(code, 1)
        self.assertIn("include cycle between folders: app -> storage -> app", output)
        self.assertNotIn("does not declare", output)


if __name__ == "__main__":
    CHECK = sys.argv.pop(1)
    unittest.main()
