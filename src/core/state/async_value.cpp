/*
 * Takes a failure's text once, when it is made, by rethrowing the exception to learn its type.
 */
#include "async_value.h"

namespace {

QString textOf(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &failure) {
        return QString::fromUtf8(failure.what());
    } catch (...) { }
    return QStringLiteral("error");
}

} // namespace

AsyncFailure::AsyncFailure(std::exception_ptr error)
    : error(error)
    , text(error ? textOf(error) : QStringLiteral("error"))
{ }
