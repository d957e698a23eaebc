// Which of the scheme's colours an unknown square takes. An unknown square
// that looks like the paper around it reads as empty rather than unknown.
#include "render/SchemeColors.h"

#include <algorithm>
#include <cstdlib>

namespace seawrangler {
namespace {

// Two colours stand apart when one of their channels differs by at least
// this much: about a tenth of the range, plainly visible side by side.
constexpr int kVisibleDifference = 24;

// The colours an unknown square must not be mistaken for.
constexpr QPalette::ColorRole kSurroundings[] = {kBoardBackgroundRole, QPalette::Window,
                                                 kWorkAreaRole};

// In order of preference.
constexpr QPalette::ColorRole kUnknownSquareRoles[] = {QPalette::Midlight, QPalette::Mid};

bool StandApart(QColor a, QColor b) {
    const int difference = std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                      std::abs(a.blue() - b.blue())});
    return difference >= kVisibleDifference;
}

bool StandsApartFromSurroundings(QColor color, const QPalette& scheme) {
    return std::all_of(std::begin(kSurroundings), std::end(kSurroundings),
                       [&](QPalette::ColorRole role) { return StandApart(color, scheme.color(role)); });
}

}  // namespace

QColor UnknownSquareColor(const QPalette& scheme) {
    for (QPalette::ColorRole role : kUnknownSquareRoles) {
        const QColor color = scheme.color(role);
        if (StandsApartFromSurroundings(color, scheme)) return color;
    }
    return scheme.color(kUnknownSquareRoles[0]);
}

}  // namespace seawrangler
