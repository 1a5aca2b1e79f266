#include "whatsapp_links.h"

#include "core/format/bidi_controls.h"

#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

// Encoded here so that "&", "#", "+" and "%" in a message stay part of it: the query keeps
// values that come in encoded as they are. A mark that turns the text's direction is dropped, so
// a name cannot reverse the rest of the message.
QString uriComponent(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(withoutBidiControls(text), "!'()*"));
}

QString formEncoded(const QString &text) { return uriComponent(text).replace(u"%20"_s, u"+"_s); }

} // namespace

namespace WhatsAppLinks {

QUrl clickToChat(const QString &number, const QString &text)
{
    QUrl url;
    url.setScheme(u"https"_s);
    url.setHost(u"wa.me"_s);
    url.setPath(u'/' + number);
    QUrlQuery query;
    query.addQueryItem(u"text"_s, formEncoded(text));
    url.setQuery(query);
    return url;
}

QUrl app(const QString &number, const QString &text)
{
    QUrl url;
    url.setScheme(u"whatsapp"_s);
    url.setHost(u"send"_s);
    QUrlQuery query;
    query.addQueryItem(u"phone"_s, number);
    query.addQueryItem(u"text"_s, uriComponent(text));
    url.setQuery(query);
    return url;
}

} // namespace WhatsAppLinks
