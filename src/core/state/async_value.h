#pragma once
// The value of an async provider: loading, data or error. A new read keeps the last data (the
// view keeps showing it while it runs, `isRefreshing`); a failed read keeps it too, beside the
// error, so a view that had data goes on showing it.

#include <QString>

#include <exception>
#include <memory>
#include <optional>

// A failure and its text: an exception's what() (an ApiException's message), else "error".
class AsyncFailure {
public:
    explicit AsyncFailure(std::exception_ptr error);
    const std::exception_ptr error;
    const QString text;
};

template <typename T> class AsyncValue {
public:
    static AsyncValue loading() { return AsyncValue(); }
    static AsyncValue data(T value)
    {
        AsyncValue made;
        made.current.emplace(std::move(value));
        made.reading = false;
        return made;
    }
    static AsyncValue failure(std::exception_ptr error) { return AsyncValue().failedWith(std::move(error)); }

    bool isLoading() const { return reading; }
    bool isRefreshing() const { return reading && current.has_value(); }
    bool hasValue() const { return current.has_value(); }
    // Only when hasValue().
    const T &value() const { return *current; }
    const T *valueOrNull() const { return current ? &*current : nullptr; }
    bool hasError() const { return failed != nullptr; }
    std::exception_ptr error() const { return failed ? failed->error : nullptr; }
    QString errorText() const { return failed ? failed->text : QString(); }

    // A new read began: the data stays, an earlier error goes.
    AsyncValue reloading() const
    {
        AsyncValue next = *this;
        next.reading = true;
        next.failed.reset();
        return next;
    }
    // The read failed: the data stays.
    AsyncValue failedWith(std::exception_ptr error) const
    {
        AsyncValue next = *this;
        next.reading = false;
        next.failed = std::make_shared<const AsyncFailure>(std::move(error));
        return next;
    }

private:
    AsyncValue() = default;

    std::optional<T> current;
    std::shared_ptr<const AsyncFailure> failed;
    bool reading = true;
};

// The failure text of the first of `values` that failed, in their order; none when none did.
// A view waiting on several reads shows it in place of its loader.
template <typename... T> std::optional<QString> firstFailure(const AsyncValue<T> &...values)
{
    std::optional<QString> found;
    ((found = found || !values.hasError() ? found : std::optional(values.errorText())), ...);
    return found;
}
