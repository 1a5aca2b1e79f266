// The loopback listener's request reader on any bytes. What it accepts is well formed: a method
// and header names that are HTTP tokens, a target that is a path with its query (no scheme, no
// host), header values without line breaks or other control characters; and the head written
// again from what was read reads as the same head.

#include "fuzz_input.h"

#include "core/auth/request_head.h"

#include <algorithm>

namespace {

bool isTokenChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
        || QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool isToken(const QByteArray &text) { return !text.isEmpty() && std::all_of(text.begin(), text.end(), isTokenChar); }

bool isFieldValue(const QByteArray &value)
{
    const auto control = [](char c) { return (quint8(c) < 0x20 && c != '\t') || c == 0x7F; };
    return std::none_of(value.begin(), value.end(), control) && value == value.trimmed();
}

QByteArray written(const RequestHead &head)
{
    QByteArray text = head.method + ' ' + head.target.toEncoded() + " HTTP/1.1";
    for (const auto &[name, value] : head.headers)
        text += "\r\n" + name + ": " + value;
    return text;
}

bool same(const RequestHead &a, const RequestHead &b)
{
    return a.method == b.method && a.target == b.target && a.headers == b.headers;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const QByteArray bytes = input.rest();
    const std::optional<RequestHead> head = parseRequestHead(bytes);
    if (!head)
        return 0;
    const QString shown = QString::fromLatin1(bytes.toPercentEncoding(" /:?=&"));
    fuzzCheck(isToken(head->method), "the method is a token", shown);
    fuzzCheck(head->target.isValid() && head->target.scheme().isEmpty() && head->target.authority().isEmpty()
                  && head->target.path().startsWith(u'/'),
              "the target is a path with its query", shown);
    for (const auto &[name, value] : head->headers) {
        fuzzCheck(isToken(name), "a header name is a token", shown);
        fuzzCheck(isFieldValue(value), "a header value holds no control character and no outer blank", shown);
    }
    const std::optional<RequestHead> again = parseRequestHead(written(*head));
    fuzzCheck(again && same(*again, *head), "the head written again reads the same", shown);
    return 0;
}
