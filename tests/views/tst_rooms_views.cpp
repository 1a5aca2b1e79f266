/*
 * Checks the widgets that show rooms and their states: the grid that places cells, the room tile,
 * the state box, and the legend, pills and tags. Most tests put a widget in a window, show it with
 * a context of width, language and theme, then read its sizes, words, accessible name or pixels.
 * Width and language can change while the window is up, through the CtxRoot found from it, and the
 * widgets are expected to follow. Tests of movement create a FakeClock first and step it by hand,
 * so a half-finished animation can be read at a known moment.
 */
#include "core/motion/animation_clock.h"
#include "core/theme/board_tones.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/rooms/auto_grid.h"
#include "core/widgets/rooms/room_state.h"
#include "core/widgets/rooms/room_tags.h"
#include "core/widgets/rooms/room_tile.h"
#include "core/widgets/rooms/state_box.h"
#include "core/widgets/rooms/state_legend.h"
#include "core/widgets/rooms/state_pill.h"
#include "fake_clock.h"
#include "shoot.h"
#include "test_main.h"
#include "accessible.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Returns a cell without a parent; adding it to a grid that sits on a widget is what gives it an
// owner. The fixed height lets a test tell which cell set the height of a row.
QWidget *cellOf(int height)
{
    auto *cell = new QWidget;
    cell->setFixedHeight(height);
    return cell;
}

// A cell that counts how often a layout measures it.
class CountedCell final : public QWidgetItem {
public:
    explicit CountedCell(QWidget *widget)
        : QWidgetItem(widget)
    { }
    // Makes the layout ask for a height at each width instead of taking the size hint, so every
    // measuring passes through the counter.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        ++measures;
        return width / 2;
    }
    // Mutable because heightForWidth is const and still has to count.
    mutable int measures = 0;
};


} // namespace

