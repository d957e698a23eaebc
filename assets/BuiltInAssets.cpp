// Resource paths of the built-in images and the icon. Linking this library
// also brings in the resources themselves: Qt adds them to every program
// that links it, which is why it must hold at least this one source.
#include "BuiltInAssets.h"

namespace seawrangler {

QString BuiltInImagePath(const QString& name) { return QStringLiteral(":/images/%1.png").arg(name); }

QString BuiltInIconPath(int size) { return QStringLiteral(":/icons/seawrangler-%1.png").arg(size); }

}  // namespace seawrangler
