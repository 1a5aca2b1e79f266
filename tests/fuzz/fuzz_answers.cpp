// Every answer as the client first reads it, and the failure a user is told of for it: the first
// byte picks the declared type, the second the status (none: no answer came), the rest is the
// body. A JSON type gives the JSON value when the body is one; anything else gives its text; an
// empty body gives null. The failure keeps the status, the object and its "code", and words
// itself by "detail", else "title", else "error".

#include "fuzz_input.h"

#include "core/net/answer_failure.h"
#include "core/net/http_transport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>

namespace {

struct DeclaredType {
    QByteArray text;
    bool json;
};

const std::array declaredTypes {
    DeclaredType { "application/json", true },
    DeclaredType { "application/problem+json; charset=utf-8", true },
    DeclaredType { "Application/JSON ; charset=utf-8", true },
    DeclaredType { "application/vnd.tollora+json", true },
    DeclaredType { "text/plain; charset=utf-8", false },
    DeclaredType { "text/html", false },
    DeclaredType { "", false },
};

const std::array statuses { 200, 201, 204, 299, 400, 401, 403, 404, 409, 422, 500, 503 };

QByteArray written(const QJsonValue &value) { return QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact); }

// A text field of the answer's object as the failure words it, when it is a text.
std::optional<QString> textAt(const QJsonObject &object, QLatin1StringView key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

void checkFailure(const HttpAnswer &answer, const QJsonValue &decoded, const QString &shown)
{
    const ApiException failure = failureOfAnswer(answer);
    if (!answer.status) {
        fuzzCheck(failure.isNetwork() && failure.message() == u"network" && !failure.status(), "no answer is network",
            shown);
        return;
    }
    fuzzCheck(!failure.isNetwork() && failure.status() == answer.status, "the failure keeps the status", shown);
    // A C string ends at the first NUL.
    fuzzCheck(failure.message().toUtf8().split('\0').constFirst() == failure.what(), "the failure's text is its message",
        shown);
    if (!decoded.isObject()) {
        fuzzCheck(failure.message() == u"error" && !failure.code() && failure.body().isEmpty(),
            "a body that is no object is worded \"error\" and kept as nothing", shown);
        return;
    }
    const QJsonObject object = decoded.toObject();
    fuzzCheck(failure.body() == object, "the failure keeps the object", shown);
    const QJsonValue detail = object.value(QLatin1StringView("detail"));
    const QJsonValue title = object.value(QLatin1StringView("title"));
    const bool worded = !detail.isNull() && !detail.isUndefined();
    if (const auto text = textAt(object, QLatin1StringView("detail")))
        fuzzCheck(failure.message() == *text, "the detail words the failure", shown);
    else if (!worded && (title.isNull() || title.isUndefined()))
        fuzzCheck(failure.message() == u"error", "without detail or title the failure is \"error\"", shown);
    else if (const auto titleText = textAt(object, QLatin1StringView("title")); titleText && !worded)
        fuzzCheck(failure.message() == *titleText, "the title words a failure without detail", shown);
    if (const auto code = textAt(object, QLatin1StringView("code")))
        fuzzCheck(failure.code() == *code, "the failure keeps the code", shown);
    if (!object.contains(QLatin1StringView("code")))
        fuzzCheck(!failure.code(), "no code is kept when there is none", shown);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const DeclaredType &type = declaredTypes[input.takeByte() % declaredTypes.size()];
    const quint8 statusByte = input.takeByte();
    const std::optional<int> status
        = statusByte == 0xFF ? std::nullopt : std::optional(statuses[statusByte % statuses.size()]);
    const HttpAnswer answer { status, input.rest(), type.text };
    const QString shown = QString::fromLatin1(type.text + ' ' + answer.body.toPercentEncoding());

    const QJsonValue decoded = answer.decoded();
    if (answer.body.isEmpty()) {
        fuzzCheck(decoded.isNull(), "an empty body is null", shown);
    } else if (!type.json) {
        fuzzCheck(decoded == QJsonValue(QString::fromUtf8(answer.body)), "an answer of another type is its text", shown);
    } else {
        const QJsonDocument parsed = QJsonDocument::fromJson('[' + answer.body + ']');
        const bool oneValue = parsed.isArray() && parsed.array().size() == 1;
        fuzzCheck(decoded == (oneValue ? parsed.array().first() : QJsonValue(QString::fromUtf8(answer.body))),
            "a JSON answer is its value, else its text", shown);
        const QJsonDocument again = QJsonDocument::fromJson(written(decoded));
        fuzzCheck(again.isArray() && again.array().first() == decoded, "the value written again reads the same", shown);
    }
    checkFailure(answer, decoded, shown);
    return 0;
}
