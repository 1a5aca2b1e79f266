#pragma once
// The photo stored with an expense, read by its id and cut to fill its box: a small loader while
// it is read, "No photo" when the service has none, a broken picture when it cannot be read.
// The bytes are decoded off the UI thread.

#include "features/accounts/entry/entry_photo.h"

#include <QWidget>

class ExpensePhoto final : public QWidget {
public:
    static constexpr int side = 56;

    using State = PhotoState;

    ExpensePhoto(ProviderContainer &container, const QString &photoId, QWidget *parent = nullptr);

    State state() const { return shownState; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showState(State state);

    QWidget *loader;
    PhotoReader reader;
    State shownState = State::reading;
};
