// Stand-in openers on a PATH of their own, and the processes they leave.
#include "StandInOpener.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace seawrangler::test {
namespace {

// One file a start, named after its process id, made whole before it appears.
constexpr char kRecordStart[] = R"(
printf '%s\n' "$#" "$@" > "$0.$$.part"
/bin/mv "$0.$$.part" "$0.$$.start"
)";

}  // namespace

// PATH is saved in the initialiser, before the body replaces it, so the destructor can put it
// back.
StandInOpener::StandInOpener(std::optional<QByteArray> behaviour, const QByteArray& interpreter)
    : path_(qgetenv("PATH")) {
    // The folder becomes the whole of PATH, which is why the recording lines call mv by its full
    // path.
    qputenv("PATH", QFile::encodeName(folder_.path()));
    if (!behaviour) return;
    QFile script(folder_.filePath("xdg-open"));
    script.open(QIODevice::WriteOnly);
    // kRecordStart begins with a line break, which ends the interpreter's line.
    script.write(interpreter + kRecordStart + *behaviour + "\n");
    // Closing flushes the text; Linux also refuses to run a file still open for writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

StandInOpener::~StandInOpener() { qputenv("PATH", path_); }

std::vector<OpenerStart> StandInOpener::Starts() const {
    std::vector<OpenerStart> starts;
    const QDir folder(folder_.path());
    // The pattern passes over .part files, whose records may be half written.
    for (const QFileInfo& record : folder.entryInfoList({"xdg-open.*.start"}, QDir::Files)) {
        QFile file(record.filePath());
        file.open(QIODevice::ReadOnly);
        // An empty argument is dropped along with the piece after the last line break, so it shows
        // up as a miscount below.
        QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        const int count = lines.takeFirst().toInt();
        // From xdg-open.123.start the base name is xdg-open.123, and its section 1 is 123.
        starts.push_back({record.completeBaseName().section(u'.', 1, 1).toInt(),
                          count == lines.size() ? lines : QStringList{"(miscounted)"}});
    }
    return starts;
}

std::vector<pid_t> ZombieChildren() {
    std::vector<pid_t> zombies;
    const QDir proc("/proc");
    for (const QString& entry : proc.entryList({}, QDir::Dirs)) {
        bool isProcess = false;
        const pid_t pid = entry.toInt(&isProcess);
        if (!isProcess) continue;
        QFile stat(proc.filePath(entry + "/stat"));
        // A process can vanish between the listing and this open.
        if (!stat.open(QIODevice::ReadOnly)) continue;
        // pid (name) state ppid ...; the name may hold spaces and brackets.
        const QString line = QString::fromUtf8(stat.readAll());
        // For "7 (a b) Z 12", skipping the last bracket and the space leaves Z, then 12.
        const QStringList fields = line.mid(line.lastIndexOf(u')') + 2).split(u' ');
        if (fields.size() > 1 && fields[0] == "Z" && fields[1].toInt() == getpid()) {
            zombies.push_back(pid);
        }
    }
    return zombies;
}

bool ProcessGone(pid_t pid) { return !QFileInfo::exists(QString("/proc/%1").arg(pid)); }

}  // namespace seawrangler::test
