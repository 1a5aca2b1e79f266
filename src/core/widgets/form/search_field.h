#pragma once
// A search box: a search icon, then one line of text, on a colour of the set (the surface unless
// told otherwise).

#include "core/theme/tollora_colors.h"

#include <QWidget>

#include <functional>

class QLineEdit;

class SearchField final : public QWidget {
    Q_OBJECT
public:
    static constexpr int iconSize = 20;
    static constexpr int iconRoom = 34;

    // `key` is the object name of its line.
    SearchField(std::function<void(const QString &)> onChanged, const QString &key,
        QColor TolloraColors::*background = &TolloraColors::surface, QWidget *parent = nullptr);

    QLineEdit *lineEdit() const { return line; }
    void setHint(const QString &hint);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void restyle();

    QLineEdit *line;
    QColor TolloraColors::*background;
};
