// The program icon: a grey warship in a ring of sea under a red crosshair.
#pragma once

#include <QImage>

namespace seawrangler::art {

// The window carries the four smallest; the larger ones are installed for
// desktops and software centres, which show icons of 64 pixels and more.
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// A square icon of the given size with a transparent background.
QImage DrawIcon(int size);

}  // namespace seawrangler::art
