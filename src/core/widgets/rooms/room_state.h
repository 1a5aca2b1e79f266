#pragma once
// The seven states a room shows on the board, as the short text keys the front desk works out and
// BoardTones colours, with their words and icons. A key that is none of the first six reads as
// "repair".

#include <QString>
#include <QStringList>

struct Ctx;

namespace RoomState {

inline const QString free = QStringLiteral("free");
inline const QString arriving = QStringLiteral("arriving");
inline const QString staying = QStringLiteral("staying");
inline const QString leaving = QStringLiteral("leaving");
inline const QString late = QStringLiteral("late");
inline const QString clean = QStringLiteral("clean");
inline const QString repair = QStringLiteral("repair");

// In the order of the board's chips and legend.
const QStringList &all();
// The key as it is drawn: any unknown key is "repair".
QString shown(const QString &state);

} // namespace RoomState

// "Free", "Arriving today" … "Under repair", in the context's language.
QString stateWord(const Ctx &ctx, const QString &state);
// The Material Icons name of the state's icon.
QString stateIcon(const QString &state);
