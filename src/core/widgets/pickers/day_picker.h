#pragma once
// Picking one day between two, as the platform's date picker does: a month calendar opened on the
// day given, the days outside the range not offered. A plain header: it carries a QCoro task.

#include <QDate>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

// None when closed without picking.
QCoro::Task<std::optional<QDate>> pickDay(QWidget *context, QDate initial, QDate first, QDate last);
