// Qt's D-Bus thread, told to end as the program ends, frees its thread data
// in its very last steps, after the program has stopped waiting for it. The
// leak check at the program's end, made meanwhile, finds that data held by
// nothing and reports it as leaked, more often the busier the machine. So in
// the sanitized build the program's end waits for that thread first, for a
// bounded time; a leak of the thread's own stays reported.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

// The name Qt gives its D-Bus thread, as the kernel lists it.
constexpr char kQtBusThread[] = "QDBusConnection";
// Far more than its last steps take on a loaded machine.
constexpr std::chrono::seconds kEndBound{2};
constexpr std::chrono::milliseconds kLookAgainAfter{1};

bool QtBusThreadRuns() {
    std::error_code noThreads;
    for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task", noThreads)) {
        std::ifstream comm(thread.path() / "comm");
        std::string name;
        if (std::getline(comm, name) && name == kQtBusThread) return true;
    }
    return false;
}

void AwaitQtBusThread() {
    const auto deadline = std::chrono::steady_clock::now() + kEndBound;
    while (QtBusThreadRuns() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(kLookAgainAfter);
    }
}

// Registered before main, so it runs after everything the program and Qt
// registered for its end, and before the leak check, registered first of all.
[[maybe_unused]] const int awaitsQtBusThread = std::atexit(AwaitQtBusThread);

}  // namespace
