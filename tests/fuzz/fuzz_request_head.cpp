// The loopback listener's request reader on any bytes. What it accepts is well formed: a method
// and header names that are HTTP tokens, a target that is a path with its query (no scheme, no
// host), header values without line breaks or other control characters; and the head written
// again from what was read reads as the same head.

#include "fuzz_input.h"

#include "core/auth/request_head.h"

#include <algorithm>

namespace {

// Written as the standard words it, apart from the reader's own spelling: visible ASCII but the
// delimiters.
bool isToken(const QByteArray &text)
{
    const QByteArrayView delimiters("\"(),/:;<=>?@[\\]{}");
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [&](char c) {
        return c > ' ' && c < '\x7F' && !delimiters.contains(c);
    });
}

// Tabs, blanks and visible characters (bytes above ASCII too), with no blank or tab at either end.
bool isFieldValue(const QByteArray &value)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    const bool allowed = std::all_of(value.begin(), value.end(), [&](char c) { return blank(c) || quint8(c) > ' '; })
        && !value.contains('\x7F');
    return allowed && (value.isEmpty() || (!blank(value.front()) && !blank(value.back())));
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
