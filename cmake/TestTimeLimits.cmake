# The tests' time limits, and the waits inside the tests, are set for a plain
# build on a loaded two-core machine and stretched by one factor for a build
# whose programs run slower: the sanitized build, and memcheck on top of a
# build. How to use it is in tests/README.md.
#   SEAWRANGLER_TEST_TIME_SCALE      the factor of this build
#   seawrangler_test_time_limit(<test>... SECONDS <n> [UNDER_MEMCHECK])
#   the target seawrangler_test_time  for C++ tests (tests/TestTime.h)

if(SEAWRANGLER_SANITIZE)
    set(SEAWRANGLER_TEST_TIME_SCALE 3)
else()
    set(SEAWRANGLER_TEST_TIME_SCALE 1)
endif()
# A whole game under memcheck runs some ten times slower than without; the
# plain limits already leave room, so half of that is enough.
set(SEAWRANGLER_MEMCHECK_TIME_SCALE 5)

# Gives each test the limit of <n> seconds stretched by the factor, and hands
# the factor to the test's programs as SEAWRANGLER_TIME_SCALE, by which the
# scripts stretch their own waits. UNDER_MEMCHECK: the test runs its program
# under memcheck, which stretches the factor again.
function(seawrangler_test_time_limit)
    cmake_parse_arguments(PARSE_ARGV 0 limit "UNDER_MEMCHECK" "SECONDS" "")
    set(scale ${SEAWRANGLER_TEST_TIME_SCALE})
    if(limit_UNDER_MEMCHECK)
        math(EXPR scale "${scale} * ${SEAWRANGLER_MEMCHECK_TIME_SCALE}")
    endif()
    math(EXPR seconds "${limit_SECONDS} * ${scale}")
    set_tests_properties(${limit_UNPARSED_ARGUMENTS} PROPERTIES TIMEOUT ${seconds})
    set_property(TEST ${limit_UNPARSED_ARGUMENTS} APPEND PROPERTY
        ENVIRONMENT SEAWRANGLER_TIME_SCALE=${scale})
endfunction()

# The C++ tests read the factor from tests/TestTime.h: the tests that GoogleTest
# finds cannot be given more than one variable of the environment.
add_library(seawrangler_test_time INTERFACE)
target_include_directories(seawrangler_test_time INTERFACE ${PROJECT_SOURCE_DIR}/tests)
target_compile_definitions(seawrangler_test_time INTERFACE
    SEAWRANGLER_TEST_TIME_SCALE=${SEAWRANGLER_TEST_TIME_SCALE})
