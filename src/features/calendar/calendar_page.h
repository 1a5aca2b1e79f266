#pragma once
// The room calendar at "/app/calendar": where the page stands (today, the focused night, the month,
// the rooms view's first day, the filter and free-or-booked), the view menu and "Free rooms?" in
// the header, and the chosen view in the body. Focus requests from other screens move it; at
// local midnight its today moves on.

#include "cal_moves.h"
#include "cal_view.h"
#include "calendar_records.h"
#include "core/async/once_per_turn.h"
#include "core/state/async_value.h"
#include "features/setup/setup_data/setup_data.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class KeyedFade;
class MidnightTimer;
class MonthView;
class PageHeader;
class ProviderContainer;
class QHBoxLayout;
class Router;
class ShellPage;
class TapeView;
class TypesView;
class YearView;
struct MonthActions;
struct Ctx;

class CalendarPage final : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxWidth = 1320;
    static constexpr qreal titleSize = 28;
    static constexpr qreal phoneTitleSize = 24;

    CalendarPage(ProviderContainer &container, Router &router, QWidget *parent = nullptr);
    ~CalendarPage() override;

    const CalPlace &place() const { return at; }
    CalView view() const { return shownView; }
    ShellPage *frame() const { return page; }

protected:
    bool event(QEvent *event) override;

private:
    void move(const CalPlace &next);
    void takeFocus();
    void chooseView(CalView view);
    void render();
    void renderHeader(const Ctx &ctx);
    void renderBody(const Ctx &ctx);
    QWidget *bodyFor(const Ctx &ctx, const QString &key);
    void freeRooms();
    void pick(const QDate &date, const CalendarRange &range);
    void openMonth(const QDate &month);
    MonthActions monthActions();

    ProviderContainer &container;
    Router &router;
    CalPlace at;
    CalView shownView = CalView::year;
    AsyncValue<SetupData> setup = AsyncValue<SetupData>::loading();
    PageHeader *header;
    QWidget *controls;
    QHBoxLayout *controlRow;
    KeyedFade *body;
    ShellPage *page;
    QPointer<MonthView> month;
    QPointer<YearView> year;
    QPointer<TypesView> types;
    QPointer<TapeView> rooms;
    QString headerKey;
    std::unique_ptr<MidnightTimer> midnight;
    OncePerTurn redraw { this, [this] { render(); } };
    bool placed = false;
};
