#pragma once
// Hands a free-rooms message to WhatsApp: a small window shows the message as it will be sent and
// takes the guest's mobile, which is not needed (without it the user picks the chat there).
// A plain header: it carries QCoro tasks.

#include <qcoro/qcorotask.h>

#include <QString>

class ProviderContainer;
class QWidget;

// Completes when the window closes. A mobile box with ten digits that are no mobile number
// opens nothing and says so.
QCoro::Task<> sendFreeRooms(ProviderContainer &container, QWidget *context, QString text);
