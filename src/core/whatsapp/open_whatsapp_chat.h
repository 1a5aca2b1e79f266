#pragma once
// Opens a WhatsApp chat with a prepared message, through the container's URL launcher.

#include <QString>
#include <qcoro/qcorotask.h>

class ProviderContainer;

// `mobile` as typed: it is cleaned (cleanMobile) and opens a chat only when it is then a mobile
// number (isMobile); an empty `mobile` opens the click-to-chat link without a number, so the
// user picks the chat. With a number, the app link is tried first when the system has a handler
// for it, then the click-to-chat link. True when a chat opened; never throws and shows nothing:
// callers word the outcome.
QCoro::Task<bool> openWhatsAppChat(ProviderContainer &container, QString mobile, QString text);
