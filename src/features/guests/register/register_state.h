#pragma once
// The police register's data for its screen: the hotel's layouts in a language and the rows of a
// range of days. Both are dropped once no screen watches them and are not read again on the live
// tick: a register being prepared does not change under the user's hands.

#include "core/state/provider.h"
#include "features/guests/guest_records.h"

#include <QDate>

#include <utility>

// Keyed by "en" or "bn": the layouts' labels and fields come in that language.
extern const AsyncFamily<RegisterLayouts, QString> registerLayoutsProvider;
// Keyed by the first and last day; a new range is a new member that reads afresh.
extern const AsyncFamily<QList<RegisterRow>, std::pair<QDate, QDate>> registerRowsProvider;
