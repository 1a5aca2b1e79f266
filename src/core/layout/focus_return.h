#pragma once
// Where the keyboard goes back to when a window in front of the page closes: the control that
// opened it, else the one that stood next after it in reading order, else the nearest panel or
// page around it that holds keys; never to nothing.

#include <QList>
#include <QPointer>
#include <QWidget>

class FocusReturn {
public:
    FocusReturn() = default;
    // Taken while `opener` (the control with the focus, or none) still stands.
    explicit FocusReturn(QWidget *opener);

    // Gives the focus back, to none inside `leaving`; false when no control could take it.
    bool giveBack(const QWidget *leaving = nullptr) const;

private:
    QPointer<QWidget> opener;
    QList<QPointer<QWidget>> following;
    QList<QPointer<QWidget>> holders;
};

// Around a stock window of the platform (a file or print dialog), which Qt gives the focus back
// from only when the control that opened it still takes it: made before the window opens, it
// gives the focus back as it goes, whatever the window's outcome.
class FocusBackAfterWindow {
public:
    FocusBackAfterWindow();
    ~FocusBackAfterWindow();
    FocusBackAfterWindow(const FocusBackAfterWindow &) = delete;
    FocusBackAfterWindow &operator=(const FocusBackAfterWindow &) = delete;

private:
    FocusReturn back;
};
