#!/usr/bin/env python3
"""Builds the Debian package as check_package.py does and runs Debian's own
checker on it, which must find nothing to say above a remark: any error or
warning fails. The remarks (information tags) are shown.
    check_lintian.py <cpack> <build dir>"""
import subprocess
import sys
import tempfile

from check_package import build_package

LINTIAN = ["lintian", "--fail-on", "error,warning", "--display-info", "--no-tag-display-limit"]


def main():
    cpack, build = sys.argv[1:3]
    with tempfile.TemporaryDirectory() as folder:
        package = build_package(cpack, build, folder)
        result = subprocess.run([*LINTIAN, package], capture_output=True, text=True)
    tags = result.stdout.strip()
    print(tags or "lintian: no tags")
    if result.returncode != 0:
        print(f"FAIL: lintian exited with {result.returncode}\n{result.stderr}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
