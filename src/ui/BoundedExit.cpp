// A detached thread that outwaits the teardown, then ends the process the
// only way that cannot wait on anything: _exit.
#include "ui/BoundedExit.h"

#include <unistd.h>

#include <thread>

namespace seawrangler {

void LeaveWithin(std::chrono::milliseconds bound, int status) {
    std::thread([bound, status] {
        std::this_thread::sleep_for(bound);
        static constexpr char kNote[] =
            "seawrangler: the desktop's connection did not close in time; leaving without it\n";
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kNote, sizeof kNote - 1);
        _exit(status);
    }).detach();
}

}  // namespace seawrangler
