#include "request_head.h"

#include <algorithm>

namespace {

// The characters of a method or a header name: an HTTP token.
bool isTokenChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
        || QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool isToken(const QByteArray &text) { return !text.isEmpty() && std::all_of(text.begin(), text.end(), isTokenChar); }

// No control character but the tab: a line break inside a value would make it two headers.
bool isFieldValue(const QByteArray &value)
{
    return std::none_of(
        value.begin(), value.end(), [](char c) { return (quint8(c) < 0x20 && c != '\t') || c == 0x7F; });
}

// Lines end in CR LF; a bare LF is taken too.
QList<QByteArray> linesOf(const QByteArray &head)
{
    QList<QByteArray> lines = head.split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

// "Name: value", with no blank before the colon and none kept around the value.
std::optional<std::pair<QByteArray, QByteArray>> headerOf(const QByteArray &line)
{
    const qsizetype colon = line.indexOf(':');
    if (colon < 0)
        return std::nullopt;
    QByteArray name = line.left(colon);
    QByteArray value = line.mid(colon + 1).trimmed();
    if (!isToken(name) || !isFieldValue(value))
        return std::nullopt;
    return std::pair { std::move(name), std::move(value) };
}

// A path with its query: "//" would start a host, and a request carries no fragment.
bool isOriginTarget(const QByteArray &target)
{
    return target.startsWith('/') && !target.startsWith("//") && !target.contains('#');
}

} // namespace

std::optional<RequestHead> parseRequestHead(const QByteArray &head)
{
    const QList<QByteArray> lines = linesOf(head);
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3 || !isToken(requestLine[0]) || !isOriginTarget(requestLine[1])
        || !requestLine[2].startsWith("HTTP/"))
        return std::nullopt;
    const QUrl target = QUrl::fromEncoded(requestLine[1], QUrl::StrictMode);
    if (!target.isValid())
        return std::nullopt;

    HttpHeaders headers;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        auto header = headerOf(lines[i]);
        if (!header)
            return std::nullopt;
        headers.append(std::move(*header));
    }
    return RequestHead { requestLine[0], target, headers };
}
