"""How long the scripts wait for what they do not control: a plain build's
bound, stretched by the factor that ctest hands every test of a slower build
(SEAWRANGLER_TIME_SCALE; cmake/TestTimeLimits.cmake). Run by hand, a script
waits as in a plain build."""
import os

TIME_SCALE = int(os.environ.get("SEAWRANGLER_TIME_SCALE", "1"))


def scaled(plain_build_seconds):
    return plain_build_seconds * TIME_SCALE
