/*
 * Builds the failures of service calls and works out which failed writes may still have been
 * stored.
 */
#include "api_exception.h"

// utf8 is made from text, since message has been moved from by then, and is kept so that the
// pointer from what() lasts as long as the exception.
ApiException::ApiException(QString message, std::optional<int> status, std::optional<QString> code, QJsonObject body)
    : text(std::move(message)), httpStatus(status), errorCode(std::move(code)), answerBody(std::move(body)),
      utf8(text.toUtf8())
{
}

ApiException ApiException::noAnswer()
{
    ApiException failure(QStringLiteral("network"), std::nullopt, std::nullopt, {});
    failure.network = true;
    return failure;
}

ApiException ApiException::tooLarge(std::optional<int> status)
{
    return ApiException(tooLargeMessage(), status, std::nullopt, {});
}

ApiException ApiException::asUnconfirmedWrite() const
{
    ApiException failure = *this;
    // A 503 is marked and a 404 is not; a missing status counts as 0.
    failure.unconfirmedWrite = network || httpStatus.value_or(0) >= 500 || text == tooLargeMessage();
    return failure;
}
