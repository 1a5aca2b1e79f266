#pragma once
// The title row of a card: the title filling the width, then an optional control at its end.

#include <QMargins>
#include <QWidget>

class TextBlock;

class CardHeader final : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal titleSize = 16;

    explicit CardHeader(const QString &title, QWidget *trailing = nullptr, QMargins padding = { 0, 0, 0, 12 },
        QWidget *parent = nullptr);

    void setTitle(const QString &title);

private:
    TextBlock *title;
};
