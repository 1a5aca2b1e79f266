#pragma once
// Reaching a booking's guest from a screen: WhatsApp's click-to-chat with a prepared message, or
// a telephone call. Only a valid Indian mobile opens anything; a link that did not open is told
// in a toast on `context` while it is still shown.

#include <QString>

class ProviderContainer;
class QWidget;

// An error toast "WhatsApp did not open on this device." when no chat opened.
void chatWithGuest(ProviderContainer &container, QWidget *context, const QString &mobile, const QString &message);
// A toast to call the mobile from a phone when no call started.
void callGuest(ProviderContainer &container, QWidget *context, const QString &mobile);
