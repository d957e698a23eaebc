// The desktop's URL opener behind ShellOpen. No shell is involved: the
// opener gets the address as one argument. It is started here and watched
// from a thread of its own, so that its end, however late, is seen and the
// process reaped, while the window never waits for it. Inside a sandbox only
// the desktop's portal can reach the user's browser, and without xdg-open Qt
// knows other ways to the desktop's browser; there Qt opens the address, and
// says only whether it could hand it on.
#include "open/ShellOpen.h"

#include <spawn.h>
#include <sys/wait.h>

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPromise>
#include <QStandardPaths>
#include <QUrl>
#include <cerrno>
#include <csignal>
#include <thread>
#include <utility>

#include "open/ChildEnvironment.h"

namespace seawrangler {
namespace {

const QString kOpener = QStringLiteral("xdg-open");
// How Qt itself tells that it runs in a flatpak or a snap.
const QString kFlatpakInfo = QStringLiteral("/.flatpak-info");
constexpr const char* kSnapVariable = "SNAP";

constexpr pid_t kNotStarted = -1;

bool InSandbox() {
    return QFileInfo::exists(kFlatpakInfo) || qEnvironmentVariableIsSet(kSnapVariable);
}

// The opener starts as it would from a shell: no signal blocked, and none
// left ignored by whatever this process ignores.
pid_t StartOpener(const QString& program, QByteArray address) {
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signalSet;
    sigemptyset(&signalSet);
    posix_spawnattr_setsigmask(&attributes, &signalSet);
    sigfillset(&signalSet);
    posix_spawnattr_setsigdefault(&attributes, &signalSet);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    const QByteArray path = QFile::encodeName(program);
    QByteArray name = QFile::encodeName(kOpener);
    char* arguments[] = {name.data(), address.data(), nullptr};
    pid_t opener = kNotStarted;
    const ChildEnvironment environment;
    // A program that cannot be executed is reported here, before it returns.
    const int error =
        posix_spawn(&opener, path.constData(), nullptr, &attributes, arguments, environment.Entries());
    posix_spawnattr_destroy(&attributes);
    return error == 0 ? opener : kNotStarted;
}

bool OpenerSucceeded(int waitStatus) { return WIFEXITED(waitStatus) && WEXITSTATUS(waitStatus) == 0; }

// The thread waits as long as the opener runs, for ever if it hangs, and
// hands its status to the GUI thread through the future.
void WatchOpener(pid_t opener, QObject* context, std::function<void()> openerFailed) {
    QPromise<int> ended;
    ended.start();
    auto* watcher = new QFutureWatcher<int>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
                     [watcher, openerFailed = std::move(openerFailed)] {
                         if (!OpenerSucceeded(watcher->result())) openerFailed();
                         watcher->deleteLater();
                     });
    watcher->setFuture(ended.future());
    std::thread([opener, ended = std::move(ended)]() mutable {
        int status = 0;
        while (waitpid(opener, &status, 0) == -1 && errno == EINTR) {
        }
        ended.addResult(status);
        ended.finish();
    }).detach();
}

}  // namespace

int ShellOpen(const QString& document, int /*showCommand*/, QObject* context,
              std::function<void()> openerFailed) {
    const QUrl address(document, QUrl::StrictMode);
    const QString opener = InSandbox() ? QString() : QStandardPaths::findExecutable(kOpener);
    if (opener.isEmpty()) {
        return QDesktopServices::openUrl(address) ? kShellOpenSucceeded : kShellOpenNoAssociation;
    }
    const pid_t started = StartOpener(opener, address.toEncoded());
    if (started == kNotStarted) return kShellOpenNoAssociation;
    WatchOpener(started, context, std::move(openerFailed));
    return kShellOpenSucceeded;
}

}  // namespace seawrangler
