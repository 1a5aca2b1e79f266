#pragma once
// The jobs of a print sheet (print, make a link, save, share), one at a time: while one runs an
// overlay covers the sheet's body with the loader, the job's title and its detail, and takes the
// body's clicks; a second request meanwhile is dropped. A job runs to its end even when the sheet
// closes; its failure is then told to no one, else by an error toast in the sheet's words.
//
//     jobs->run(title, detail, [printer, bytes]() -> QCoro::Task<> { co_await ...; });

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <qcoro/qcorotask.h>

#include <functional>

class QLabel;

// The cover of a running job: the page colour at 82 %, a 72-pixel loader, the title in bold 16 and
// the detail under it.
class JobOverlay final : public QWidget {
public:
    static constexpr qreal pageOpacity = 0.82;
    static constexpr qreal loaderSize = 72;

    JobOverlay(const QString &title, const QString &detail, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

class SheetJobs final : public QObject {
    Q_OBJECT
public:
    // The action holds no pointer into the sheet: it must be able to finish after the sheet went.
    using Action = std::function<QCoro::Task<>()>;

    // `body`: what the overlay covers and whose language failures are worded in.
    explicit SheetJobs(QWidget *body);

    bool busy() const { return !overlay.isNull(); }
    // False, doing nothing, while another job runs.
    bool run(const QString &title, const QString &detail, Action action);

signals:
    void busyChanged(bool busy);

private:
    static QCoro::Task<> runJob(QPointer<SheetJobs> jobs, Action action);
    void end();

    QPointer<QWidget> body;
    QPointer<JobOverlay> overlay;
};
