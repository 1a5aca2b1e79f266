#pragma once
// The day's figures as one WhatsApp message of eight lines in the context's language; the dialog
// shows it and sends the same text. Stars and underscores are WhatsApp's bold and italic.

#include <QString>

struct Ctx;
struct RepSummary;

QString summaryText(const Ctx &ctx, const RepSummary &summary, const QString &hotelName);
