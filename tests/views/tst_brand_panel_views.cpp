// The sign-in brand pieces on screen: the pane at wide sizes, the phone headline, the demo link,
// the Google mark, and the demo request form with what it hands to WhatsApp. Pictures of each are
// written to the shots folder for review.
#include "core/config/app_config.h"
#include "core/overlay/overlay.h"
#include "core/overlay/overlay_entry.h"
#include "core/overlay/overlay_host.h"
#include "core/widgets/form/dropdown.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/whatsapp_button.h"
#include "features/signin/brand_panel.h"
#include "features/signin/demo_form.h"
#include "features/signin/demo_request.h"
#include "features/signin/glass.h"
#include "features/signin/google_g.h"
#include "features/signin/mark_with_notes.h"
#include "features/signin/sign_in_screen.h"
#include "platform_desk.h"
#include "shoot.h"
#include "test_main.h"

#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Builds the looks in a fixed order: light English, light Bangla, dark English, dark Bangla. A
// test that loops over them repeats its checks for both colour sets and both languages at one
// size.
QList<ShotSetup> looks(int width, int height)
{
    QList<ShotSetup> all;
    for (bool dark : { false, true })
        for (Language language : { Language::En, Language::Bn })
            all.append({ .width = width, .height = height, .dark = dark, .language = language });
    return all;
}

// A failed QVERIFY returns from this helper only. The failure is still recorded, but the calling
// test carries on with its next line.
void save(QWidget *widget, const QString &name, const ShotSetup &setup)
{
    QVERIFY(!saveShot(shoot(widget, setup), shotName(name, setup)).isEmpty());
}

// A window with the demo request open in it.
struct DemoDesk {
    // Declared before the window so that it is destroyed after it: the form living in the window
    // was given this desk's container.
    PlatformDesk desk;
    QWidget window;
    // Turns true only when the awaited demo request has finished, so it tells a form that really
    // closed from one still waiting.
    bool closed = false;

    explicit DemoDesk(const ShotSetup &setup) { showWithContext(&window, setup); }

    // Starts the request without waiting for it, lets the event loop settle so the form gets
    // built, then looks the form up. The result is null if no form appeared.
    DemoForm *open()
    {
        run();
        settle();
        return form();
    }
    // Runs at once up to the co_await and stays suspended there while the form is open. It writes
    // to this object when it resumes, so a test that leaves the form open closes it and settles
    // before the desk goes out of scope.
    QCoro::Task<> run()
    {
        co_await showDemoRequest(desk.container, &window);
        closed = true;
    }
    DemoForm *form() const { return window.findChild<DemoForm *>(u"demo-form"_s); }
    // Needs an open form and the object name of one of its line edits, because neither lookup is
    // checked for null.
    void type(const QString &key, const QString &text) const
    {
        form()->findChild<QLineEdit *>(key)->setText(text);
    }
    // Settles after the tap so that the launch and the closing have run before the test looks at
    // opened() or closed.
    void send()
    {
        form()->findChild<WhatsAppButton *>(u"demo-send"_s)->tap();
        settle();
    }
    QList<QUrl> opened() const { return desk.platform.urlLauncher->opened; }
};

QColor pixel(const QImage &image, int x, int y) { return image.pixelColor(x, y); }

} // namespace

class BrandPanelViewsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sendingOpensTheSupportChatWithTheSixLinesAndCloses()
    {
        DemoDesk demo({ .width = 1280, .height = 800 });
        DemoForm *form = demo.open();
        QVERIFY(form);
        demo.type(u"demo-name"_s, u" Asha Roy"_s);
        demo.type(u"demo-mobile"_s, u"98765 43210"_s);
        // Index 3 is the choice that must come out as "50+" in the message.
        form->findChild<Dropdown *>(u"demo-rooms"_s)->setCurrentIndex(3);
        demo.send();
        QCOMPARE(demo.opened().size(), 1);
        // Compared fully encoded, so the escapes themselves are checked: spaces become +, line
        // breaks %0A, and the plus of "50+" becomes %2B, since a bare + would read as a space. The
        // space typed before the name is gone, the one inside the mobile number stays, and the
        // empty hotel and town keep their labelled lines.
        QCOMPARE(demo.opened().first().toString(QUrl::FullyEncoded),
            u"https://wa.me/91"_s + AppConfig::supportWhatsApp()
                + u"?text=Hi+Tollora%2C+I+want+a+free+demo.%0AYour+name%3A+Asha+Roy%0AHotel+name%3A+%0ATown%3A+"
                  u"%0AMobile+number%3A+98765+43210%0ARooms%3A+50%2B"_s);
        QVERIFY(demo.closed);
    }

    void theFormClosesEvenWhenWhatsAppDoesNotOpen()
    {
        DemoDesk demo({ .width = 1280, .height = 800 });
        // Makes the fake launcher refuse. It still notes the address, which is how the test below
        // can count one attempt.
        demo.desk.platform.urlLauncher->opens = false;
        demo.open();
        demo.type(u"demo-name"_s, u"Asha"_s);
        demo.type(u"demo-mobile"_s, u"9876543210"_s);
        demo.send();
        QCOMPARE(demo.opened().size(), 1);
        QVERIFY(demo.closed);
    }

    // Each row leaves at least one of the two required answers missing. The row of spaces has a
    // good mobile number, so it fails only if a blank name is taken for a real one.
    void aMissingNameOrMobileKeepsTheFormOpenWithItsLine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mobile");
        QTest::newRow("nothing") << u""_s << u""_s;
        QTest::newRow("name of spaces") << u"   "_s << u"9876543210"_s;
        QTest::newRow("no mobile") << u"Asha"_s << u""_s;
    }
    void aMissingNameOrMobileKeepsTheFormOpenWithItsLine()
    {
        QFETCH(QString, name);
        QFETCH(QString, mobile);
        DemoDesk demo({ .width = 1280, .height = 800 });
        DemoForm *form = demo.open();
        // The warning must be absent before the first send, otherwise the check after it would
        // prove nothing.
        QVERIFY(!form->showsMissing());
        demo.type(u"demo-name"_s, name);
        demo.type(u"demo-mobile"_s, mobile);
        demo.send();
        QVERIFY(demo.opened().isEmpty());
        QVERIFY(!demo.closed);
        QVERIFY(form->showsMissing());
        // What was typed stays.
        QCOMPARE(form->answers().name, name);
        // The request is still waiting here because the send was turned down. Closing the form
        // lets the coroutine finish while the desk it writes to still exists.
        Overlay::close(form);
        settle();
    }

    void aSheetOnPhonesAndAWindowOfAtMost500Elsewhere_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("sheet");
        QTest::newRow("phone") << 390 << true;
        QTest::newRow("desktop") << 1280 << false;
    }
    void aSheetOnPhonesAndAWindowOfAtMost500Elsewhere()
    {
        QFETCH(int, width);
        QFETCH(bool, sheet);
        for (const ShotSetup &setup : looks(width, 820)) {
            DemoDesk demo(setup);
            DemoForm *form = demo.open();
            OverlayHost *host = OverlayHost::find(&demo.window);
            // The form was opened last, so its entry is the last one the host holds.
            QCOMPARE(host->openEntries().last()->placement(), sheet ? OverlayPlacement::Sheet : OverlayPlacement::Window);
            if (!sheet)
                QVERIFY(form->width() <= 500);
            // The window is already on screen with its setup applied, so it is pictured as it
            // stands rather than set up again.
            QVERIFY(!saveShot(picture(&demo.window), shotName(u"demo-form"_s, setup)).isEmpty());
            demo.send(); // nothing typed: the warning line
            QVERIFY(!saveShot(picture(&demo.window), shotName(u"demo-form-missing"_s, setup)).isEmpty());
            Overlay::close(form);
            settle();
        }
    }

    void thePaneShowsTheRingedMarkAboveTheText()
    {
        PlatformDesk desk;
        for (const ShotSetup &setup : looks(720, 900)) {
            BrandPanel panel(desk.container);
            save(&panel, u"brand-panel"_s, setup);
            // Checked before the lines that follow use it, since the pane can have no mark at some
            // sizes, as otherPaneSizes shows.
            QVERIFY(panel.mark());
            QVERIFY(panel.mark()->showsNotes());
            QVERIFY(panel.showsBenefits());
            for (int i = 0; i < 6; ++i) {
                auto *note = panel.mark()->findChild<GlassChip *>(u"note-"_s + QString::number(i));
                QVERIFY(note);
                QVERIFY(!note->text().isEmpty());
            }
        }
    }

    // The rows sit on both sides of a height limit. At 600 the benefits fit and the mark gives way
    // to them; one pixel lower the benefits go and the mark comes back; at 430 neither is shown.
    void otherPaneSizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("benefits");
        QTest::addColumn<bool>("mark");
        QTest::newRow("640 × 800") << QSize(640, 800) << true << true;
        QTest::newRow("960 × 1000") << QSize(960, 1000) << true << true;
        QTest::newRow("600 high: benefits") << QSize(640, 600) << true << false;
        QTest::newRow("599 high: none") << QSize(640, 599) << false << true;
        QTest::newRow("low: no mark") << QSize(640, 430) << false << false;
    }
    void otherPaneSizes()
    {
        QFETCH(QSize, size);
        QFETCH(bool, benefits);
        QFETCH(bool, mark);
        PlatformDesk desk;
        BrandPanel panel(desk.container);
        const ShotSetup setup { .width = size.width(), .height = size.height() };
        // The heights differ from row to row, so the height alone keeps the picture names apart.
        save(&panel, u"brand-panel-"_s + QString::number(size.height()), setup);
        QCOMPARE(panel.showsBenefits(), benefits);
        QCOMPARE(panel.mark() != nullptr, mark);
    }

    // The pane takes its share of a sign-in window of each width.
    void notesShowEveryWordWholeAndKeepClearOfEachOther_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("language");
        // Five window sizes in two languages make ten rows. The language travels as an int and is
        // cast back in the test.
        for (const auto &[window, height] : { std::pair { 900, 720 }, { 960, 720 }, { 1100, 800 }, { 1280, 720 }, { 1280, 900 } })
            for (Language language : { Language::En, Language::Bn })
                QTest::addRow("%d × %d %s", window, height, language == Language::En ? "en" : "bn")
                    << window << height << int(language);
    }
    void notesShowEveryWordWholeAndKeepClearOfEachOther()
    {
        QFETCH(int, window);
        QFETCH(int, height);
        QFETCH(int, language);
        PlatformDesk desk;
        BrandPanel panel(desk.container);
        // Multiplies before dividing so that whole-number shares don't round down to nothing. If
        // the shares were 5 and 6, a window of 1100 would give a pane of 500.
        const int share = window * SignInScreen::brandShare / (SignInScreen::brandShare + SignInScreen::formShare);
        const ShotSetup setup { .width = share, .height = height, .language = Language(language) };
        save(&panel, u"brand-panel-window-"_s + QString::number(window) + u"x"_s + QString::number(height), setup);
        QVERIFY(panel.mark() && panel.mark()->showsNotes());
        // Asked for with the same flag as chrome() below, so the text measure and the space around
        // it belong to the same kind of chip.
        const TextLook look = GlassChip::textLook(false);
        QList<QRect> boxes;
        for (int i = 0; i < 6; ++i) {
            auto *note = panel.mark()->findChild<GlassChip *>(u"note-"_s + QString::number(i));
            QVERIFY(note);
            // Text can wrap at spaces, so the longest single word sets the least width a note
            // needs. A note narrower than that word plus its chrome would have to cut or break it.
            qreal widest = 0;
            for (const QString &word : note->text().split(u' '))
                widest = std::max(widest, look.width(word));
            QVERIFY2(note->width() >= GlassChip::chrome(false) + widest, qPrintable(note->text()));
            // Notes are nested inside the mark, so their corners are mapped to the pane. That
            // gives the bounds check and the overlap check one shared set of coordinates.
            const QRect box(note->mapTo(&panel, QPoint()), note->size());
            QVERIFY2(panel.rect().contains(box), qPrintable(note->text()));
            for (const QRect &other : std::as_const(boxes))
                QVERIFY2(!box.intersects(other), qPrintable(note->text()));
            // Added only after its own checks, so a note is never compared with itself. Comparing
            // each with the earlier ones covers all 15 pairs of the six.
            boxes << box;
        }
    }

    void theGoogleMarkHasItsFourColours()
    {
        for (int size : { 22, 96 }) {
            GoogleG mark(size);
            const ShotSetup setup { .width = size, .height = size };
            const QImage image = shoot(&mark, setup);
            QVERIFY(!saveShot(image, shotName(u"google-g"_s, setup)).isEmpty());
            // Points are given on a 48-unit square and scaled to the mark's size. The red point
            // (24, 4) becomes pixel (11, 1) at size 22 and (48, 8) at 96.
            const auto at = [&](qreal x, qreal y) { return pixel(image, int(x * size / 48), int(y * size / 48)); };
            // Exact matches, so the points have to land inside the solid strokes: red at the top,
            // blue at the right, yellow at the left and green at the bottom. A point on a softened
            // edge would give a mixed colour.
            QCOMPARE(at(24, 4), QColor::fromRgba(0xFFEA4335));
            QCOMPARE(at(38, 24.5), QColor::fromRgba(0xFF4285F4));
            QCOMPARE(at(4, 24), QColor::fromRgba(0xFFFBBC05));
            QCOMPARE(at(24, 44), QColor::fromRgba(0xFF34A853));
        }
    }

    void phonePieces()
    {
        PlatformDesk desk;
        for (const ShotSetup &setup : looks(358, 0)) {
            PhoneHeadline headline;
            ShotSetup own = setup;
            // The 0 passed to looks() only fills its argument. Clearing the height leaves it open,
            // so the piece is not forced into a fixed one.
            own.height.reset();
            save(&headline, u"phone-headline"_s, own);
            DemoLink link(desk.container);
            save(&link, u"demo-link"_s, own);
            QCOMPARE(link.accessibleRole(), QAccessible::Link);
        }
    }

    void theDemoLinkOpensTheForm()
    {
        PlatformDesk desk;
        QWidget window;
        showWithContext(&window, { .width = 390, .height = 800 });
        auto *link = new DemoLink(desk.container, &window);
        // A child added to a window that is already visible stays hidden until it is shown.
        link->show();
        settle();
        link->tap();
        settle();
        // Searched for from the window, because the form opens as an overlay there and not inside
        // the link.
        DemoForm *form = window.findChild<DemoForm *>(u"demo-form"_s);
        QVERIFY(form);
        Overlay::close(form);
        settle();
    }
};

// The moc include after this is needed because the Q_OBJECT class is defined in a .cpp file, and
// its slots could not be found or linked without it.
TOLLORA_TEST_MAIN(BrandPanelViewsTest)
#include "tst_brand_panel_views.moc"
