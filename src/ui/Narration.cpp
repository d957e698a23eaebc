// The sentences of the news, in the window's language.
#include "ui/Narration.h"

#include "render/BoardGeometry.h"

namespace seawrangler {
namespace {

QString Name(Coord square) { return ColumnLetter(square.x) + QString::number(square.y); }

QString Outcome(bool hit) { return hit ? QStringLiteral("raak") : QStringLiteral("mis"); }

}  // namespace

void Narration::PlayerShot(Coord target, bool hit) {
    parts_ << Name(target) + u' ' + Outcome(hit) + u'.';
}

void Narration::ComputerShot(Coord square, bool hit) {
    parts_ << QStringLiteral("De computer schoot op ") + Name(square) + QStringLiteral(": ") +
                  Outcome(hit) + u'.';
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
