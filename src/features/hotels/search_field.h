#pragma once
// The chooser's search box: a search icon, then one line of text, on the surface colour.

#include <QWidget>

#include <functional>

class QLineEdit;

class SearchField final : public QWidget {
    Q_OBJECT
public:
    static constexpr int iconSize = 20;
    static constexpr int iconRoom = 34;

    SearchField(std::function<void(const QString &)> onChanged, QWidget *parent = nullptr);

    QLineEdit *lineEdit() const { return line; }
    void setHint(const QString &hint);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void restyle();

    QLineEdit *line;
};
