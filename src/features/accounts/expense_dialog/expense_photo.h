#pragma once
// The photo stored with an expense, read by its id and cut to fill its box: a small loader while
// it is read, "No photo" when the service has none, a broken picture when it cannot be read.
// The bytes are decoded off the UI thread.

#include "core/state/async_value.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QWidget>

#include <optional>

class ProviderContainer;

class ExpensePhoto final : public QWidget {
public:
    static constexpr int side = 56;

    enum class State { reading, none, broken, shown };

    ExpensePhoto(ProviderContainer &container, const QString &photoId, QWidget *parent = nullptr);

    State state() const { return shownState; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void take(const AsyncValue<std::optional<QByteArray>> &value);
    QCoro::Task<> decode(QByteArray bytes);
    void showState(State state);

    QWidget *loader;
    QImage picture;
    QByteArray decodedFrom;
    State shownState = State::reading;
};
