#pragma once
// The demo service's two sample hotels.

#include <QString>

inline const QString lodgeId = QStringLiteral("sagarika-digha");
inline const QString townHotelId = QStringLiteral("ashoka-bolpur");
