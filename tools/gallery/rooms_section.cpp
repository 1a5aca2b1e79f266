// The room pieces: tiles in their grid, stripes, tags, state boxes, pills and the legend.

#include "gallery_page.h"
#include "gallery_sections.h"

#include "core/format/l10n_x.h"
#include "core/layout/screen_size.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/rooms/auto_grid.h"
#include "core/widgets/rooms/repair_stripes.h"
#include "core/widgets/rooms/room_state.h"
#include "core/widgets/rooms/room_tags.h"
#include "core/widgets/rooms/room_tile.h"
#include "core/widgets/rooms/state_box.h"
#include "core/widgets/rooms/state_legend.h"
#include "core/widgets/rooms/state_pill.h"

#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A box with nothing but the repair stripes, as the room-number panel draws them.
class StripesSample final : public QWidget {
public:
    StripesSample() { setFixedSize(100, 40); }

protected:
    // Fills first and draws the stripes over it; the other order would hide them. The colours are
    // looked up at each paint, so they follow the Ctx in force then.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Ctx::of(this).colors.fill);
        RepairStripes(Ctx::of(this).colors.dangerSoft).paint(painter, rect());
    }
};

QWidget *tileGrid(const Ctx &ctx, bool selecting)
{
    auto *area = new QWidget;
    const bool phone = ScreenSizeX::isPhone(ctx);
    // std::optional<int> is spelled out because a plain 4 and std::nullopt have no common type for
    // the conditional. The grid has area as its parent, so returning area hands over both.
    auto *grid = new AutoGrid(92, phone ? 7 : 8, phone ? std::optional<int>(4) : std::nullopt, area);
    const QString deluxe = tr2(ctx, u"Deluxe"_s, u"ডিলাক্স"_s);
    // Besides plain rooms, the list holds two under repair (103 and 107), one without a type (104)
    // and one with a long number (1205-A).
    const QList<TileRoom> rooms { { u"101"_s, false, deluxe }, { u"102"_s, false, deluxe }, { u"103"_s, true, deluxe },
        { u"104"_s, false, std::nullopt }, { u"1205-A"_s, false, tr2(ctx, u"Family suite"_s, u"ফ্যামিলি স্যুট"_s) },
        { u"106"_s, false, deluxe }, { u"107"_s, true, deluxe }, { u"108"_s, false, deluxe } };
    for (int i = 0; i < rooms.size(); ++i) {
        auto *tile = new RoomTile(rooms[i], [] {});
        tile->setSelecting(selecting);
        // The tests go by position in the list. 102 and 107 are selected in both grids, 1205-A
        // only in selection mode. 107 is also dimmed and under repair, so one tile shows all three
        // at once.
        tile->setSelected(i == 1 || i == 6 || (selecting && i == 4));
        // Motion::Instant puts the dimmed look in place at once, so the picture doesn't catch a
        // tile halfway through a fade.
        tile->setDimmed(i == 5 || i == 6, Motion::Instant);
        grid->addWidget(tile);
    }
    return area;
}

// The number is white on a staying box in both themes, while on other states it follows the ink of
// the theme.
QWidget *numberOn(const QString &state, const QString &number)
{
    const bool onBlue = state == RoomState::staying;
    return new TextBlock(number, { .size = 17, .weight = 700 },
        onBlue ? ThemedColor(QColor(Qt::white)) : ThemedColor(&TolloraColors::ink), Qt::AlignHCenter);
}

QList<QWidget *> stateBoxes()
{
    QList<QWidget *> boxes;
    // Numbers count up from 201 in the order of RoomState::all(), so a new state gets the next
    // number and box by itself.
    int number = 201;
    for (const QString &state : RoomState::all()) {
        auto *box = new StateBox(state, numberOn(state, QString::number(number++)), 12);
        box->layout()->setContentsMargins(10, 20, 10, 20);
        box->setFixedWidth(92);
        boxes << box;
    }
    // The two closing flags are picked and flashing, in that order: true alone is picked, false
    // and true is flashing, true and true is both.
    auto *picked = new StateBox(RoomState::free, numberOn(RoomState::free, u"301"_s), 12, true);
    auto *flashing = new StateBox(RoomState::staying, numberOn(RoomState::staying, u"302"_s), 12, false, true);
    auto *both = new StateBox(RoomState::late, numberOn(RoomState::late, u"303"_s), 12, true, true);
    // Repeats the margins and width of the loop above; change them together, or these three boxes
    // will differ in size from the rest.
    for (StateBox *box : { picked, flashing, both }) {
        box->layout()->setContentsMargins(10, 20, 10, 20);
        box->setFixedWidth(92);
        boxes << box;
    }
    return boxes;
}

QList<QWidget *> statePills(const Ctx &ctx)
{
    QList<QWidget *> pills;
    for (const QString &state : RoomState::all())
        pills << new StatePill(state);
    // These two pass their own words along with the state, so "Full" takes the look of late. The
    // last pill gets a name that isn't taken from RoomState, to show a state the pill may not
    // know.
    pills << new StatePill(RoomState::staying, tr2(ctx, u"Checked in"_s, u"চেক-ইন হয়েছে"_s))
          << new StatePill(RoomState::late, tr2(ctx, u"Full"_s, u"ভর্তি"_s)) << new StatePill(u"unknown"_s);
    return pills;
}

// The tile pills ride on a staying tile.
QWidget *tilePills()
{
    auto *pills = new QWidget;
    auto *column = new QVBoxLayout(pills);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(6);
    column->addWidget(new IdDuePill, 0, Qt::AlignLeft);
    column->addWidget(new AcOffPill, 0, Qt::AlignLeft);
    // The column of pills is the content of the box, in the place where stateBoxes puts a number.
    auto *box = new StateBox(RoomState::staying, pills, 14);
    box->setFixedWidth(150);
    return box;
}

QWidget *roomsPage(const Ctx &ctx)
{
    auto *page = new GalleryPage;
    page->addWide(u"AutoGrid of RoomTile (selected, dimmed, repair, no type)"_s, { tileGrid(ctx, false) });
    page->addWide(u"RoomTile in selection mode"_s, { tileGrid(ctx, true) });
    page->addRow(u"RepairStripes · AcOffTag · SeasonTag"_s,
        { new StripesSample, new AcOffTag, new AcOffTag(tr2(ctx, u"2 without AC"_s, u"২টি এসি ছাড়া"_s)),
            new SeasonTag(tr2(ctx, u"Puja"_s, u"পুজো"_s)) },
        150);
    // The boxes are fixed at 92 wide, so the 104 given here has to stay above that.
    page->addRow(u"StateBox: each state, then picked, flashing, both"_s, stateBoxes(), 104, { 4, 4, 4, 4 });
    page->addRow(u"StatePill"_s, statePills(ctx), 170);
    page->addRow(u"IdDuePill · AcOffPill"_s, { tilePills() }, 170);
    page->addWide(u"StateLegend (with and without cleaning)"_s, { new StateLegend(true), new StateLegend(false) });
    return page;
}

} // namespace

GallerySection roomsSection() { return { u"rooms"_s, roomsPage }; }
