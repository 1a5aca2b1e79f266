#pragma once
// The WhatsApp reminder of one guest's dues: every unpaid bill of the group, the total, and the
// hotel's name and first phone when the hotel's facts are known, in the screen's language. It
// goes to the group's own mobile only, through the click-to-chat link.

#include "features/bills/bill_answers.h"
#include "features/bills/bill_hotel.h"

#include <QPointer>
#include <QUrl>
#include <qcoro/qcorotask.h>

#include <optional>

class ProviderContainer;
class QWidget;
struct Ctx;

QString dueReminderText(const Ctx &ctx, const DueGroup &group, const std::optional<BillHotel> &hotel);
// None unless the mobile, cleaned to digits, is a ten-digit Indian mobile.
std::optional<QUrl> dueReminderLink(const QString &mobile, const QString &text);
// Opens the reminder; when it does not open and `context` is still shown, says so in a toast.
QCoro::Task<> remindDues(ProviderContainer &container, QPointer<QWidget> context, DueGroup group);
