#pragma once
// Where the requests of the fake services' hotel "h1" begin.

#include <QString>

inline const QString h1Path = QStringLiteral("/api/v1/hotels/h1");
