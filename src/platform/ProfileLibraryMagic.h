#pragma once

#include <QByteArray>

namespace vistrel {

// The first bytes of the encrypted profile library. Archive readers test for them so that a
// user who picks the library instead of an export is told what it is.
inline const QByteArray profileLibraryMagic = QByteArrayLiteral("Vistrel-Profiles\n");

} // namespace vistrel
