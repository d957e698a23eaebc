// What a screen reader is told after one input: the player's shot, the
// computer's answer and any new top line of the message panel, in the order
// they happened, as one sentence.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

#include "core/Coord.h"

namespace seawrangler {

class Narration {
public:
    void PlayerShot(Coord target, bool hit);
    void Shot(Coord square, bool hit);
    // line as the panel stores it, with its two trailing spaces.
    void NewTopLine(const std::string& line);

    // Everything told since the last call, and starts afresh.
    QString Take();

private:
    QStringList parts_;
};

}  // namespace seawrangler
