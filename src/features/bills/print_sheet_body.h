#pragma once
// What both "Print or send" sheets (a bill's and a report's) are made of: the hotel's paper facts
// and who prints, as they change; the chosen roll printer and its pick; one job at a time; the
// "Print" | "Send or keep" switch; the two panes (one column on phones) drawn again once a turn
// with their scroll kept; the print button in the foot; a file's Share and Save; and stopping a
// link. A sheet fills in its sides, its preview and its jobs.

#include "bill_hotel.h"

#include "core/print/roll_printer.h"
#include "core/share_link/share_link.h"

#include <QPointer>
#include <QWidget>
#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class GoButton;
class ProviderContainer;
class QScrollArea;
class QStackedLayout;
class QVBoxLayout;
class Segmented;
class SheetJobs;
struct Ctx;

class PrintSheetBody : public QWidget {
public:
    // Enter on the "Print" side prints; elsewhere it does nothing.
    void enter();
    virtual void print() = 0;
    void setFoot(QStackedLayout *feet, GoButton *go);

protected:
    struct Look {
        QString key;
        QString sidesKey;
        int leftShare = 1;
        int rightShare = 1;
    };

    PrintSheetBody(ProviderContainer &container, bool send, const Look &look);

    void requestDraw();
    bool busy() const;

    // Whether the sides can be drawn; until then `waiting` fills the body.
    virtual bool ready() const { return bool(hotel); }
    virtual QWidget *waiting(const Ctx &ctx) = 0;
    virtual QString paperWords(const Ctx &ctx) const = 0;
    virtual QWidget *printSide(const Ctx &ctx) = 0;
    virtual QWidget *sendSide(const Ctx &ctx) = 0;
    virtual QWidget *preview(const Ctx &ctx) = 0;
    // Views that keep what was typed across redraws; set aside before each.
    virtual QList<QWidget *> keptViews() const { return {}; }

    // Picks a roll printer and makes it the sheet's; none when the picker closed without one.
    QCoro::Task<std::optional<RollPrinter>> pickRoll();
    // The printer a roll job prints on: the chosen one, else one picked now; none when the
    // picker closed without one or the sheet went.
    static QCoro::Task<std::optional<RollPrinter>> rollPrinterFor(
        QPointer<PrintSheetBody> sheet, std::optional<RollPrinter> chosen);
    // "Share" and "Save" of a file kind, keyed `keyPrefix` + "share-" / "save-" + the kind.
    QList<QWidget *> fileActions(
        const Ctx &ctx, const QString &kind, const QString &keyPrefix, std::function<void(bool share)> keep);
    // Stops a link, not as a job and once at a time: `stop` runs (and does what follows on the
    // sheet while it is there), then the stop is told; a failure is told as an error.
    QCoro::Task<> stopLinkWith(std::function<QCoro::Task<>()> stop);

    ProviderContainer &container;
    bool send;
    std::optional<BillHotel> hotel;
    QString printedBy;
    std::optional<RollPrinter> rollPrinter;
    bool stopping = false;
    SheetJobs *jobs;

private:
    void draw();

    const Look look;
    Segmented *sides = nullptr;
    QVBoxLayout *layout;
    QWidget *content = nullptr;
    QScrollArea *leftArea = nullptr;
    QScrollArea *rightArea = nullptr;
    QStackedLayout *feet = nullptr;
    GoButton *go = nullptr;
    bool drawPending = false;
};
