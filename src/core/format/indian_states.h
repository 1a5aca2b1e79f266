#pragma once
// The 36 states and union territories of India, in the order forms list them, each written as
// it is shown and stored.

#include <QStringList>

const QStringList &indianStates();
