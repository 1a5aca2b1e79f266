/*
 * Checks how a page header arranges its title, actions and buttons, and how the painted band
 * behind it sizes itself. A BandHeader wraps the header content, a BandReach around the page
 * passes on where that header ends, and the BandBackground outside them turns this into an asked
 * height, painting the larger of that and its least height. The asked height is the header's
 * bottom, plus the part of the curve that rises at the header's left edge, plus 14. Widgets are
 * built without a parent and handed to a layout or an outer widget, then shown and settled before
 * anything is measured.
 */
#include "core/theme/ctx_root.h"
#include "core/widgets/band/band_background.h"
#include "core/widgets/band/band_header.h"
#include "core/widgets/band/band_reach.h"
#include "core/widgets/band/page_header.h"
#include "core/widgets/controls/glass_button.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/controls/top_icon_button.h"
#include "shoot.h"
#include "test_main.h"
#include "accessible.h"

#include <QAccessible>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The least height and the curve depth given to the desktop backgrounds. With the header at the
// left edge the whole curve counts, so a header has to end below 290 − 70 − 14 = 206 before the
// band grows.
constexpr qreal desktopBand = 290;
constexpr qreal desktopCurve = 70;

// Stacks the children from the top and gives the spare height to a closing stretch, so a probe's
// bottom is exactly the sum of the heights above it plus the margin. The returned widget has no
// parent yet; the caller passes it on to an owner.
QWidget *column(const QList<QWidget *> &children, int margin = 0)
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(0);
    for (QWidget *child : children)
        layout->addWidget(child);
    layout->addStretch(1);
    return box;
}

// A header of a height the test chooses, across the whole width (its left edge at t = 1).
QWidget *probe(int height)
{
    auto *box = new QWidget;
    box->setFixedHeight(height);
    return box;
}

// A help button as the help feature makes one, named after its guide.
HelpButtonMaker namedHelp()
{
    // The topic is ignored here. The slug goes into the object name, which is how the tests find
    // the button: "money-and-dues" gives "help-money-and-dues".
    return [](const QString &slug, const QString &) -> QWidget * {
        auto *button = new TopIconButton(u"help_outline"_s, u"Help"_s, [] { }, true);
        button->setObjectName(u"help-"_s + slug);
        return button;
    };
}

QList<QWidget *> twoActions()
{
    // The first button can be found in the header under "make-bill". Each call makes new widgets,
    // so two calls joined give four separate actions.
    return { new GlassButton(u"Make bill"_s, [] { }, u"receipt_long"_s, u"make-bill"_s),
        new GlassButton(u"Print"_s, [] { }, u"print"_s) };
}

// A title of "m"s as wide as possible without passing `limit` on one line (or just passing it).
QString titleNear(qreal limit, qreal size, bool over)
{
    // Measured with the header's own look for this size, so the limit is compared with the width
    // the header itself works from.
    const TextLook look = PageHeader::titleLook(size);
    QString title = u"m"_s;
    // Stops when one more "m" would pass the limit, which leaves the widest title that still fits.
    // With `over` exactly that one letter is added, so the two kinds of title lie on either side
    // of the limit with the least possible difference.
    while (look.width(title + u"m"_s) <= limit)
        title += u"m"_s;
    return over ? title + u"m"_s : title;
}


// The bottom of `header` in `background`'s coordinates.
int bottomIn(const QWidget *header, const QWidget *background)
{
    // Maps the point just past the last row, so the result is an exclusive bottom: a header of
    // height 400 at the top gives 400, not 399.
    return header->mapTo(background, QPoint(0, header->height())).y();
}

} // namespace

class BandViewsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void headerStacksOnAPhoneWhenTheTitleIsWiderThanTheShare_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("withBack");
        QTest::addColumn<bool>("withActions");
        // "over" the share, just "within" it, or "short".
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("stacks");
        // 0.55 × (390 − 32 − 52) = 168.3 with the back button, 0.55 × 358 = 196.9 without.
        QTest::newRow("phone, back, title over the share") << 390 << true << true << u"over"_s << true;
        QTest::newRow("phone, back, short title") << 390 << true << true << u"short"_s << false;
        QTest::newRow("phone, no back, title over the share") << 390 << false << true << u"over"_s << true;
        QTest::newRow("phone, no back, short title") << 390 << false << true << u"short"_s << false;
        // Within the share, yet "Make bill" and the help button would not keep their room beside it.
        QTest::newRow("phone, back, title within the share, actions cut beside it")
            << 390 << true << true << u"within"_s << true;
        QTest::newRow("phone without actions never stacks") << 390 << true << false << u"over"_s << false;
        QTest::newRow("tablet never stacks") << 800 << true << true << u"over"_s << false;
        QTest::newRow("desktop never stacks") << 1280 << true << true << u"over"_s << false;
    }
    void headerStacksOnAPhoneWhenTheTitleIsWiderThanTheShare()
    {
        QFETCH(int, width);
        QFETCH(bool, withBack);
        QFETCH(bool, withActions);
        QFETCH(QString, title);
        QFETCH(bool, stacks);
        // Worked out for 390 whatever the row's width is, so the tablet and desktop rows get the
        // very title that stacks on a phone. What those rows prove is that the width decides, not
        // the title.
        const qreal room = 390 - PageHeader::screenMargins - (withBack ? PageHeader::backRoom : 0);
        const QString shown = title == u"short"_s ? u"Bills"_s : titleNear(PageHeader::stackShare * room, 24, title == u"over"_s);
        // Left empty when the row has no back button; an empty function leaves the button hidden.
        std::function<void()> back;
        if (withBack)
            back = [] { };
        auto *header = new PageHeader({ .title = shown,
            .eyebrow = u"Hotel Sagar"_s,
            .actions = withActions ? twoActions() : QList<QWidget *>(),
            .onBack = back,
            .size = 24,
            .help = u"money-and-dues"_s,
            .helpButton = namedHelp() });
        QWidget page;
        auto *layout = new QVBoxLayout(&page);
        // Margins of 16 on both sides make up the 32 taken off in the sums above, so at 390 the
        // header is 358 wide.
        layout->setContentsMargins(16, 16, 16, 16);
        layout->addWidget(header);
        showWithContext(&page, { .width = width });
        settle();
        QCOMPARE(header->isStacked(), stacks);
        const auto *titleText = header->findChild<QWidget *>(u"page-title"_s);
        const auto *help = header->findChild<QWidget *>(u"help-money-and-dues"_s);
        QVERIFY(titleText && help);
        QVERIFY(help->isVisible());
        // Without actions there is no "make-bill" to find, and the checks of its place have
        // nothing to measure.
        if (!withActions)
            return;
        const auto *action = header->findChild<QWidget *>(u"make-bill"_s);
        QVERIFY(action && action->isVisible());
        if (stacks) {
            // Under the title's row, 12 below it, starting at the header's left edge.
            QCOMPARE(action->mapTo(header, QPoint()).y(), help->geometry().bottom() + 1 + 12);
            QCOMPARE(action->mapTo(header, QPoint()).x(), 0);
        } else {
            // The actions' flow on the title's row, bottoms aligned, between the title and the help button.
            const QRect flow = action->parentWidget()->geometry();
            // QRect's bottom() and right() name the last pixel inside the rectangle. Two bottoms
            // can be compared as they are, but a gap measured from an edge needs the + 1.
            QCOMPARE(flow.bottom(), help->geometry().bottom());
            QCOMPARE(flow.right() + 1 + 8, help->x());
            // The title's right edge is mapped into the header because the title need not be a
            // direct child of it. The gap is at least 12 here, not exactly 12, since a short title
            // leaves more room.
            QVERIFY(flow.left() >= titleText->mapTo(header, QPoint(titleText->width(), 0)).x() + 12);
            // Every action keeps its whole label.
            for (const QWidget *each : action->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                QVERIFY(each->width() >= each->sizeHint().width());
        }
    }

    // Resizes one header from wide to narrow and back, so the arrangement has to be decided again
    // on each resize and must be reversible, not fixed when the header is built.
    void headerStacksWhenTheWindowNarrowsToAPhone()
    {
        auto *header = new PageHeader({ .title = u"Staff and access for the hotel"_s,
            .actions = twoActions(),
            .onBack = [] { },
            .size = 24 });
        QWidget page;
        auto *layout = new QVBoxLayout(&page);
        layout->setContentsMargins(16, 16, 16, 16);
        layout->addWidget(header);
        showWithContext(&page, { .width = 1280, .height = 600 });
        settle();
        QVERIFY(!header->isStacked());
        page.resize(390, 600);
        settle();
        QVERIFY(header->isStacked());
        page.resize(1280, 600);
        settle();
        QVERIFY(!header->isStacked());
    }

    void bandKeepsItsLeastHeightWhileTheHeaderEndsWithinIt()
    {
        auto *header = new BandHeader(probe(100));
        BandBackground background(new BandReach(column({ header })), desktopBand, desktopCurve);
        showWithContext(&background, { .width = 1280, .height = 800 });
        settle();
        // 100 + the whole curve (the header starts at the left edge) + 14 = 184 asked.
        QCOMPARE(background.askedHeight(), 100.0 + desktopCurve + 14);
        QCOMPARE(background.bandHeight(), desktopBand);
    }

    // Starts above the least height, 240 + 70 + 14 = 324 against 290, then grows and shrinks the
    // content. Only the content is touched; the new height has to reach the band without a call on
    // the background.
    void bandFollowsTheHeadersMeasuredHeightAfterAResize()
    {
        auto *content = probe(240);
        auto *header = new BandHeader(content);
        BandBackground background(new BandReach(column({ header })), desktopBand, desktopCurve);
        showWithContext(&background, { .width = 1280, .height = 800 });
        settle();
        QCOMPARE(background.bandHeight(), 240.0 + desktopCurve + 14);
        content->setFixedHeight(400);
        settle();
        QCOMPARE(bottomIn(header, &background), 400);
        QCOMPARE(background.bandHeight(), 400.0 + desktopCurve + 14);
        // The band is painted to there: gradient above its bottom edge in the middle, page below.
        const QImage image = picture(&background);
        // The curve is deepest in the middle and rises towards the sides, so the full band height
        // can be read from the pixels only in this column.
        const int middle = image.width() / 2;
        const QColor page = Ctx::of(&background).colors.page;
        // The edge lies at 400 + 70 + 14 = 484. Rows 481 and 487 are sampled, 3 to either side, to
        // stay clear of blended pixels on the edge itself.
        QVERIFY(image.pixelColor(middle, 400 + 70 + 14 - 3) != page);
        QCOMPARE(image.pixelColor(middle, 400 + 70 + 14 + 3), page);
        content->setFixedHeight(50);
        settle();
        // 50 + 70 + 14 = 134 is less than 290, so the band returns to its least height and does
        // not stay at the largest one it has had.
        QCOMPARE(background.bandHeight(), desktopBand);
    }

    void bandGrowsWhenAPhoneWrapsTheHeader()
    {
        // Four actions wrap into two runs under a title of four lines.
        auto *header = new PageHeader({ .title = u"Staff, roles and access for every desk of the Hotel Sagar Grand"_s,
            .eyebrow = u"Hotel Sagar"_s,
            .actions = twoActions() + twoActions(),
            .onBack = [] { },
            .size = 24 });
        auto *marked = new BandHeader(header);
        // Placed by hand in its window, so the window's least size does not hold the width.
        QWidget window;
        auto *background = new BandBackground(new BandReach(column({ marked }, 16)), 250, 40, &window);
        showWithContext(&window, { .width = 1280, .height = 900 });
        // No layout manages the background here, so its geometry has to be set again after each
        // resize of the window.
        background->setGeometry(window.rect());
        settle();
        QCOMPARE(background->bandHeight(), 250.0);
        window.resize(390, 900);
        background->setGeometry(window.rect());
        settle();
        QVERIFY(header->isStacked());
        QCOMPARE(marked->width(), 390 - 32);
        // The distance of the header's left edge from the middle as a share of half the width: 179
        // / 195 = 0.918. The curve has risen by 40 × (1 − √(1 − 0.843)) = 24.1 at that point, so
        // about 38.1 is asked below the header's bottom.
        const qreal t = (195.0 - 16) / 195;
        const qreal expected = bottomIn(marked, background) + 40 * (1 - std::sqrt(1 - t * t)) + 14;
        // Holds when the header ends below about 212. It makes sure the wrapped header really
        // outgrows the least height of 250.
        QVERIFY(expected > 250);
        QCOMPARE(background->askedHeight(), expected);
    }

    // The page is 2300 high in a window of 800, so the scroll bar has room for a value of 150.
    void scrollingThePageKeepsTheBand()
    {
        auto *header = new BandHeader(probe(300));
        auto *body = probe(2000);
        auto *scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        // Lets the column take the viewport's width, which puts the header's left edge at the
        // band's edge, where the whole curve counts.
        scroll->setWidgetResizable(true);
        scroll->setWidget(column({ header, body }));
        BandBackground background(new BandReach(scroll), desktopBand, desktopCurve);
        showWithContext(&background, { .width = 1280, .height = 800 });
        settle();
        const qreal before = background.askedHeight();
        QCOMPARE(before, 300.0 + desktopCurve + 14);
        scroll->verticalScrollBar()->setValue(150);
        settle();
        // Shows that the header really moved. A height taken from its place on the screen would
        // now be 300 − 150 + 70 + 14 = 234; the asked height has to stay at 384.
        QCOMPARE(header->mapTo(&background, QPoint()).y(), -150);
        QCOMPARE(background.askedHeight(), before);
    }

    // Two reaches lie side by side under one background. The tall header starts at the left edge
    // and asks 484, the small one starts in the middle and asks 300 + 0 + 14 = 314, so the larger
    // one sets the band.
    void twoPagesGiveTheLargerHeightAndTheBandFollowsTheOneLeft()
    {
        auto *tall = new BandReach(column({ new BandHeader(probe(400)) }));
        auto *small = new BandReach(column({ new BandHeader(probe(300)) }));
        auto *pages = new QWidget;
        auto *side = new QHBoxLayout(pages);
        side->setContentsMargins(0, 0, 0, 0);
        side->addWidget(tall);
        side->addWidget(small);
        BandBackground background(pages, desktopBand, desktopCurve);
        showWithContext(&background, { .width = 1280, .height = 800 });
        settle();
        QCOMPARE(background.askedHeight(), 400.0 + desktopCurve + 14);
        delete tall;
        // The withdrawal runs after the turn, not at once.
        QCOMPARE(background.askedHeight(), 400.0 + desktopCurve + 14);
        settle();
        // The small page now has the whole width; its header starts in the middle (t = 0).
        const qreal left = small->x();
        QCOMPARE(left, 0.0);
        // Losing the tall page also moves the small one to the left edge. The whole curve now
        // counts for it, so the answer is 384 and not the 314 it asked before; a stored old value
        // would fail here.
        QCOMPARE(background.askedHeight(), 300.0 + desktopCurve + 14);
    }

    // Inside a reach this header would ask 500 + 70 + 14 = 584. With none around it nothing is
    // asked, yet the content must still be shown at its full height.
    void headerOutsideAReachShowsItsChildAndTheBandKeepsItsLeastHeight()
    {
        auto *content = probe(500);
        auto *header = new BandHeader(content);
        BandBackground background(column({ header }), desktopBand, desktopCurve);
        showWithContext(&background, { .width = 1280, .height = 800 });
        settle();
        QVERIFY(content->isVisible());
        QCOMPARE(content->height(), 500);
        QCOMPARE(background.askedHeight(), 0.0);
        QCOMPARE(background.bandHeight(), desktopBand);
    }

    void headerSpeaksItsTitleAndActionsInBothLanguages()
    {
        // Declared before the header and the page, so it outlives the callback that refers to it.
        bool wentBack = false;
        auto *header = new PageHeader({ .title = u"Bills & dues"_s,
            .eyebrow = u"Hotel Sagar"_s,
            .actions = twoActions(),
            .onBack = [&] { wentBack = true; },
            .help = u"money-and-dues"_s,
            .helpButton = namedHelp() });
        QWidget page;
        auto *layout = new QVBoxLayout(&page);
        layout->addWidget(header);
        showWithContext(&page, { .width = 1280 });
        settle();
        auto *title = header->findChild<QWidget *>(u"page-title"_s);
        auto *eyebrow = header->findChild<QWidget *>(u"page-eyebrow"_s);
        auto *back = header->findChild<QWidget *>(u"page-back"_s);
        auto *help = header->findChild<QWidget *>(u"help-money-and-dues"_s);
        auto *action = header->findChild<QWidget *>(u"make-bill"_s);
        QVERIFY(title && eyebrow && back && help && action);
        QCOMPARE(accessible(title)->role(), QAccessible::Heading);
        QCOMPARE(accessible(title)->text(QAccessible::Name), u"Bills & dues"_s);
        QCOMPARE(accessible(eyebrow)->text(QAccessible::Name), u"Hotel Sagar"_s);
        QCOMPARE(accessible(back)->role(), QAccessible::Button);
        QCOMPARE(accessible(back)->text(QAccessible::Name), u"Back"_s);
        QCOMPARE(back->toolTip(), u"Back"_s);
        QCOMPARE(accessible(action)->role(), QAccessible::Button);
        QCOMPARE(accessible(action)->text(QAccessible::Name), u"Make bill"_s);
        // Pressed through the accessibility interface, as a screen reader does it, so the callback
        // has to be reachable without a mouse or key event.
        accessible(back)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(wentBack);

        // The language changes while the page is shown. The pointers found above are used again,
        // so the header has to put new words into the same widgets and not build new ones.
        CtxRoot::find(&page)->setLanguage(Language::Bn);
        settle();
        QCOMPARE(accessible(back)->text(QAccessible::Name), u"ফিরে যান"_s);
        QCOMPARE(back->toolTip(), u"ফিরে যান"_s);

        header->setTitle(u"বিল ও বাকি"_s);
        QCOMPARE(header->title(), u"বিল ও বাকি"_s);
        QCOMPARE(accessible(title)->text(QAccessible::Name), u"বিল ও বাকি"_s);
    }

    void headerWithoutBackOrEyebrowShowsNeither()
    {
        auto *header = new PageHeader({ .title = u"Reports"_s });
        QWidget page;
        auto *layout = new QVBoxLayout(&page);
        layout->addWidget(header);
        showWithContext(&page, { .width = 1280 });
        settle();
        // The back button and the eyebrow exist but are hidden; the lookup's result is used
        // directly, so leaving them unbuilt would crash this test. Setting them later makes them
        // visible.
        QVERIFY(!header->findChild<QWidget *>(u"page-back"_s)->isVisible());
        QVERIFY(!header->findChild<QWidget *>(u"page-eyebrow"_s)->isVisible());
        // Without a help maker there is no help button to press.
        QVERIFY(!header->findChild<QWidget *>(u"help-"_s));
        header->setBack([] { });
        header->setEyebrow(u"Hotel Sagar"_s);
        settle();
        QVERIFY(header->findChild<QWidget *>(u"page-back"_s)->isVisible());
        QVERIFY(header->findChild<QWidget *>(u"page-eyebrow"_s)->isVisible());
    }

    void replacedActionsAreDeletedAndKeptOnesStay()
    {
        const QList<QWidget *> first = twoActions();
        // QPointer turns null when its widget is deleted, which makes a deletion visible without
        // touching freed memory.
        QPointer<QWidget> kept = first[0];
        QPointer<QWidget> dropped = first[1];
        auto *header = new PageHeader({ .title = u"Bills"_s, .actions = first });
        QWidget page;
        auto *layout = new QVBoxLayout(&page);
        layout->addWidget(header);
        showWithContext(&page, { .width = 1280 });
        // The kept button is in both the old and the new list, so the header must not delete the
        // old list as a whole before it takes the new one.
        header->setActions({ kept.data() });
        settle();
        QVERIFY(kept && kept->isVisible());
        QVERIFY(!dropped);
    }

    void helpButtonComesFromTheMakerWithTheTitleAsTopic()
    {
        // Collects the maker's calls in order. Building the header, changing the title and
        // changing the guide each ask for a button once, with the slug and title that hold at that
        // moment.
        QStringList asked;
        const HelpButtonMaker maker = [&](const QString &slug, const QString &topic) {
            asked << slug + u" / "_s + topic;
            auto *made = new QWidget;
            made->setObjectName(u"made-help"_s);
            return made;
        };
        // The header is not shown at any point: the button has to be made and adopted while the
        // header is built.
        PageHeader header({ .title = u"Staff & access"_s, .help = u"staff"_s, .helpButton = maker });
        QVERIFY(header.findChild<QWidget *>(u"made-help"_s));
        header.setTitle(u"স্টাফ ও অনুমতি"_s);
        header.setHelp(u"roles"_s);
        // The whole list is compared, so a call too many fails just as a missing one does.
        QCOMPARE(asked, QStringList({ u"staff / Staff & access"_s, u"staff / স্টাফ ও অনুমতি"_s, u"roles / স্টাফ ও অনুমতি"_s }));
    }
};

TOLLORA_TEST_MAIN(BandViewsTest)
#include "tst_band_views.moc"
