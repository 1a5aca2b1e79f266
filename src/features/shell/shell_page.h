#pragma once
// The frame of every page inside the shell: the header over the body, both centred and at most
// `maxWidth` wide, in a scrolling list on the shell's band, with the padding of the screen class.
// The header marks where the page's band ends. With a refresh action, F5 and the refresh button
// beside the header run it; the button turns until its wait ends.

#include <qcoro/qcorotask.h>

#include <QWidget>

#include <functional>

class QScrollArea;
class QVBoxLayout;
class RefreshButton;
struct Ctx;

class ShellPage final : public QWidget {
    Q_OBJECT
public:
    using Refresh = std::function<QCoro::Task<>()>;

    static constexpr int phoneGap = 16;
    static constexpr int gap = 22;

    // Owns `header` and `body`. Without `onRefresh` there is no refresh.
    ShellPage(QWidget *header, QWidget *body, Refresh onRefresh = {}, int maxWidth = 1320, QWidget *parent = nullptr);

    // Left, top, right, bottom by the screen class.
    static QMargins paddingFor(const Ctx &ctx);

    QScrollArea *scrollArea() const { return scroll; }
    // None without a refresh action.
    RefreshButton *refreshButton() const { return refresh; }

protected:
    bool event(QEvent *event) override;

private:
    void fitToScreen();

    QScrollArea *scroll;
    QVBoxLayout *column;
    RefreshButton *refresh = nullptr;
};
