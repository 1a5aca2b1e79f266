/*
 * Checks which texts, dot colour and stop button a LinkStatusLine shows for several states of a
 * share link. A link is built by linkOf() from its JSON form, put into a Shown window and read
 * back through the child widgets and a picture of the line. Each test creates its FakeClock before
 * any widget, since expected texts such as Yesterday depend on the day. The last test only saves
 * pictures and compares none of them.
 */
#include "core/share_link/link_status_line.h"
#include "core/share_link/link_status_words.h"
#include "core/widgets/brand/mini_loader.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_block.h"
#include "fake_clock.h"
#include "shoot.h"
#include "test_main.h"

#include <QJsonObject>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// FakeClock's day: 2026-12-15, 10:00.
QString iso(int hour, int minute = 0, int day = 15)
{
    // Only the day within December 2026 can move: iso(9) gives 2026-12-15T09:00:00 and iso(9, 0,
    // 22) the same hour on the 22nd.
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute)).toString(Qt::ISODate);
}

ShareLink linkOf(const QString &state, const QJsonObject &more = {})
{
    QJsonObject answer { { u"code"_s, u"L7Q2"_s }, { u"url"_s, u"https://tollora.example/l/L7Q2"_s },
        { u"madeAt"_s, iso(9) }, { u"endsAt"_s, iso(9, 0, 22) }, { u"state"_s, state } };
    // insert() replaces a key that is already there, so a test can add sentAt or override a
    // default such as endsAt.
    for (auto it = more.begin(); it != more.end(); ++it)
        answer.insert(it.key(), it.value());
    return ShareLink::fromJson(answer);
}

// The opening falls on the 14th, the day before the clock's day, which gives the word Yesterday in
// the expected line.
const QJsonObject sentAndOpened { { u"sentAt"_s, iso(9, 30) }, { u"openedAt"_s, iso(20, 15, 14) } };

// The lines on show, top to bottom.
QStringList shownLines(const LinkStatusLine &line)
{
    // A hidden text can still be a child of the line, so visibility decides. The order is that of
    // the child tree, not of measured positions.
    QStringList shown;
    for (TextBlock *text : line.findChildren<TextBlock *>())
        if (text->isVisibleTo(&line))
            shown << text->text();
    return shown;
}

PaintedControl *stopOf(const LinkStatusLine &line) { return line.findChild<PaintedControl *>(u"link-stop"_s); }

QRgb dotColour(LinkStatusLine &line)
{
    // Samples the middle of the dot: half its size in from the left padding, at half height. This
    // holds while one image pixel is one widget unit.
    const QImage image = picture(&line);
    return image.pixel(LinkStatusLine::padding.left() + LinkStatusLine::dotSize / 2, image.height() / 2);
}

// The window owns the line once the layout takes it in, so the pointer lives as long as this
// struct. The constructor shows the window, because isVisible() is false for a child of a window
// not shown.
struct Shown {
    QWidget window;
    LinkStatusLine *line;

    Shown(const ShareLink &link, std::function<void()> onStop, const ShotSetup &setup = { .width = 420, .height = 120 })
        : line(new LinkStatusLine(link, std::move(onStop)))
    {
        auto *column = new QVBoxLayout(&window);
        column->addWidget(line);
        column->addStretch(1);
        showWithContext(&window, setup);
    }
};

} // namespace

class LinkStatusLineTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Only the rows with state ok offer the stop button. The stopped row gives no stoppedAt, so
    // its 9:00 AM comes from madeAt; the changed row gives sent and opened times that its single
    // line leaves out.
    void theLineShowsWhereTheLinkStands_data()
    {
        QTest::addColumn<ShareLink>("link");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("stop");
        QTest::addColumn<QRgb>("dot");
        const QRgb amber = LinkStatusWords::waitingDot;
        const QRgb ok = TolloraColors::light().ok.rgba();
        const QRgb muted = TolloraColors::light().muted.rgba();
        QTest::newRow("made") << linkOf(u"ok"_s)
                              << QStringList { u"Link made · 9:00 AM"_s, u"Not opened yet"_s, u"Works till Tue, 22 Dec"_s }
                              << true << amber;
        QTest::newRow("sent and opened")
            << linkOf(u"ok"_s, sentAndOpened)
            << QStringList { u"Sent on WhatsApp · 9:30 AM"_s, u"Opened by the guest · Yesterday 8:15 PM"_s,
                   u"Works till Tue, 22 Dec"_s }
            << true << ok;
        QTest::newRow("stopped") << linkOf(u"stopped"_s) << QStringList { u"Link stopped · 9:00 AM"_s } << false
                                 << muted;
        QTest::newRow("changed") << linkOf(u"changed"_s, sentAndOpened)
                                 << QStringList { u"The bill changed after this link: send it again"_s } << false
                                 << muted;
        QTest::newRow("cancelled") << linkOf(u"cancelled"_s)
                                   << QStringList { u"The bill was cancelled: the link says so"_s } << false << muted;
        QTest::newRow("ended") << linkOf(u"ended"_s) << QStringList { u"The link has ended (90 days)"_s } << false
                               << muted;
    }
    void theLineShowsWhereTheLinkStands()
    {
        QFETCH(ShareLink, link);
        QFETCH(QStringList, lines);
        QFETCH(bool, stop);
        QFETCH(QRgb, dot);
        FakeClock clock;
        Shown shown(link, [] {});
        QCOMPARE(shown.line->objectName(), u"link-status"_s);
        QCOMPARE(shownLines(*shown.line), lines);
        QCOMPARE(shown.line->accessibleName(), lines.first());
        QCOMPARE(stopOf(*shown.line)->isVisible(), stop);
        QCOMPARE(dotColour(*shown.line), dot);
    }

    void theLineFollowsTheLanguage()
    {
        FakeClock clock;
        Shown shown(linkOf(u"ok"_s), [] {}, { .width = 420, .height = 120, .language = Language::Bn });
        QCOMPARE(shownLines(*shown.line).mid(1), (QStringList { u"এখনও খোলেননি"_s, u"মঙ্গল, ২২ ডিসেম্বর পর্যন্ত চলবে"_s }));
        QCOMPARE(stopOf(*shown.line)->accessibleName(), u"লিংক থামান"_s);
    }

    void withoutAStopActionNoButtonIsOffered()
    {
        FakeClock clock;
        // The state is ok, which offers the button in the table above, so the empty action alone
        // keeps it hidden.
        Shown shown(linkOf(u"ok"_s), {});
        QVERIFY(!stopOf(*shown.line)->isVisible());
    }

    void theStopButtonStopsOnceAndWaitsWhileStopping()
    {
        FakeClock clock;
        int stops = 0;
        Shown shown(linkOf(u"ok"_s), [&stops] { ++stops; });
        PaintedControl *stop = stopOf(*shown.line);
        QCOMPARE(stop->accessibleRole(), QAccessible::Button);
        QCOMPARE(stop->accessibleName(), u"Stop the link"_s);
        QVERIFY(stop->width() >= 40 && stop->height() >= 36);
        QTest::mouseClick(stop, Qt::LeftButton);
        QCOMPARE(stops, 1);
        // The test sets the waiting state itself; the click above only has to run the action once.
        shown.line->setStopping(true);
        QVERIFY(!stop->isEnabled());
        QVERIFY(stop->findChild<MiniLoader *>()->isVisible());
        // Calls the control directly instead of sending a mouse event: a disabled button must
        // ignore that way too.
        stop->tap();
        QCOMPARE(stops, 1);
        // The stop went through: the same line now shows the stopped link.
        shown.line->setLink(linkOf(u"stopped"_s, { { u"stoppedAt"_s, iso(9, 45) } }));
        // Ending the wait must not bring the button back, as the link now in the line is stopped.
        shown.line->setStopping(false);
        QCOMPARE(shownLines(*shown.line), QStringList { u"Link stopped · 9:45 AM"_s });
        QVERIFY(!stop->isVisible());
    }

    void shots_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("bengali");
        for (bool dark : { false, true })
            for (bool bengali : { false, true })
                QTest::newRow(qPrintable(u"%1 %2"_s.arg(dark ? u"dark"_s : u"light"_s, bengali ? u"bn"_s : u"en"_s)))
                    << dark << bengali;
    }
    void shots()
    {
        QFETCH(bool, dark);
        QFETCH(bool, bengali);
        FakeClock clock;
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        column->setSpacing(10);
        column->addWidget(new LinkStatusLine(linkOf(u"ok"_s), [] {}));
        column->addWidget(new LinkStatusLine(linkOf(u"ok"_s, sentAndOpened), [] {}));
        column->addWidget(new LinkStatusLine(linkOf(u"ok"_s), [] {}, true));
        column->addWidget(new LinkStatusLine(linkOf(u"changed"_s), [] {}));
        column->addWidget(new LinkStatusLine(linkOf(u"ended"_s)));
        column->addStretch(1);
        const ShotSetup setup { .width = 390, .height = 420, .dark = dark, .language = bengali ? Language::Bn : Language::En };
        const QImage image = shoot(&window, setup);
        const QString name = shotName(u"link-status"_s, setup);
        QVERIFY(!saveShot(image, name).isEmpty());
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code must be included
// below it.
TOLLORA_TEST_MAIN(LinkStatusLineTest)
#include "tst_link_status_line.moc"
