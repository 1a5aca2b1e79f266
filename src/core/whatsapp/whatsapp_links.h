#pragma once
// The two addresses that open a WhatsApp chat with a prepared message. `number` is the country
// code and the mobile, digits only ("919876543210"); empty lets the user pick the chat.

#include <QString>
#include <QUrl>

namespace WhatsAppLinks {

inline const QString countryCode = QStringLiteral("91");

// https://wa.me/<number>?text=<text>, the text form-encoded (a blank as +).
QUrl clickToChat(const QString &number, const QString &text);
// whatsapp://send?phone=<number>&text=<text>, the text encoded as a URI component (a blank as %20).
QUrl app(const QString &number, const QString &text);

} // namespace WhatsAppLinks
