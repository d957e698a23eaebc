#!/usr/bin/env python3
"""Builds the Debian package twice, each from a fresh clone of the source's
last commit, in folders of different names and depths whose files carry
different times, and checks that the two packages are the same bytes, every
file in them dated by the commit. Then one is packed again with
SOURCE_DATE_EPOCH given, whose date its files must carry instead.
Only what the package holds is built.
    check_reproducible.py <source dir> <cmake> <cpack>"""
import concurrent.futures
import filecmp
import hashlib
import os
import subprocess
import sys
import tarfile
import tempfile

CONFIGURE_OPTIONS = ["-DSEAWRANGLER_BENCHMARKS=OFF", "-DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON"]
PACKAGE_PARTS = "seawrangler_installed"
# The second clone's files are dated long before the first's, as a checkout
# made at another time would be.
OTHER_CHECKOUT_TIME = 1_000_000_000
GIVEN_EPOCH = 1_234_567_890
# ctest's sign for a test that cannot run here: a source without its history.
SKIPPED = 77
# As many jobs as the cores the test may use, however many the machine has.
BUILD_JOBS = str(len(os.sched_getaffinity(0)))


def run(*command, **options):
    result = subprocess.run(command, capture_output=True, text=True, **options)
    if result.returncode != 0:
        sys.exit(f"{' '.join(command)} failed:\n{result.stdout}{result.stderr}")
    return result.stdout


def without_epoch():
    environment = dict(os.environ)
    environment.pop("SOURCE_DATE_EPOCH", None)
    return environment


def clone(source, commit, folder):
    run("git", "clone", "--quiet", "--no-checkout", source, folder)
    run("git", "-C", folder, "checkout", "--quiet", "--detach", commit)


def date_files(folder, seconds):
    for root, _, names in os.walk(folder):
        for name in names:
            os.utime(os.path.join(root, name), (seconds, seconds), follow_symlinks=False)


def pack(cpack, build, output, environment):
    run(cpack, "--config", os.path.join(build, "CPackConfig.cmake"), "-B", output,
        env=environment)
    packages = [name for name in os.listdir(output) if name.endswith(".deb")]
    if len(packages) != 1:
        sys.exit(f"cpack made {packages} in {output}")
    return os.path.join(output, packages[0])


def build_package(cmake, cpack, clone_folder):
    build = os.path.join(clone_folder, "build")
    environment = without_epoch()
    run(cmake, "-S", clone_folder, "-B", build, *CONFIGURE_OPTIONS, env=environment)
    run(cmake, "--build", build, "--target", PACKAGE_PARTS, "--parallel", BUILD_JOBS,
        env=environment)
    return pack(cpack, build, os.path.join(clone_folder, "package"), environment)


def file_dates(package):
    """The dates of the files in the package, control files included."""
    dates = set()
    for member in ("--fsys-tarfile", "--ctrl-tarfile"):
        stream = subprocess.run(["dpkg-deb", member, package], check=True,
                                capture_output=True).stdout
        with tempfile.TemporaryFile() as archive:
            archive.write(stream)
            archive.seek(0)
            with tarfile.open(fileobj=archive) as files:
                dates |= {entry.mtime for entry in files}
    return dates


def differences(first, second):
    """Names the files in which two packages differ, to start a search."""
    with tempfile.TemporaryDirectory() as folder:
        contents = []
        for index, package in enumerate((first, second)):
            target = os.path.join(folder, str(index))
            subprocess.run(["dpkg-deb", "--raw-extract", package, target], check=True)
            contents.append({os.path.relpath(os.path.join(root, name), target):
                             os.path.join(root, name)
                             for root, _, names in os.walk(target) for name in names})
        names = sorted(contents[0].keys() | contents[1].keys())
        return [name for name in names if name not in contents[0] or name not in contents[1]
                or not filecmp.cmp(contents[0][name], contents[1][name], shallow=False)]


def sha256(path):
    with open(path, "rb") as package:
        return hashlib.sha256(package.read()).hexdigest()


def main():
    source, cmake, cpack = sys.argv[1:4]
    head = subprocess.run(["git", "-C", source, "rev-parse", "HEAD"], capture_output=True,
                          text=True)
    if head.returncode != 0:
        print(f"{source} is no git checkout, so there is no commit to clone")
        return SKIPPED
    commit = head.stdout.strip()
    commit_date = int(run("git", "-C", source, "log", "-1", "--format=%ct").strip())
    failures = []
    with tempfile.TemporaryDirectory() as work:
        clones = [os.path.join(work, "first"),
                  os.path.join(work, "second", "another-clone-of-the-commit")]
        for folder in clones:
            clone(source, commit, folder)
        date_files(clones[1], OTHER_CHECKOUT_TIME)
        with concurrent.futures.ThreadPoolExecutor() as builds:
            packages = list(builds.map(lambda folder: build_package(cmake, cpack, folder), clones))
        for package in packages:
            print(f"{sha256(package)}  {os.path.relpath(package, work)}")
        if sha256(packages[0]) != sha256(packages[1]):
            differing = differences(*packages)
            failures.append("the two packages differ in " + ", ".join(differing) if differing else
                            "the two packages hold the same files but differ in their archives")
        dates = file_dates(packages[0])
        if dates != {commit_date}:
            failures.append(f"the package's files are dated {sorted(dates)}, not by the commit, "
                            f"{commit_date}")
        given = pack(cpack, os.path.join(clones[0], "build"), os.path.join(work, "given"),
                     dict(without_epoch(), SOURCE_DATE_EPOCH=str(GIVEN_EPOCH)))
        dates = file_dates(given)
        if dates != {GIVEN_EPOCH}:
            failures.append(f"with SOURCE_DATE_EPOCH={GIVEN_EPOCH} the package's files are dated "
                            f"{sorted(dates)}")
    for failure in failures:
        print("FAIL: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
