// seawrangler-asset-diff <made> <committed>: whether a committed asset is what
// its program makes, judged by what it holds, not by the bytes an encoder
// wrote: images by their decoded pixels, waves by their format and samples.
// Two folders compare every PNG file found below either of them.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <vector>

#include "sound/WaveImage.h"

namespace {

using seawrangler::WaveImage;

// The numbers are the process's exit status and also rank the outcomes: CompareFolders keeps the
// worst with std::max, so a new value must take its place by severity.
enum ExitCode { kSame = 0, kDifferent = 1, kUnusable = 2 };

constexpr int kBitsPerByte = 8;

// The pointers qPrintable gives live only until the end of the full expression, so they are used
// within the call and not stored.
void Report(const QString& what, const QString& message) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(what), qPrintable(message));
}

// Compared as 32-bit ARGB, so the same picture stored as paletted, RGB or
// ARGB compares equal, and any change of colour or transparency shows.
ExitCode CompareImages(const QString& made, const QString& committed) {
    // A file that cannot be read or decoded gives a null image, which stays null when converted,
    // so one check below covers both steps.
    const QImage a = QImage(made).convertToFormat(QImage::Format_ARGB32);
    const QImage b = QImage(committed).convertToFormat(QImage::Format_ARGB32);
    if (a.isNull() || b.isNull()) {
        Report(committed, "cannot read both images");
        return kUnusable;
    }
    // Must come before the pixel loop, which reads b at coordinates bounded by a's size.
    if (a.size() != b.size()) {
        Report(committed, QString("is %1 x %2, the program draws %3 x %4")
                              .arg(b.width()).arg(b.height()).arg(a.width()).arg(a.height()));
        return kDifferent;
    }
    int differing = 0;
    QString first;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y)) continue;
            // The count before the increment is zero only at the first mismatch, so the text is
            // built once while the counting goes on.
            if (differing++ == 0) {
                // Eight hex digits with alpha first: opaque red prints as #ffff0000, and leading
                // zeros keep a fully transparent pixel the same width.
                first = QString("(%1, %2) is #%3, the program draws #%4")
                            .arg(x).arg(y)
                            .arg(b.pixel(x, y), 8, 16, QChar('0'))
                            .arg(a.pixel(x, y), 8, 16, QChar('0'));
            }
        }
    }
    if (differing == 0) return kSame;
    Report(committed, QString("%1 pixels differ; first %2").arg(differing).arg(first));
    return kDifferent;
}

// A wave file's bytes with the format and the samples found in them.
struct LoadedWave {
    std::vector<std::uint8_t> bytes;
    WaveImage format;

    // A view into bytes, valid only while this object lives and bytes is unchanged. subspan checks
    // no bounds, so format must come from parsing these same bytes.
    std::span<const std::uint8_t> Samples() const {
        return std::span(bytes).subspan(format.dataOffset, format.dataLength);
    }
};

// Gives nothing both when the file cannot be opened and when WaveImage::Parse rejects it; the
// caller reports the two alike.
std::optional<LoadedWave> ReadWave(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray data = file.readAll();
    LoadedWave loaded{{data.begin(), data.end()}, {}};
    const std::optional<WaveImage> format = WaveImage::Parse(loaded.bytes);
    if (!format) return std::nullopt;
    loaded.format = *format;
    return loaded;
}

