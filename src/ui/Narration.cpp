// The sentences of the news, in the window's language.
#include "ui/Narration.h"

#include "render/BoardGeometry.h"

namespace seawrangler {
namespace {

QString Outcome(bool hit) { return hit ? QStringLiteral("raak") : QStringLiteral("mis"); }

}  // namespace

void Narration::PlayerShot(Coord target, bool hit) {
    parts_ << SquareName(target) + u' ' + Outcome(hit) + u'.';
}

void Narration::Shot(Coord square, bool hit) {
    parts_ << QStringLiteral("De computer schoot op ") + SquareName(square) +
                  QStringLiteral(": ") + Outcome(hit) + u'.';
}

void Narration::NewTopLine(const std::string& line) {
    const QString text = QString::fromStdString(line).trimmed();
    if (!text.isEmpty()) parts_ << text;
}

QString Narration::Take() {
    const QString told = parts_.join(u' ');
    parts_.clear();
    return told;
}

}  // namespace seawrangler
