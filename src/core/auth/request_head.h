#pragma once
// The head of an HTTP request as the browser sends it to the loopback listener: the request line
// and the header lines, read strictly.

#include <QByteArray>
#include <QList>
#include <QUrl>

#include <optional>
#include <utility>

using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;

struct RequestHead {
    QByteArray method;
    QUrl target;
    HttpHeaders headers;
};

// "METHOD /target HTTP/1.x" then "Name: value" lines; none when the head is malformed: a method
// or header name that is no HTTP token, a target that is not a well-formed path (with its query), a control
// character in a value, or a line that is no header (a folded one too).
std::optional<RequestHead> parseRequestHead(const QByteArray &head);
