// The sentences of the news. Square names and the facts come first, so that
// a player who cuts the speech short still hears them.
#include "ui/Narration.h"

#include <QStringList>

#include "render/BoardGeometry.h"

namespace seawrangler {
namespace {

// Builds the Dutch sentences for a placement click, a shot and a new game from the arguments
// alone, keeping no state. Where several sentences can follow one another, helpers append them to
// one list in the order of events, and a space joins them at the end. An outcome with nothing to
// tell gives an empty string.
QString Ship(int length) { return QStringLiteral("schip van %1").arg(length); }

QString Message(std::string_view line) {
    // A string_view need not end in a null, so its size goes along.
    return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
}

// "B1 en A2", "B1, C2 en A2".
QString ListOfSquares(const SquareList& squares) {
    QStringList names;
    for (const Coord square : squares) names << SquareName(square);
    // Needs at least one square, since takeLast fails on an empty list. B1, C2 and A2 leave "B1,
    // C2" to join before " en A2"; a lone square leaves nothing and is returned by itself.
    const QString last = names.takeLast();
    return names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" en ") + last;
}

QString Result(ShotResult result) {
    return result == ShotResult::Miss ? QStringLiteral("mis") : QStringLiteral("raak");
}

// What a sinking adds: the ship, and the line the panel now shows.
void AddSinking(QStringList& news, const Shot& shot, const QString& whose) {
    if (shot.sunkLength == 0) return;
    // whose brings its own trailing space: "Het " and length 3 give "Het schip van 3 is gezonken."
    news << whose + Ship(shot.sunkLength) + QStringLiteral(" is gezonken.") << Message(shot.message);
}

QString WhyNotFired(const FiringOutcome& outcome) {
    switch (outcome.notFiredBecause) {
    case NoShotReason::FleetBeingLaid:
        return QStringLiteral("Leg eerst uw vloot, op uw eigen bord.");
    case NoShotReason::GameOver:
        return QStringLiteral("Het spel is voorbij. Druk op F2 voor een nieuw spel.");
    case NoShotReason::ComputersTurn: return QStringLiteral("De computer is aan de beurt.");
    case NoShotReason::AlreadyFiredAt:
        return SquareName(outcome.player.square) + QStringLiteral(" is al beschoten.");
    case NoShotReason::NoSquare:
    case NoShotReason::None: break;
    }
    return {};
}

void AddComputerShot(QStringList& news, const Shot& shot) {
    // Without a shot by the computer nothing is added, so callers need not check first.
    if (shot.result == ShotResult::NotFired) return;
    news << QStringLiteral("De computer schoot op ") + SquareName(shot.square) +
                QStringLiteral(": ") + Result(shot.result) + u'.';
    AddSinking(news, shot, QStringLiteral("Uw "));
}

QString NewsOfLaidShip(const PlacementOutcome& laid, int placingLength) {
    // The ship must hold at least one square, as its first and last name the ends.
    const int length = static_cast<int>(laid.ship.size());
    QStringList news{QStringLiteral("Het ") + Ship(length) + QStringLiteral(" ligt van ") +
                     SquareName(laid.ship.front()) + QStringLiteral(" tot ") +
                     SquareName(laid.ship.back()) + u'.'};
    if (!laid.battleBegan) {
        // placingLength is the ship still to be laid, not the one in laid.
        news << QStringLiteral("Nu het ") + Ship(placingLength) + u'.';
        return news.join(u' ');
    }
    news << QStringLiteral("De slag begint, op het bord van de computer.");
    AddComputerShot(news, laid.computerOpening);
    return news.join(u' ');
}

}  // namespace

QString NewsOfPlacement(const PlacementClick& click, int placingLength) {
    using Result = PlacementClick::Result;
    switch (click.result) {
    case Result::Nothing: break;
    case Result::FleetComplete:
        return QStringLiteral("Uw vloot ligt er al; u schiet op het bord van de computer.");
    case Result::NoFit:
        return QStringLiteral("Het ") + Ship(placingLength) + QStringLiteral(" past niet vanaf ") +
               SquareName(click.square) + u'.';
    case Result::AnchorChosen:
        return SquareName(click.square) + QStringLiteral(": pijlen op ") +
               ListOfSquares(click.arrows) + u'.';
    case Result::ShipLaid: return NewsOfLaidShip(click.laid, placingLength);
    }
    return {};
}

QString NewsOfFiring(const FiringOutcome& outcome) {
    // Comes first, because the sentences below take it that the player's shot was fired.
    if (outcome.notFiredBecause != NoShotReason::None) return WhyNotFired(outcome);
    QStringList news{SquareName(outcome.player.square) + u' ' + Result(outcome.player.result) + u'.'};
    AddSinking(news, outcome.player, QStringLiteral("Het "));
    // Last, so the answer follows the player's own result: "B1 mis. De computer schoot op A2:
    // raak."
    AddComputerShot(news, outcome.computer);
    return news.join(u' ');
}

QString NewsOfNewGame(int placingLength) {
    return QStringLiteral("Nieuw spel. Leg het ") + Ship(placingLength) +
           QStringLiteral(": kies eerst een eind op uw bord.");
}

}  // namespace seawrangler
