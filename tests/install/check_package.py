#!/usr/bin/env python3
"""Builds the Debian package with CPack, as `cpack -G DEB` in the build
folder does, and checks it: its fields, the dependencies worked out from the
game and its sound module together with the font the window prefers, the
changelog's latest entry against the package's version, and, unpacked, the
same installation that check_installation.py checks, under /usr with the
game in /usr/games.
    check_package.py <cpack> <build dir> <app id> <module, from the prefix> <icons dir>"""
import gzip
import os
import re
import subprocess
import sys
import tempfile

import check_installation

FIELDS = {"Package": "seawrangler", "Section": "games"}
FILLED_FIELDS = ("Version", "Architecture", "Maintainer", "Homepage", "Description")
# The game links Qt's GUI and widgets, the sound module libpulse; the window
# prefers the Liberation fonts, which no library links.
NEEDED = {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libpulse0", "fonts-liberation2"}
PREFIX = "usr"
# Debian's place for games, from the prefix.
PROGRAM = os.path.join("games", "seawrangler")
CHANGELOG = os.path.join(check_installation.DOCUMENTS, "changelog.gz")


def field(package, name):
    return subprocess.run(["dpkg-deb", "--field", package, name], check=True,
                          capture_output=True, text=True).stdout.strip()


def package_names(relation):
    """The packages a Depends field names, alternatives included."""
    return {re.split(r"[\s(:]", choice.strip())[0]
            for clause in relation.split(",") for choice in clause.split("|") if choice.strip()}


def build_package(cpack, build, folder):
    result = subprocess.run([cpack, "--config", os.path.join(build, "CPackConfig.cmake"),
                             "-B", folder], capture_output=True, text=True)
    packages = [name for name in os.listdir(folder) if name.endswith(".deb")]
    if result.returncode != 0 or len(packages) != 1:
        sys.exit(f"cpack made {packages}:\n{result.stdout}{result.stderr}")
    return os.path.join(folder, packages[0])


def check_package(checks, package, app_id, module, icons):
    for name, value in FIELDS.items():
        actual = field(package, name)
        checks.expect(actual == value, f"{name}: {actual}, not {value}")
    for name in FILLED_FIELDS:
        checks.expect(field(package, name), f"no {name}")
    missing = NEEDED - package_names(field(package, "Depends"))
    checks.expect(not missing, f"Depends lacks {sorted(missing)}")
    with tempfile.TemporaryDirectory() as unpacked:
        subprocess.run(["dpkg-deb", "--extract", package, unpacked], check=True)
        checks.expect(os.listdir(unpacked) == [PREFIX],
                      f"the package holds {os.listdir(unpacked)}, not only /{PREFIX}")
        prefix = os.path.join(unpacked, PREFIX)
        check_installation.check_all(checks, prefix, app_id, PROGRAM, module, icons)
        check_changelog_version(checks, os.path.join(prefix, CHANGELOG), field(package, "Version"))


def check_changelog_version(checks, changelog, version):
    """The latest entry, the first line, names the package and its version."""
    if not os.path.isfile(changelog):
        return  # check_installation has said so
    with gzip.open(changelog, "rt", encoding="utf-8") as text:
        latest = text.readline()
    checks.expect(latest.startswith(f"seawrangler ({version}) "),
                  f"the changelog's latest entry is {latest.strip()!r}, not version {version}")


def main():
    cpack, build, app_id, module, icons = sys.argv[1:6]
    checks = check_installation.Checks()
    with tempfile.TemporaryDirectory() as folder:
        package = build_package(cpack, build, folder)
        check_package(checks, package, app_id, module, icons)
        return check_installation.report(checks, os.path.basename(package))

if __name__ == "__main__":
    sys.exit(main())
