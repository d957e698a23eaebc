// Loading and checking a wave image, and starting it through the sound sink
// module, which is loaded with the first sound: the sound server's libraries
// would lengthen the program's start for a sound that comes only with the
// first hit.
#include "sound/SoundPlayer.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <filesystem>
#include <optional>
#include <span>
#include <system_error>

#include "sound/SoundLog.h"
#include "sound/WaveImage.h"

namespace seawrangler {
namespace {

std::optional<QByteArray> LoadResource(int id, const QString& type) {
    QFile file(QStringLiteral(":/%1/%2").arg(type).arg(id));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

std::span<const std::uint8_t> BytesOf(const QByteArray& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}

// The module lies at a fixed path from the program's own file, the same in the
// build tree and in an installation wherever it was moved. Only the kernel's
// link to the running file is asked: the environment, the working directory
// and the name the program was started by, which Qt falls back on when /proc
// is missing, must not choose which code the program loads.
std::optional<QString> SoundSinkModulePath() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    const QDir programFolder(QFile::decodeName(program.parent_path().c_str()));
    const QString fromProgram = QStringLiteral(SEAWRANGLER_SOUND_SINK_FROM_PROGRAM);
    return QDir::cleanPath(programFolder.filePath(fromProgram));
}

}  // namespace

SoundPlayer::SoundPlayer() = default;

// The output cuts off the last sound and ends its thread, waiting a bounded
// time; the module stays loaded until the process ends, for a thread that was
// left to end with it.
SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::PlayResourceSound(int id, const QString& type) {
    auto image = LoadResource(id, type);
    if (!image) {
        qCInfo(SoundLog, "silent: no sound resource %s %d", qUtf8Printable(type), id);
        return;
    }
    // A new sound cuts off the last, even one that cannot be played.
    if (output_) output_->Stop();
    soundData = std::move(*image);
    const auto wave = WaveImage::Parse(BytesOf(soundData));
    if (!wave) {
        qCInfo(SoundLog, "silent: sound resource %s %d is no wave image that can be played",
               qUtf8Printable(type), id);
        return;
    }
    if (SoundOutput* output = Output()) output->Play(*wave, soundData.constData() + wave->dataOffset);
}

bool SoundPlayer::IsPlaying() const { return output_ && output_->IsPlaying(); }

// A module that cannot be loaded leaves the program silent, and is not
// looked for again.
SoundOutput* SoundPlayer::Output() {
    if (!output_ && !outputMissing_) {
        output_ = LoadOutput();
        outputMissing_ = !output_;
    }
    return output_.get();
}

std::unique_ptr<SoundOutput> SoundPlayer::LoadOutput() {
    const auto path = SoundSinkModulePath();
    if (!path) {
        qCInfo(SoundLog, "silent: the program's own file is not known, nor its sound module");
        return nullptr;
    }
    QLibrary module(*path);
    const auto create =
        reinterpret_cast<NewSoundOutputFunction>(module.resolve(kNewSoundOutputSymbol));
    if (!create) {
        qCInfo(SoundLog, "silent: no sound module: %s", qUtf8Printable(module.errorString()));
        return nullptr;
    }
    return std::unique_ptr<SoundOutput>(create());
}

}  // namespace seawrangler
