#pragma once
// A drop-down list drawn like the inputs of a form: their outline for each state (the error one
// when flagged), their padding and text, the chosen item as dropdownShown shows it, the hint in
// muted when nothing is chosen, and an arrow at the end. The list itself is the toolkit's popup.

#include <QComboBox>

#include <functional>

struct DropdownOptions {
    QStringList items;
    // The chosen item, or -1 for none (the hint shows).
    int chosen = -1;
    QString hintText;
    std::function<void(int index)> onChanged;
    bool dense = false;
    bool error = false;
    // The open list's height at most; longer lists scroll.
    int menuMaxHeight = 420;
    QString semanticsLabel;
    QString key;
};

class Dropdown final : public QComboBox {
    Q_OBJECT
public:
    explicit Dropdown(DropdownOptions options, QWidget *parent = nullptr);

    void setError(bool error);

    // The view showing the chosen item; none while nothing is chosen.
    QWidget *shownItem() const { return shown; }

    void showPopup() override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // A closed list leaves the wheel to the page, which scrolls.
    void wheelEvent(QWheelEvent *event) override;

private:
    void showChosen(int index);
    QRect textRect() const;

    DropdownOptions options;
    std::function<QWidget *(int index)> shownOf;
    QWidget *shown = nullptr;
};
