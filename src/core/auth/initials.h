#pragma once

#include <QString>

// One or two capital letters for an avatar, from a name or an e-mail address; "?" when there is
// no word to take them from.
QString initialsOf(const QString &text);
