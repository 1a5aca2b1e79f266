#pragma once
// "Month in Excel": the owner picks one of the last twelve months (none before the books'
// start), sees the sheets the file will hold with their rows and the file's name, and saves the
// workbook or hands it to the share sheet; each file that goes out is recorded on the service.
//
//     co_await openMonthExcel(container, button);

#include "core/state/next_turn.h"
#include "core/theme/ctx.h"

#include <QDate>
#include <QPointer>
#include <QWidget>
#include <qcoro/qcorotask.h>

#include <optional>

class DeskFrame;
class GoButton;
class OutlineButton;
class ProviderContainer;
class QVBoxLayout;
class TextBlock;
struct RepMonthExcel;

class MonthExcelDialog final : public QWidget {
public:
    static constexpr int windowWidth = 680;
    static constexpr int windowHeight = 780;

    MonthExcelDialog(ProviderContainer &container, const Ctx &ctx, bool sheet, QWidget *parent = nullptr);

    // The first day of the chosen month.
    QDate month() const { return chosen; }
    void choose(const QDate &month);
    // Makes the file of the loaded month and saves it (`save`) or shares it.
    QCoro::Task<> out(bool save);

    // The months offered on `today`: this month and the eleven before, newest first, none before
    // `firstMonth`.
    static QList<QDate> months(const QDate &today, const std::optional<QDate> &firstMonth);
    // "Tollora - <hotel> - January 2026.xlsx", fit to be a file's name.
    static QString fileName(const QString &hotel, const QDate &month);

private:
    void watchMonth();
    void requestDraw();
    void draw();
    QWidget *monthChips();
    QWidget *sheetBox();
    QString hotelName() const;
    std::optional<RepMonthExcel> loaded() const;

    ProviderContainer &container;
    // The opener's context: the dialog is built before it stands in its window.
    Ctx words;
    bool onSheet;
    QDate chosen;
    bool busy = false;
    std::optional<QString> made;
    std::optional<QDate> firstMonth;
    DeskFrame *frame;
    QVBoxLayout *bodyColumn;
    TextBlock *madeNote;
    OutlineButton *share;
    GoButton *save;
    NextTurn drawSoon { this, [this] { draw(); } };
};