// The header fields that say how the samples sound, then the samples.
ExitCode CompareWaves(const QString& made, const QString& committed) {
    const std::optional<LoadedWave> madeWave = ReadWave(made);
    const std::optional<LoadedWave> committedWave = ReadWave(committed);
    if (!madeWave || !committedWave) {
        Report(committed, "cannot read both as PCM waves");
        return kUnusable;
    }
    const WaveImage& a = madeWave->format;
    const WaveImage& b = committedWave->format;
    // Everything is widened to std::size_t so that one loop can compare and print fields of
    // different types.
    const struct {
        const char* name;
        std::size_t made, committed;
    } fields[] = {
        {"format", std::size_t(a.formatTag), std::size_t(b.formatTag)},
        {"channels", std::size_t(a.channels), std::size_t(b.channels)},
        {"sample rate", std::size_t(a.sampleRate), std::size_t(b.sampleRate)},
        {"bits per sample", std::size_t(a.bitsPerSample), std::size_t(b.bitsPerSample)},
        {"bytes per frame", std::size_t(a.blockAlign), std::size_t(b.blockAlign)},
        {"sample bytes", a.dataLength, b.dataLength},
    };
    // Every mismatch is reported before returning: mono against stereo, for instance, can name the
    // channels and the bytes per frame in one run.
    ExitCode result = kSame;
    for (const auto& field : fields) {
        if (field.made == field.committed) continue;
        Report(committed, QString("%1 is %2, the program writes %3")
                              .arg(field.name).arg(field.committed).arg(field.made));
        result = kDifferent;
    }
    // The loop below relies on this return: equal sample bytes keep the index within samplesB, and
    // equal bits per sample let one divisor serve both files.
    if (result != kSame) return result;

    const auto samplesA = madeWave->Samples();
    const auto samplesB = committedWave->Samples();
    const std::size_t bytesPerSample = static_cast<std::size_t>(a.bitsPerSample) / kBitsPerByte;
    for (std::size_t i = 0; i < samplesA.size(); ++i) {
        if (samplesA[i] == samplesB[i]) continue;
        // Turns the byte's index into a sample's, counted from 0 with each channel's samples
        // counted separately: at 16 bits, byte 5 lies in sample 5 / 2 = 2.
        Report(committed, QString("sample %1 differs from what the program writes")
                              .arg(i / bytesPerSample));
        return kDifferent;
    }
    return kSame;
}

ExitCode CompareFiles(const QString& made, const QString& committed) {
    // The committed file's extension alone decides, in either case of letters; whatever is not a
    // wave is read as an image.
    if (QFileInfo(committed).suffix().compare("wav", Qt::CaseInsensitive) == 0) {
        return CompareWaves(made, committed);
    }
    return CompareImages(made, committed);
}

// Paths are relative to the folder, so the same picture has the same name in both trees and the
// sets can be compared.
QSet<QString> PngFilesBelow(const QDir& folder) {
    QSet<QString> files;
    QDirIterator it(folder.path(), {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files.insert(folder.relativeFilePath(it.next()));
    return files;
}

// A file on one side only is a difference too: a new image not committed,
// or a committed one the program no longer draws.
ExitCode CompareFolders(const QDir& made, const QDir& committed) {
    const QSet<QString> madeFiles = PngFilesBelow(made);
    const QSet<QString> committedFiles = PngFilesBelow(committed);
    // Only an empty made folder ends the run here; an empty committed one has each image reported
    // as missing.
    if (madeFiles.isEmpty()) {
        Report(made.path(), "holds no images");
        return kUnusable;
    }
    ExitCode result = kSame;
    // The union visits a name once even when both sides hold it. QSet has no fixed order, so the
    // reports may come in any.
    for (const QString& name : madeFiles | committedFiles) {
        // Stands for a file found on one side only; the last branch replaces it when both exist.
        ExitCode file = kDifferent;
        if (!committedFiles.contains(name)) {
            Report(committed.filePath(name), "is missing");
        } else if (!madeFiles.contains(name)) {
            Report(committed.filePath(name), "is not drawn by the program");
        } else {
            file = CompareImages(made.filePath(name), committed.filePath(name));
        }
        // One bad file does not stop the run: kSame after kDifferent leaves 1, and a later
        // kUnusable raises it to 2.
        result = std::max(result, file);
    }
    return result;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Wrong usage shares its status with unreadable input, which keeps 1 for a real difference.
    if (argc != 3) {
        std::fprintf(stderr, "usage: seawrangler-asset-diff <made> <committed>\n");
        return kUnusable;
    }
    const QString made = QString::fromLocal8Bit(argv[1]);
    const QString committed = QString::fromLocal8Bit(argv[2]);
    // Both must be folders; a folder paired with a file goes to CompareFiles.
    if (QFileInfo(made).isDir() && QFileInfo(committed).isDir()) {
        return CompareFolders(QDir(QFileInfo(made).absoluteFilePath()),
                              QDir(QFileInfo(committed).absoluteFilePath()));
    }
    return CompareFiles(made, committed);
}
