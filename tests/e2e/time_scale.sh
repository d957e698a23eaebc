# How long a test script waits for what it does not control: a plain build's
# bound, stretched by the factor that ctest hands every test of a slower build
# (SEAWRANGLER_TIME_SCALE; cmake/TestTimeLimits.cmake). Sourced.
#   scaled <seconds in a plain build>

scaled() {
    echo $(($1 * ${SEAWRANGLER_TIME_SCALE:-1}))
}
