# The sanitized build (-DSEAWRANGLER_SANITIZE=ON): every target of the project,
# the sound module and the tools among them, compiled and linked under the
# address and undefined-behaviour sanitizers, with the assertions on, so that a
# read off a board or a picture stops the program where it happens. Qt and the
# other libraries stay as Debian built them; their allocations still go
# through the sanitizer's heap.
set(SEAWRANGLER_SANITIZER_FLAGS
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
if(NOT SEAWRANGLER_SANITIZE)
    return()
endif()
add_compile_options(${SEAWRANGLER_SANITIZER_FLAGS} -UNDEBUG)
add_link_options(${SEAWRANGLER_SANITIZER_FLAGS})

# The sanitizers' settings go into every program, so that they hold however
# the program is started: by ctest, by a test script that hands its programs
# a desktop's bare environment, or by hand. A setting in the environment
# still overrides them.
add_library(seawrangler_sanitizer_settings OBJECT
    ${PROJECT_SOURCE_DIR}/tools/sanitize/SanitizerSettings.cpp
    ${PROJECT_SOURCE_DIR}/tools/sanitize/AwaitQtBusThread.cpp)
target_compile_definitions(seawrangler_sanitizer_settings PRIVATE
    "SEAWRANGLER_LEAK_SUPPRESSIONS=\"${PROJECT_SOURCE_DIR}/tools/sanitize/third-party-leaks.supp\"")

# Gives every program defined in a directory, and the directories below it,
# the sanitizers' settings.
function(seawrangler_add_sanitizer_settings directory)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            target_link_libraries(${target} PRIVATE seawrangler_sanitizer_settings)
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        seawrangler_add_sanitizer_settings(${subdirectory})
    endforeach()
endfunction()
