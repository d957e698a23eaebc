// A signal handler may do next to nothing, so it only writes a byte into a
// pipe; the event loop sees the byte and quits at its next turn.
#include "ui/SessionEnd.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>

namespace seawrangler {
namespace {

constexpr int kSessionSignals[] = {SIGTERM, SIGHUP};
int signalPipe[2] = {-1, -1};  // read end, write end

void OnSessionSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
}

void Handle(int signalNumber, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signalNumber, &action, nullptr);
}

}  // namespace

SessionEnd::SessionEnd() {
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;  // then the default end stands
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SessionEnd::Quit);
    for (const int s : kSessionSignals) Handle(s, OnSessionSignal);
}

SessionEnd::~SessionEnd() {
    if (!notifier_) return;
    for (const int s : kSessionSignals) Handle(s, SIG_DFL);
    delete notifier_;
    close(signalPipe[0]);
    close(signalPipe[1]);
}

void SessionEnd::Quit() {
    char byte = 0;
    while (read(signalPipe[0], &byte, 1) > 0) {
    }
    QCoreApplication::quit();
}

}  // namespace seawrangler
