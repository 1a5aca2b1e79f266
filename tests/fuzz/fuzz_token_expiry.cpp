// The access token's expiry on any text: none unless it has three parts whose middle one is
// base64url JSON with a numeric "exp"; and a token made for an expiry reads back that expiry.

#include "fuzz_input.h"

#include "core/net/api_client.h"

#include <QtEndian>

namespace {

QString tokenExpiringAt(qint64 exp)
{
    const QByteArray payload = "{\"exp\":" + QByteArray::number(exp) + '}';
    const auto url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
    return QString::fromLatin1("eyJhbGciOiJub25lIn0." + payload.toBase64(url) + ".sig");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    // Up to six bytes: within the reader's bound, which rejects anything beyond 1e15.
    qint64 exp = 0;
    for (int i = 0; i < 6; ++i)
        exp = (exp << 8) | input.takeByte();
    if (exp & 1)
        exp = -exp;
    const QString token = input.restAsText();

    const std::optional<qint64> expiry = ApiClient::tokenExpiry(token);
    if (expiry)
        fuzzCheck(token.count(u'.') == 2, "a token with an expiry has three parts", token);
    fuzzCheck(ApiClient::tokenExpiry(tokenExpiringAt(exp)) == exp, "a made token reads back its expiry",
        QString::number(exp));
    return 0;
}
