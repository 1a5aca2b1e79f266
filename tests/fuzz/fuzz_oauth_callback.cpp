// The browser's redirect to the loopback listener on any target: it brings a code only when its
// "state" is this attempt's, and a redirect made with a state and a code (each percent-encoded,
// as a browser sends them) brings exactly that code back, and only to that state.

#include "fuzz_input.h"

#include "core/auth/google_sign_in.h"

#include <QUrlQuery>

#include <algorithm>

namespace {

// A text a browser can send: it survives UTF-8 unchanged and holds no noncharacter, which URLs
// keep percent-encoded when decoding.
bool isSendable(const QString &text)
{
    const QList<uint> points = text.toUcs4();
    const bool noncharacter = std::any_of(points.cbegin(), points.cend(), [](uint c) { return QChar::isNonCharacter(c); });
    return !noncharacter && QString::fromUtf8(text.toUtf8()) == text;
}

QUrl redirectWith(const QString &state, const QString &code)
{
    const auto encoded = [](const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("state"), encoded(state));
    query.addQueryItem(QStringLiteral("code"), encoded(code));
    QUrl target(QStringLiteral("/"));
    target.setQuery(query);
    return QUrl::fromEncoded(target.toEncoded());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const QStringList texts = input.restAsTexts();
    const QString state = texts.value(0);
    const QString code = texts.value(1);
    const QUrl target = QUrl::fromEncoded(texts.value(2).toUtf8());
    const QString shown = texts.join(u'|');

    if (const std::optional<QString> brought = redirectCode(target, state))
        fuzzCheck(!state.isEmpty() && QUrlQuery(target).queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded) == state,
            "a code is brought only under this attempt's state", shown);
    const bool sendable = isSendable(state) && isSendable(code);
    if (!sendable || state.isEmpty())
        return 0;
    const QUrl made = redirectWith(state, code);
    fuzzCheck(redirectCode(made, state) == code, "a redirect brings its code to its state", shown);
    fuzzCheck(!redirectCode(made, state + u'x'), "a redirect brings nothing to another state", shown);
    return 0;
}
