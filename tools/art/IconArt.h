// The program icon: a grey warship in a ring of sea under a red crosshair.
#pragma once

#include <QImage>

namespace seawrangler::art {

inline constexpr int kIconSizes[] = {16, 24, 32, 48};

// A square icon of the given size with a transparent background.
QImage DrawIcon(int size);

}  // namespace seawrangler::art
