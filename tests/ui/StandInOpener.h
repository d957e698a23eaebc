// A stand-in for the desktop's URL opener: a script named xdg-open, alone on
// PATH while the stand-in lives, that writes down each start (its process id
// and its arguments) and then behaves as its case asks. With no script, PATH
// holds no opener at all.
#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>
#include <vector>

namespace seawrangler::test {

struct OpenerStart {
    pid_t pid = 0;
    QStringList arguments;
};

class StandInOpener {
public:
    // behaviour: shell lines run after the start is written down; interpreter
    // the script's first line.
    explicit StandInOpener(std::optional<QByteArray> behaviour = std::nullopt,
                           const QByteArray& interpreter = "#!/bin/sh");
    ~StandInOpener();
    StandInOpener(const StandInOpener&) = delete;
    StandInOpener& operator=(const StandInOpener&) = delete;

    // Every start written down so far, in no particular order.
    std::vector<OpenerStart> Starts() const;

private:
    QTemporaryDir folder_;
    QByteArray path_;
};

// The children of this process that have ended and were never reaped.
std::vector<pid_t> ZombieChildren();

// Whether the process is gone, reaped too: a zombie still has its entry.
bool ProcessGone(pid_t pid);

}  // namespace seawrangler::test