// Each slot builds its own window and widgets, so the tests can run in any order or alone.
class RoomsViewsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gridGivesEveryCellTheSameWidthAndRowsTheirTallestHeight()
    {
        QWidget area;
        auto *grid = new AutoGrid(92, 8, std::nullopt, &area);
        QList<QWidget *> cells;
        // At least 92 wide with gaps of 8, six cells fit in 600 (6 × 92 + 5 × 8 = 592) and a
        // seventh would not. The seven cells thus make a row of six, 90 high from its tallest, and
        // a second row of one, 80 high.
        for (int height : { 70, 90, 70, 70, 70, 70, 80 }) {
            cells << cellOf(height);
            grid->addWidget(cells.last());
        }
        QCOMPARE(grid->heightForWidth(600), 90 + 8 + 80);
        grid->setGeometry(QRect(0, 0, 600, 178));
        // Cells of 93.33 land on whole pixels: 93 or 94 wide, 8 apart, the row ending at the edge.
        QCOMPARE(cells[0]->geometry(), QRect(0, 0, 93, 70));
        // The second cell spans 101.33 to 194.67; rounding both edges gives 101 to 195, so it is
        // 94 wide. Rounding the edges instead of the width keeps the gaps at 8 and stops the error
        // from adding up along the row.
        QCOMPARE(cells[1]->geometry(), QRect(101, 0, 94, 90));
        // QRect::right() is the last pixel inside the rectangle, one less than x + width, hence
        // the extra 1 here and the 599 below for a row that fills 600.
        for (int i = 1; i < 6; ++i)
            QCOMPARE(cells[i]->x(), cells[i - 1]->geometry().right() + 1 + 8);
        QCOMPARE(cells[5]->geometry().right(), 599);
        QCOMPARE(cells[6]->geometry(), QRect(0, 98, 93, 80));
        // A set column count wins over the one worked out from the width. In twos the rows are 70
        // and 90, then 70 and 70 twice, then 80 alone, which gives the four heights added up
        // below.
        grid->setColumns(2);
        QCOMPARE(grid->columnsAt(600), 2);
        QCOMPARE(grid->heightForWidth(600), 90 + 8 + 70 + 8 + 70 + 8 + 80);
    }

    // A scroll view asks with and without its bar, a row as it shares out its room: each width
    // is measured once until the grid changes.
    void gridMeasuresEachWidthOnceThoughAskedInTurn()
    {
        QWidget area;
        auto *grid = new AutoGrid(92, 8, std::nullopt, &area);
        // Declared after the area, so it is destroyed first and leaves its parent; in the other
        // order the area would try to delete an object that lives on the stack.
        QWidget cellWidget(&area);
        auto *cell = new CountedCell(&cellWidget);
        grid->addItem(cell);
        const int wide = grid->heightForWidth(600);
        const int narrow = grid->heightForWidth(594);
        for (int turn = 0; turn < 3; ++turn) {
            QCOMPARE(grid->heightForWidth(600), wide);
            QCOMPARE(grid->heightForWidth(594), narrow);
        }
        // Eight questions about two widths cost two measurings, so the grid has to remember more
        // than the last width: keeping just one would measure again at every turn.
        QCOMPARE(cell->measures, 2);
        // Invalidating drops the remembered heights, so 600 is measured a third time though its
        // answer is the same.
        grid->invalidate();
        QCOMPARE(grid->heightForWidth(600), wide);
        QCOMPARE(cell->measures, 3);
    }

    void tileSpeaksItsNumberAndSelectionAndFadesWhenDimmed()
    {
        FakeClock clock;
        QWidget window;
        auto *tile = new RoomTile(
            { u"101"_s, false, std::nullopt }, [] {}, &window);
        tile->setGeometry(0, 0, 92, 70);
        // Motion is switched on here, since the fade needs values between its start and its end
        // for the check halfway.
        showWithContext(&window, { .width = 1280, .height = 80, .language = Language::Bn, .reduceMotion = false });
        QAccessibleInterface *face = accessible(tile);
        QCOMPARE(face->role(), QAccessible::Button);
        QCOMPARE(face->text(QAccessible::Name), u"রুম 101, চালু"_s);
        // The name is put together afresh from the room: the number, then the type if there is
        // one, then the state, each in the shown language.
        tile->setRoom({ u"101"_s, true, u"Deluxe"_s });
        QCOMPARE(face->text(QAccessible::Name), u"রুম 101, Deluxe, মেরামত চলছে"_s);
        QVERIFY(!face->state().selected);
        tile->setSelected(true);
        QVERIFY(face->state().selected);
        tile->setDimmed(true);
        clock.advance(100ms);
        // 100 ms into the fade the opacity must lie strictly between both ends; a jump straight to
        // the dimmed value would fail here.
        QVERIFY(tile->opacityNow() < 1 && tile->opacityNow() > RoomTile::dimmedOpacity);
        // A whole dimDuration on top of the first 100 ms goes past the end, so the opacity must
        // rest exactly on its final value.
        clock.advance(RoomTile::dimDuration);
        QCOMPARE(tile->opacityNow(), RoomTile::dimmedOpacity);
        QVERIFY(tile->isSelected()); // still shows the selected border
    }

    void tileHeightFollowsTheScreenAndTheRepairLine()
    {
        QWidget window;
        auto *plain = new RoomTile(
            { u"101"_s, false, u"Deluxe"_s }, [] {}, &window);
        auto *repair = new RoomTile(
            { u"102"_s, true, u"Deluxe"_s }, [] {}, &window);
        showWithContext(&window, { .width = 390, .height = 80 });
        QCOMPARE(plain->sizeHint().height(), 66);
        QVERIFY(repair->sizeHint().height() >= plain->sizeHint().height());
        // The height depends on the width of the context's root, not of the tile: 66 on a 390 wide
        // screen and 70 at 1280. Resizing the root is enough to change the hint, with no new tile.
        CtxRoot::find(&window)->root()->resize(1280, 80);
        QCOMPARE(plain->sizeHint().height(), 70);
    }

    void repairTileShowsStripesWhetherOrNotSelected_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::newRow("plain") << false;
        QTest::newRow("selected") << true;
    }
    void repairTileShowsStripesWhetherOrNotSelected()
    {
        QFETCH(bool, selected);
        QWidget window;
        auto *tile = new RoomTile(
            { u"103"_s, true, u"Deluxe"_s }, [] {}, &window);
        tile->setSelected(selected);
        tile->setGeometry(0, 0, 120, 80);
        const QImage shot = shoot(&window, { .width = 120, .height = 80 });
        const TolloraColors &c = TolloraColors::light();
        // Selection changes the ground under the stripes, so the colour looked for has to change
        // with it.
        const QColor ground = selected ? c.blueSoft : c.fill;
        QSet<QRgb> seen;
        // The row at 76 is just above the bottom edge of the 80 high tile, and leaving out 20
        // pixels at each side keeps clear of the corners.
        for (int x = 20; x < 100; ++x)
            seen << shot.pixel(x, 76);
        // Along the bottom line the stripes alternate with the ground.
        QVERIFY(seen.contains(ground.rgb()));
        // Ground and one stripe colour would make two; a third comes from the blended edges of
        // slanted stripes, so a flat ground cannot pass.
        QVERIFY(seen.size() > 2);
    }

    void stateWordsAndIconsReadAnyUnknownKeyAsRepair()
    {
        // Only the language matters here, so plain contexts do without a window; the default one
        // reads English.
        const Ctx en {}, bn { .language = Language::Bn };
        QCOMPARE(stateWord(en, u"staying"_s), u"Staying"_s);
        QCOMPARE(stateWord(bn, u"clean"_s), u"পরিষ্কার বাকি"_s);
        QCOMPARE(stateWord(en, u"dusty"_s), u"Under repair"_s);
        QCOMPARE(stateWord(bn, u"dusty"_s), u"মেরামত চলছে"_s);
        QCOMPARE(stateIcon(u"dusty"_s), u"build"_s);
        QCOMPARE(stateIcon(u"repair"_s), u"build"_s);
    }

    void legendLeavesCleaningOutWhenTheHotelDoesNotTrackIt()
    {
        QWidget window;
        auto *legend = new StateLegend(false, &window);
        showWithContext(&window, { .width = 1280, .height = 40 });
        // The order is checked along with the content, as the list is compared item by item.
        QCOMPARE(legend->states(),
            (QStringList { u"free"_s, u"arriving"_s, u"staying"_s, u"leaving"_s, u"late"_s, u"repair"_s }));
        QVERIFY(!legend->accessibleName().contains(u"To clean"_s));
        // Turning cleaning on later must update both the list and the spoken name, without
        // building a new legend.
        legend->setWithClean(true);
        QCOMPARE(legend->states().size(), 7);
        QVERIFY(legend->accessibleName().contains(u"To clean"_s));
    }

    void boxBordersFollowTheState()
    {
        // Near the middle of the top edge: a solid border for "free", dashes for "arriving" (some
        // pixels inked, some not), and the plain gradient for "staying".
        auto topEdge = [](const QString &state) {
            // The window lives only inside the lambda, so each state gets a fresh one; the colours
            // are copied out before it goes.
            QWidget window;
            auto *box = new StateBox(state, nullptr, 12, false, false, &window);
            box->setGeometry(10, 10, 100, 60);
            const QImage shot = shoot(&window, { .width = 120, .height = 80 });
            QList<QColor> edge;
            // The box starts at y 10, so that row is its top edge. Its rounded corners of 12 end
            // near x 22 and 98, well outside the 40 to 79 read here.
            for (int x = 40; x < 80; ++x)
                edge << shot.pixelColor(x, 10);
            return edge;
        };
        const TolloraColors &c = TolloraColors::light();
        const QColor border = BoardTones::of(c, u"free"_s).border;
        for (const QColor &pixel : topEdge(u"free"_s))
            QVERIFY(qAbs(pixel.red() - border.red()) < 40);
        const QList<QColor> dashes = topEdge(u"arriving"_s);
        const QColor arrivingBg = BoardTones::of(c, u"arriving"_s).bg;
        // The gaps must show the exact background and some other pixel must differ: the first
        // rules out a solid border, the second rules out none at all.
        QVERIFY(dashes.contains(arrivingBg));
        QVERIFY(std::any_of(dashes.begin(), dashes.end(), [&](const QColor &p) { return p != arrivingBg; }));
    }

    void cleanStripesAreFainterInTheDarkSet()
    {
        auto contrast = [](bool dark) {
            QWidget window;
            auto *box = new StateBox(u"clean"_s, nullptr, 12, false, false, &window);
            box->setGeometry(0, 0, 100, 60);
            const QImage shot = shoot(&window, { .width = 100, .height = 60, .dark = dark });
            // Starting from the opposite ends lets the first pixel set both values, so the
            // difference is the span of lightness across the stripes.
            int lightest = 0, darkest = 255;
            for (int x = 20; x < 80; ++x) {
                lightest = std::max(lightest, shot.pixelColor(x, 30).lightness());
                darkest = std::min(darkest, shot.pixelColor(x, 30).lightness());
            }
            return lightest - darkest;
        };
        // Without this, a dark set with no stripes at all would count as fainter and pass.
        QVERIFY(contrast(true) > 0);
        QVERIFY(contrast(true) < contrast(false));
    }

    void ringIsPrimaryWhenPickedEvenWhileFlashing()
    {
        FakeClock clock;
        QWidget window;
        auto *box = new StateBox(u"late"_s, nullptr, 12, false, true, &window);
        box->setGeometry(10, 10, 80, 60);
        showWithContext(&window, { .width = 120, .height = 80, .reduceMotion = false });
        const TolloraColors &c = TolloraColors::light();
        // Flashing alone gives the accent colour. Once the box is picked as well, primary takes
        // over though the flash is still on.
        QCOMPARE(box->ringColor(), c.accent);
        box->setSelected(true);
        // One frame more than the ring's duration makes sure the last step of the colour change
        // has been taken.
        clock.advance(StateBox::ringDuration + AnimationClock::frame);
        QCOMPARE(box->ringColor(), c.primary);
        // Drawn 3 beyond the box, in the window around it.
        const QImage shot = picture(&window);
        // The box's top is at y 10 and its middle at x 50, so (50, 8) lies outside the box, within
        // the 3 pixels of the ring.
        QCOMPARE(shot.pixelColor(50, 8), c.primary);
        // Instant changes need no clock step before reading. Both reasons for a ring have to go
        // before it turns fully transparent.
        box->setSelected(false, Motion::Instant);
        box->setFlash(false, Motion::Instant);
        QCOMPARE(box->ringColor().alpha(), 0);
    }

    void repairPillIsRedWhateverTheBoardTonesSay()
    {
        QWidget window;
        auto *pill = new StatePill(u"repair"_s, std::nullopt, &window);
        showWithContext(&window, { .width = 200, .height = 40 });
        // No layout holds the pill, so it is given its size by hand, after showing, when the
        // context its text depends on is in place.
        pill->resize(pill->sizeHint());
        const QImage shot = picture(&window);
        // Two pixels below the top, at mid width, is background above the text, so no letter gets
        // in the way.
        QCOMPARE(shot.pixelColor(pill->width() / 2, 2), TolloraColors::light().dangerSoft);
        QCOMPARE(pill->text(), u"Under repair"_s);
    }

    void smallPillsReadInTheLanguageAndGrowOnPhones()
    {
        QWidget window;
        auto *acOff = new AcOffPill(&window);
        auto *idDue = new IdDuePill(&window);
        auto *tag = new AcOffTag(std::nullopt, &window);
        showWithContext(&window, { .width = 390, .height = 80, .language = Language::Bn });
        QCOMPARE(acOff->objectName(), u"ac-off-pill"_s);
        QCOMPARE(acOff->text(), u"এসি বন্ধ"_s);
        // The tag and the pill carry different words for the same subject, so one cannot stand in
        // for the other.
        QCOMPARE(tag->text(), u"এসি ছাড়া"_s);
        QCOMPARE(idDue->shownTextSize(), 12.5);
        QCOMPARE(acOff->shownTextSize(), 12.5);
        // Both the language and the width change on the living widgets: the words switch to
        // English and the text goes from 12.5 on the phone width to 10.5 on the wide one.
        CtxRoot::find(&window)->setLanguage(Language::En);
        CtxRoot::find(&window)->root()->resize(1280, 80);
        QCOMPARE(idDue->text(), u"ID due"_s);
        QCOMPARE(tag->text(), u"Without AC"_s);
        QCOMPARE(idDue->shownTextSize(), 10.5);
        QCOMPARE(accessible(idDue)->text(QAccessible::Name), u"ID due"_s);
    }
};

// As in the other test, the moc code of a class declared in a .cpp file is included last.
TOLLORA_TEST_MAIN(RoomsViewsTest)
#include "tst_rooms_views.moc"
