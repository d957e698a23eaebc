// Where the images and the icon compiled into the program are found; the
// resource list beside this file puts them there.
#pragma once

#include <QString>

namespace seawrangler {

// ":/images/<name>.png", name without its extension: "water", "ships", ...
QString BuiltInImagePath(const QString& name);
// ":/icons/seawrangler-<size>.png" for the sizes 16, 24, 32 and 48.
QString BuiltInIconPath(int size);

inline constexpr int kIconSizes[] = {16, 24, 32, 48};

}  // namespace seawrangler
