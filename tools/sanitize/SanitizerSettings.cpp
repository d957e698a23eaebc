// The sanitizers' settings for every program of the sanitized build. The
// sanitizers' run-time libraries read them as the program starts, before
// anything else of it runs; a setting in ASAN_OPTIONS, UBSAN_OPTIONS or
// LSAN_OPTIONS still overrides them.

extern "C" {

// Also a use of a local after its function has returned, and of a global
// before it has been constructed.
const char* __asan_default_options() {
    return "detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1";
}

// A report names the line, not just the kind of fault.
const char* __ubsan_default_options() { return "print_stacktrace=1"; }

// Leaks inside the libraries the program uses are not the program's; the
// file names those and nothing of ours.
const char* __lsan_default_options() {
    return "suppressions='" SEAWRANGLER_LEAK_SUPPRESSIONS "':print_suppressions=0";
}

}
