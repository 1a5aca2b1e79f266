#pragma once
// What makes a form or desk panel submit: Enter and numpad Enter anywhere in it (a multi-line
// field keeps Enter for new lines), once per press; while the request runs the panel ignores
// Enter and clicks, refuses to close and shows its main button busy; a failure is shown inline and
// everything typed stays. A plain header: it carries QCoro tasks.

#include <qcoro/qcorotask.h>

#include <QPointer>
#include <QWidget>

#include <functional>

class BusyButton;
class DangerBox;
class QKeyEvent;

using SubmitAction = std::function<QCoro::Task<>()>;

class SubmitPanel : public QWidget {
public:
    bool isBusy() const { return busy; }
    bool canSubmit() const { return bool(action); }
    // Runs the submit action unless it is running already.
    void submit();
    // The error shown inline, empty when none.
    QString errorShown() const;

protected:
    explicit SubmitPanel(SubmitAction action, QWidget *parent = nullptr);
    ~SubmitPanel() override;

    // The button that shows the request running; pressing it submits when it has no action.
    void setMainButton(QWidget *button);
    // A panel whose Enter is left to its fields submits by its main button alone.
    void setEnterSubmits(bool submits) { enterSubmits = submits; }
    // Where failures are shown; made by the frame, hidden while there is none.
    DangerBox *errorBox() const { return error; }

    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QCoro::Task<> run();
    void setBusy(bool busy);
    bool takesEnter(QObject *receiver, const QKeyEvent *key) const;

    SubmitAction action;
    QPointer<BusyButton> mainButton;
    DangerBox *error;
    bool busy = false;
    bool enterSubmits = true;
};

// Enter or numpad Enter without Control, Shift, Alt or Meta, auto-repeat included.
bool isSubmitKey(const QKeyEvent *key);
