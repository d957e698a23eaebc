#!/usr/bin/env python3
"""Builds the game, its sound module and the Debian package as a player's or
a distribution's build does, with BUILD_TESTING off, on a tree where
GoogleTest, Google Benchmark and Qt Test cannot be found, and checks the
package as check_package.py does. Nothing may even look for the three: CMake
must name the switch that hides each as one the project never read.
    check_build_without_tests.py <source dir> <cmake> <cpack> <app id>
                                 <module, from the prefix> <icons dir>"""
import os
import subprocess
import sys
import tempfile

import check_installation
import check_package
import check_reproducible

HIDDEN = ("GTest", "benchmark", "Qt6Test")
HIDING = {package: f"CMAKE_DISABLE_FIND_PACKAGE_{package}" for package in HIDDEN}
CONFIGURE_OPTIONS = ["-DBUILD_TESTING=OFF", "-DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON",
                     *(f"-D{switch}=TRUE" for switch in HIDING.values())]
# CMake's warning, followed by the variables it lists one a line.
NEVER_READ = "Manually-specified variables were not used by the project:"


def configure(cmake, source, build):
    result = subprocess.run([cmake, "-S", source, "-B", build, *CONFIGURE_OPTIONS],
                            capture_output=True, text=True)
    said = result.stdout + result.stderr
    if result.returncode != 0:
        sys.exit(f"configuring without the tests failed:\n{said}")
    return said


def never_read(configure_output):
    """The variables CMake names as never read by the project."""
    _, found, listing = configure_output.partition(NEVER_READ)
    return set(listing.split()) if found else set()


def main():
    source, cmake, cpack, app_id, module, icons = sys.argv[1:7]
    checks = check_installation.Checks()
    with tempfile.TemporaryDirectory() as work:
        build = os.path.join(work, "build")
        said = configure(cmake, source, build)
        unread = never_read(said)
        for package, switch in HIDING.items():
            checks.expect(switch in unread,
                          f"with BUILD_TESTING off the project still looked for {package}")
        check_reproducible.run(cmake, "--build", build, "--target",
                               check_reproducible.PACKAGE_PARTS, "--parallel",
                               check_reproducible.BUILD_JOBS)
        packed = os.path.join(work, "package")
        os.mkdir(packed)
        package = check_package.build_package(cpack, build, packed)
        check_package.check_package(checks, package, app_id, module, icons)
        return check_installation.report(checks, os.path.basename(package) + " without the tests")


if __name__ == "__main__":
    sys.exit(main())
