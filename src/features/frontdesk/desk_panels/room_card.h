#pragma once

#include <QWidget>

// A card on a room state's colour: the room's badge, a bold title and a line under it.
class RoomCard final : public QWidget {
public:
    RoomCard(const QString &state, const QString &number, const QString &title, const QString &line,
        QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString state;
};
