#pragma once

#include <QWidget>

// Shown by the entry until the root view of the application takes its place.
class PlaceholderPage : public QWidget {
    Q_OBJECT
public:
    explicit PlaceholderPage(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
