"""Rebuilds a small program with the project's toolchain while valgrind runs the build before it."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.dont_write_bytecode = True

PROJECT = f"""cmake_minimum_required(VERSION 3.25)
project(Probe LANGUAGES C CXX)
include({ROOT}/cmake/Toolchain.cmake)
add_executable(probe probe.cpp)
"""


def source(answer):
    """A program that says it is ready, waits for its input to end, and then first runs the function below."""
    return f"""#include <cstdio>
#include <unistd.h>

__attribute__((noinline)) int answer() {{ return {answer}; }}

int main() {{
    std::puts("ready");
    std::fflush(stdout);
    char input;
    while (read(STDIN_FILENO, &input, 1) > 0) {{
    }}
    std::printf("%d\\n", answer());
}}
"""


class RelinkingTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.folder / "CMakeLists.txt").write_text(PROJECT)
        self.build = self.folder / "build"
        self.compile(1)

    def run_cmake(self, *arguments):
        done = subprocess.run(["cmake", *map(str, arguments)], capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)

    def compile(self, answer):
        (self.folder / "probe.cpp").write_text(source(answer))
        if not (self.build / "build.ninja").exists():
            self.run_cmake("-G", "Ninja", "-S", self.folder, "-B", self.build)
        self.run_cmake("--build", self.build)

    def test_a_program_under_valgrind_keeps_its_own_code_while_it_is_rebuilt(self):
        # The kernel keeps a program that it runs itself from being written, but valgrind only maps it.
        program = self.enterContext(
            subprocess.Popen(
                ["valgrind", "--quiet", self.build / "probe"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True
            )
        )
        self.addCleanup(program.kill)
        self.assertEqual(program.stdout.readline(), "ready\n")

        self.compile(2)
        program.stdin.close()

        self.assertEqual(program.stdout.read(), "1\n")
        self.assertEqual(program.wait(timeout=60), 0)
        self.assertEqual(subprocess.run([self.build / "probe"], input="", capture_output=True, text=True).stdout,
                         "ready\n2\n")


if __name__ == "__main__":
    unittest.main()
