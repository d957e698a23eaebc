#!/usr/bin/env python3
"""Checks an installed tree as a desktop and a software centre read it: the
game, and its sound module where the game looks for it; the manual page,
the copyright and the changelog; the desktop entry, the AppStream metainfo
and every committed icon size, each named by the application's id; then the
two validators, which must find nothing to warn about.
    check_installation.py <prefix> <app id> <program, from the prefix>
                          <module, from the prefix> <icons dir>"""
import configparser
import gzip
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

PROGRAM = "seawrangler"
ICON_FILE = re.compile(r"^seawrangler-(\d+)\.png$")
# Software centres show no application whose icon is smaller than this.
CATALOG_ICON_SIZE = 64
# The maker's domain lies under .example, a top-level domain the validator
# does not know; it says so as a mere remark, which is all it may say.
APPSTREAM_VALIDATE = ["appstreamcli", "validate-tree", "--no-net", "--strict",
                      "--override=cid-maybe-not-rdns=pedantic"]
MANUAL_PAGE = os.path.join("share", "man", "man6", "seawrangler.6.gz")
MANUAL_PAGE_TITLE = ".TH SEAWRANGLER 6 "
DOCUMENTS = os.path.join("share", "doc", "seawrangler")


class Checks:
    def __init__(self):
        self.failures = []

    def expect(self, condition, message):
        if not condition:
            self.failures.append(message)
        return condition


def check_program_files(checks, prefix, program, module):
    program = os.path.join(prefix, program)
    checks.expect(os.path.isfile(program) and os.access(program, os.X_OK),
                  f"no program {program}")
    checks.expect(os.path.isfile(os.path.join(prefix, module)), f"no sound module {module}")


def check_documents(checks, prefix):
    page = os.path.join(prefix, MANUAL_PAGE)
    if checks.expect(os.path.isfile(page), f"no manual page {page}"):
        with gzip.open(page, "rt", encoding="utf-8") as text:
            checks.expect(text.readline().startswith(MANUAL_PAGE_TITLE),
                          f"{page} is not the page seawrangler(6)")
    for name in ("copyright", "changelog.gz"):
        document = os.path.join(prefix, DOCUMENTS, name)
        checks.expect(os.path.isfile(document), f"no {document}")


def check_desktop_entry(checks, path, app_id):
    if not checks.expect(os.path.isfile(path), f"no desktop entry {path}"):
        return
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str  # keys are case-sensitive
    entry.read(path, encoding="utf-8")
    expected = {"Type": "Application", "Name": "Seawrangler", "Exec": PROGRAM,
                "Icon": app_id, "Categories": "Game;BoardGame;"}
    for key, value in expected.items():
        actual = entry.get("Desktop Entry", key, fallback=None)
        checks.expect(actual == value, f"desktop entry: {key}={actual}, not {value}")


def check_metainfo(checks, path, app_id):
    if not checks.expect(os.path.isfile(path), f"no metainfo {path}"):
        return
    component = ElementTree.parse(path).getroot()
    expected = {"id": app_id, "launchable[@type='desktop-id']": f"{app_id}.desktop",
                "provides/binary": PROGRAM}
    for element, value in expected.items():
        actual = component.findtext(element)
        checks.expect(actual == value, f"metainfo: {element} is {actual}, not {value}")
    screenshot = "screenshots/screenshot[@type='default']"
    for element in ("url[@type='homepage']", f"{screenshot}/caption", f"{screenshot}/image"):
        checks.expect(component.findtext(element), f"metainfo: no {element}")
    checks.expect(component.find("content_rating[@type='oars-1.1']") is not None,
                  "metainfo: no OARS content rating")


def check_icons(checks, prefix, app_id, icons):
    sizes = sorted(int(m.group(1)) for m in map(ICON_FILE.match, os.listdir(icons)) if m)
    for size in sizes:
        path = os.path.join(prefix, "share", "icons", "hicolor", f"{size}x{size}", "apps",
                            f"{app_id}.png")
        if not checks.expect(os.path.isfile(path), f"no {size} x {size} icon {path}"):
            continue
        with open(path, "rb") as installed, \
                open(os.path.join(icons, f"seawrangler-{size}.png"), "rb") as committed:
            checks.expect(installed.read() == committed.read(),
                          f"{path} is not the committed {size} x {size} icon")
    checks.expect(sizes and sizes[-1] >= CATALOG_ICON_SIZE,
                  f"no icon of {CATALOG_ICON_SIZE} pixels or more among {sizes}")


def check_validators(checks, prefix, desktop_entry):
    # Hints count too: one says that an entry in no main category lands in a
    # catch-all corner of the menu.
    result = subprocess.run(["desktop-file-validate", desktop_entry], capture_output=True,
                            text=True)
    said = (result.stdout + result.stderr).strip()
    checks.expect(result.returncode == 0 and not said, f"desktop-file-validate:\n{said}")
    result = subprocess.run([*APPSTREAM_VALIDATE, prefix], capture_output=True, text=True)
    checks.expect(result.returncode == 0, f"appstreamcli:\n{result.stdout}{result.stderr}")


def check_all(checks, prefix, app_id, program, module, icons):
    desktop_entry = os.path.join(prefix, "share", "applications", f"{app_id}.desktop")
    check_program_files(checks, prefix, program, module)
    check_documents(checks, prefix)
    check_desktop_entry(checks, desktop_entry, app_id)
    check_metainfo(checks, os.path.join(prefix, "share", "metainfo", f"{app_id}.metainfo.xml"),
                   app_id)
    check_icons(checks, prefix, app_id, icons)
    check_validators(checks, prefix, desktop_entry)


def report(checks, what):
    for failure in checks.failures:
        print("FAIL: " + failure)
    if checks.failures:
        return 1
    print(f"{what}: complete, and both validators accept it")
    return 0


def main():
    prefix, app_id, program, module, icons = sys.argv[1:6]
    checks = Checks()
    check_all(checks, prefix, app_id, program, module, icons)
    return report(checks, prefix)


if __name__ == "__main__":
    sys.exit(main())
