#pragma once
// The photo stored with an expense, read by its id and cut to fill its box: a small loader while
// it is read, "No photo" when the service has none, a broken picture when it cannot be read.

#include <QImage>
#include <QString>
#include <QWidget>

class ProviderContainer;

class ExpensePhoto final : public QWidget {
public:
    enum class State { reading, none, broken, shown };

    ExpensePhoto(ProviderContainer &container, const QString &photoId, QWidget *parent = nullptr);

    State state() const { return shownState; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString id;
    QImage picture;
    State shownState = State::reading;
};
