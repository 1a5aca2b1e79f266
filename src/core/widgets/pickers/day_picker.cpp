#include "day_picker.h"

#include "core/format/l10n_x.h"
#include "core/overlay/overlay.h"
#include "core/widgets/desk/desk_foot.h"
#include "core/widgets/desk/desk_frame.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/desk/show_desk_panel.h"
#include "core/widgets/pane_layout.h"

#include <QCalendarWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int pickerWidth = 420;

class DayPicker final : public QWidget {
public:
    DayPicker(const Ctx &ctx, QDate initial, QDate first, QDate last, bool sheet)
    {
        setObjectName(u"day-picker"_s);
        auto *calendar = new QCalendarWidget;
        calendar->setObjectName(u"day-picker-calendar"_s);
        calendar->setLocale(QLocale(L10nX::isBn(ctx) ? QLocale::Bengali : QLocale::English, QLocale::India));
        calendar->setDateRange(first, last);
        calendar->setSelectedDate(initial);
        calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        // The month arrows are icons alone: a screen reader hears what they do.
        if (auto *back = calendar->findChild<QToolButton *>(u"qt_calendar_prevmonth"_s))
            back->setAccessibleName(tr2(ctx, u"Previous month"_s, u"আগের মাস"_s));
        if (auto *on = calendar->findChild<QToolButton *>(u"qt_calendar_nextmonth"_s))
            on->setAccessibleName(tr2(ctx, u"Next month"_s, u"পরের মাস"_s));
        auto *body = new QWidget;
        columnOf(body, 0, { 16, 16, 16, 8 })->addWidget(calendar);
        const auto pick = [this, calendar] { Overlay::close(this, QVariant(calendar->selectedDate())); };
        QObject::connect(calendar, &QCalendarWidget::activated, this, pick);
        auto *go = new GoButton(tr2(ctx, u"Pick"_s, u"বাছুন"_s), pick, { .icon = u"check"_s, .tone = GoTone::primary });
        go->setObjectName(u"day-picker-go"_s);
        columnOf(this)->addWidget(new DeskFrame({ .sheet = sheet,
            .title = tr2(ctx, u"Pick a day"_s, u"একটা দিন বাছুন"_s),
            .body = body,
            .foot = new DeskFoot({ .sheet = sheet, .main = go }),
            .enterSubmits = false }));
        // Opened, the keyboard starts on the chosen day.
        setFocusProxy(calendar);
    }
};

} // namespace

QCoro::Task<std::optional<QDate>> pickDay(QWidget *context, QDate initial, QDate first, QDate last)
{
    const PanelBuilder build = [initial, first, last](QWidget *at, bool sheet) -> std::unique_ptr<QWidget> {
        return std::make_unique<DayPicker>(Ctx::of(at), initial, first, last, sheet);
    };
    co_return co_await showDeskPanelAs<QDate>(context, build, pickerWidth);
}
