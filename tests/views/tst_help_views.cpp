#include "core/config/app_config.h"
#include "core/format/l10n_x.h"
#include "core/help/help_alert_dialog.h"
#include "core/help/help_menu.h"
#include "core/help/help_menu_button.h"
#include "core/help/help_simple_dialog.h"
#include "core/help/how_link.h"
#include "core/help/show_help_dialog.h"
#include "core/help/window_help.h"
#include "core/overlay/overlay.h"
#include "core/overlay/overlay_host.h"
#include "core/theme/icon.h"
#include "core/whatsapp/tollora_whatsapp.h"
#include "core/widgets/band/page_header.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/top_icon_button.h"
#include "core/widgets/desk/desk_frame.h"
#include "core/widgets/desk/show_desk_panel.h"
#include "core/widgets/form/panel_frame.h"
#include "core/widgets/form/show_setup_panel.h"
#include "core/widgets/form/small_controls.h"
#include "fake_clock.h"
#include "platform_desk.h"
#include "shoot.h"
#include "test_main.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

Language languageOf(bool bengali) { return bengali ? Language::Bn : Language::En; }

// The devices glyph of the ask dialog, 30 in `link`.
class GlyphView final : public QWidget {
public:
    explicit GlyphView(const QString &name)
        : name(name)
    {
        setFixedSize(30, 30);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        Icon::paint(painter, QRectF(rect()), name, Ctx::of(this).colors.link, 30);
    }

private:
    QString name;
};

// A page header's corner: the help button at the right end of a band.
struct Page {
    QWidget window;
    HelpMenuButton *help = nullptr;

    Page(ProviderContainer &container, const QString &slug, const ShotSetup &setup)
    {
        auto *row = new QHBoxLayout(&window);
        row->setContentsMargins(16, 12, 16, 12);
        row->addStretch(1);
        help = new HelpMenuButton(container, slug, tr2(ctxFor(setup), u"Bookings"_s, u"বুকিং"_s), false);
        row->addWidget(help, 0, Qt::AlignTop);
        showWithContext(&window, setup);
    }

    static Ctx ctxFor(const ShotSetup &setup) { return Ctx { .language = setup.language }; }

    PaintedControl *entry(const QString &key) const { return window.findChild<PaintedControl *>(key); }
    void openMenu()
    {
        help->button()->tap();
        settle();
    }
};

QString pathOpened(const PlatformDesk &desk)
{
    return desk.platform.urlLauncher->opened.isEmpty() ? QString() : desk.platform.urlLauncher->opened.last().path();
}

struct DialogRun {
    std::optional<QVariant> value;
    bool closed = false;
};

QCoro::Task<> runDialog(QWidget *window, std::unique_ptr<HelpDialog> dialog, DialogRun *run)
{
    run->value = co_await showHelpDialog(window, std::move(dialog));
    run->closed = true;
}

// Opens `dialog`; Esc closes it without a value.
void escDismisses(QWidget &window, std::unique_ptr<HelpDialog> dialog)
{
    DialogRun run;
    runDialog(&window, std::move(dialog), &run);
    settle();
    QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
    settle();
    QVERIFY(run.closed);
    QVERIFY(!run.value);
}

// A button that closes its dialog with `value`.
SmallButton *closingButton(const QString &label, const QVariant &value)
{
    auto *holder = new QPointer<SmallButton>;
    auto *button = new SmallButton(label, [holder, value] {
        if (*holder)
            Overlay::close(*holder, value);
    });
    button->setObjectName(u"close-with-"_s + value.toString());
    *holder = button;
    QObject::connect(button, &QObject::destroyed, [holder] { delete holder; });
    return button;
}

TextBlock *dialogTitle(const QString &text, Qt::Alignment align = Qt::AlignLeft)
{
    return new TextBlock(text, HelpDialog::titleLook, &TolloraColors::ink, align);
}

std::unique_ptr<HelpDialog> askDialog(ProviderContainer &container, const Ctx &ctx)
{
    auto *icon = new GlyphView(u"devices"_s);
    return std::make_unique<HelpAlertDialog>(container,
        HelpAlertParts { .slug = u"sign-in"_s,
            .icon = icon,
            .title = dialogTitle(
                tr2(ctx, u"This Gmail is open on another device"_s, u"এই Gmail অন্য একটা ডিভাইসে খোলা"_s), Qt::AlignHCenter),
            .content = new TextBlock(tr2(ctx,
                                         u"Rina's phone, last used 5 min ago. One Gmail works on one device at a time: "
                                         u"signing in here signs it out there."_s,
                                         u"Rina's phone, শেষ ব্যবহার ৫ মিনিট আগে। একটা Gmail একসাথে একটা ডিভাইসেই চলে: "
                                         u"এখানে ঢুকলে ওখান থেকে বেরিয়ে যাবে।"_s),
                HelpDialog::contentLook, &TolloraColors::muted, Qt::AlignHCenter),
            .actions = { closingButton(tr2(ctx, u"Cancel"_s, u"থাক"_s), false),
                closingButton(tr2(ctx, u"Sign in here"_s, u"এখানে ঢুকুন"_s), true) } });
}

std::unique_ptr<HelpDialog> printerDialog(ProviderContainer &container, const Ctx &ctx)
{
    return std::make_unique<HelpSimpleDialog>(container, u"print-or-send-the-bill"_s,
        dialogTitle(tr2(ctx, u"Choose the printer"_s, u"প্রিন্টার বাছুন"_s)),
        QList<QWidget *> { closingButton(u"Front desk roll (80 mm)"_s, 1), closingButton(u"Office A4"_s, 2) });
}

QString expectedWhatsApp(bool bengali)
{
    return bengali ? u"নমস্কার Tollora, বুকিং নিয়ে সাহায্য দরকার।"_s : u"Hi Tollora, I need help on Bookings."_s;
}

void shotRows()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("bengali");
    for (int width : { 390, 1280 })
        for (bool dark : { false, true })
            for (bool bengali : { false, true })
                QTest::newRow(
                    qPrintable(u"%1 %2 %3"_s.arg(width).arg(dark ? u"dark"_s : u"light"_s, bengali ? u"bn"_s : u"en"_s)))
                    << width << dark << bengali;
}

} // namespace

class HelpViewsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theMenuEntriesOpenTheirGuidesInTheLanguage_data()
    {
        QTest::addColumn<bool>("bengali");
        QTest::addColumn<QString>("slug");
        QTest::addColumn<QString>("firstText");
        QTest::addColumn<QString>("firstPath");
        QTest::addColumn<QString>("allPath");
        QTest::newRow("en") << false << u"day-book"_s << u"This page’s guide: Read the Day Book"_s
                            << u"/help/day-book.html"_s << u"/help/"_s;
        QTest::newRow("bn") << true << u"day-book"_s << u"এই পাতার গাইড: ডে বুক দেখা"_s << u"/bn/help/day-book.html"_s
                            << u"/bn/help/"_s;
        QTest::newRow("no slug") << false << QString() << u"This page’s guide: All guides"_s << u"/help/"_s
                                 << u"/help/"_s;
    }
    void theMenuEntriesOpenTheirGuidesInTheLanguage()
    {
        QFETCH(bool, bengali);
        QFETCH(QString, slug);
        QFETCH(QString, firstText);
        QFETCH(QString, firstPath);
        QFETCH(QString, allPath);
        FakeClock clock;
        PlatformDesk desk;
        Page page(desk.container, slug, { .width = 800, .height = 500, .language = languageOf(bengali) });
        QCOMPARE(page.help->button()->objectName(), u"help-"_s + slug);
        QCOMPARE(page.help->button()->accessibleName(), bengali ? u"সাহায্য"_s : u"Help"_s);
        page.openMenu();
        QVERIFY(page.help->openMenu());
        PaintedControl *first = page.entry(u"help-this-"_s + slug);
        QVERIFY(first);
        QCOMPARE(first->accessibleName(), firstText);
        QCOMPARE(first->accessibleRole(), QAccessible::MenuItem);
        QCOMPARE(page.entry(u"help-all"_s)->accessibleName(), bengali ? u"সব গাইড"_s : u"All guides"_s);
        QCOMPARE(page.entry(u"help-wa"_s)->accessibleName(), bengali ? u"হোয়াটসঅ্যাপে সাহায্য"_s : u"Help on WhatsApp"_s);

        first->tap();
        settle();
        QVERIFY(!page.help->openMenu());
        QCOMPARE(pathOpened(desk), firstPath);
        QCOMPARE(desk.platform.urlLauncher->opened.last().host(), AppConfig::apiUrl().host());

        page.openMenu();
        page.entry(u"help-all"_s)->tap();
        settle();
        QCOMPARE(pathOpened(desk), allPath);
        QCOMPARE(desk.platform.urlLauncher->opened.size(), 2);
    }

    void aPageHeaderOnTheBandCarriesTheHelpMenu()
    {
        FakeClock clock;
        PlatformDesk desk;
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *header = new PageHeader(
            { .title = u"Bookings"_s, .help = u"take-a-booking"_s, .helpButton = headerHelp(desk.container) });
        layout->addWidget(header);
        showWithContext(&window, { .width = 800, .height = 300 });
        auto *help = header->findChild<HelpMenuButton *>();
        QVERIFY(help);
        help->button()->tap();
        settle();
        QVERIFY(help->openMenu());
        QVERIFY(window.findChild<PaintedControl *>(u"help-this-take-a-booking"_s));
    }

    void theWhatsAppEntryAsksSupportAboutThePage_data()
    {
        QTest::addColumn<bool>("bengali");
        QTest::newRow("en") << false;
        QTest::newRow("bn") << true;
    }
    void theWhatsAppEntryAsksSupportAboutThePage()
    {
        QFETCH(bool, bengali);
        FakeClock clock;
        PlatformDesk desk;
        Page page(desk.container, u"take-a-booking"_s, { .width = 800, .height = 500, .language = languageOf(bengali) });
        page.openMenu();
        page.entry(u"help-wa"_s)->tap();
        settle();
        QCOMPARE(desk.platform.urlLauncher->opened, QList<QUrl> { TolloraWhatsApp::link(expectedWhatsApp(bengali)) });
    }

    void aSecondTapEscOrAClickOutsideClosesTheMenu()
    {
        FakeClock clock;
        PlatformDesk desk;
        Page page(desk.container, u"day-book"_s, { .width = 800, .height = 500 });
        page.openMenu();
        HelpMenu *menu = page.help->openMenu();
        QVERIFY(menu);
        // Under the button, inside the window.
        const QRect button(page.help->button()->mapTo(&page.window, QPoint()), page.help->button()->size());
        QVERIFY(menu->geometry().top() > button.bottom());
        QVERIFY(page.window.rect().contains(menu->geometry()));
        QTest::mouseClick(page.help->button(), Qt::LeftButton);
        settle();
        QVERIFY(!page.help->openMenu());

        page.openMenu();
        QTest::keyClick(page.window.focusWidget(), Qt::Key_Escape);
        settle();
        QVERIFY(!page.help->openMenu());
        QCOMPARE(page.window.focusWidget(), page.help->button());

        page.openMenu();
        QTest::mouseClick(&page.window, Qt::LeftButton, {}, QPoint(20, 400));
        settle();
        QVERIFY(!page.help->openMenu());
        QVERIFY(desk.platform.urlLauncher->opened.isEmpty());
    }

    void aMouseClickOnAnEntryRunsIt()
    {
        FakeClock clock;
        PlatformDesk desk;
        Page page(desk.container, u"day-book"_s, { .width = 800, .height = 500 });
        page.openMenu();
        PaintedControl *all = page.entry(u"help-all"_s);
        QVERIFY(all);
        // Through the window, as the pointer's press arrives: the window hears it first.
        QTest::mouseClick(page.window.windowHandle(), Qt::LeftButton, {}, all->mapTo(&page.window, all->rect().center()));
        settle();
        QVERIFY(!page.help->openMenu());
        QCOMPARE(pathOpened(desk), u"/help/"_s);
    }

    void upAndDownMoveBetweenTheEntries()
    {
        FakeClock clock;
        PlatformDesk desk;
        Page page(desk.container, u"day-book"_s, { .width = 800, .height = 500 });
        page.openMenu();
        QTest::keyClick(page.window.focusWidget(), Qt::Key_Down);
        QCOMPARE(page.window.focusWidget(), page.entry(u"help-this-day-book"_s));
        QTest::keyClick(page.window.focusWidget(), Qt::Key_Up);
        QCOMPARE(page.window.focusWidget(), page.entry(u"help-wa"_s));
        QTest::keyClick(page.window.focusWidget(), Qt::Key_Return);
        settle();
        QVERIFY(!page.help->openMenu());
        QCOMPARE(desk.platform.urlLauncher->opened.size(), 1);
    }

    void anAlertDialogClosesWithItsActionsAndEsc()
    {
        FakeClock clock;
        PlatformDesk desk;
        QWidget window;
        showWithContext(&window, { .width = 1000, .height = 700 });
        const Ctx &ctx = Ctx::of(&window);

        DialogRun yes;
        runDialog(&window, askDialog(desk.container, ctx), &yes);
        settle();
        auto *dialog = window.findChild<HelpAlertDialog *>();
        QVERIFY(dialog);
        QCOMPARE(dialog->accessibleName(), u"This Gmail is open on another device"_s);
        dialog->findChild<SmallButton *>(u"close-with-true"_s)->tap();
        settle();
        QVERIFY(yes.closed);
        QCOMPARE(yes.value, QVariant(true));

        DialogRun cancel;
        runDialog(&window, askDialog(desk.container, ctx), &cancel);
        settle();
        window.findChild<HelpAlertDialog *>()->findChild<SmallButton *>(u"close-with-false"_s)->tap();
        settle();
        QCOMPARE(cancel.value, QVariant(false));

        escDismisses(window, askDialog(desk.container, ctx));
    }

    void theDialogsHelpIconOpensItsGuide_data()
    {
        QTest::addColumn<bool>("bengali");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("path");
        QTest::newRow("en") << false << u"How to: Sign in with Gmail"_s << u"/help/sign-in.html"_s;
        QTest::newRow("bn") << true << u"কীভাবে: Gmail দিয়ে সাইন-ইন"_s << u"/bn/help/sign-in.html"_s;
    }
    void theDialogsHelpIconOpensItsGuide()
    {
        QFETCH(bool, bengali);
        QFETCH(QString, tip);
        QFETCH(QString, path);
        FakeClock clock;
        PlatformDesk desk;
        QWidget window;
        showWithContext(&window, { .width = 1000, .height = 700, .language = languageOf(bengali) });
        DialogRun run;
        runDialog(&window, askDialog(desk.container, Ctx::of(&window)), &run);
        settle();
        auto *icon = window.findChild<PaintedControl *>(u"how-sign-in"_s);
        QVERIFY(icon);
        QCOMPARE(icon->toolTip(), tip);
        QCOMPARE(icon->accessibleName(), tip);
        QCOMPARE(icon->accessibleRole(), QAccessible::Button);
        icon->tap();
        settle();
        QCOMPARE(pathOpened(desk), path);
        // The guide opens beside the dialog; the dialog stays.
        QVERIFY(!run.closed);
        Overlay::close(icon);
        settle();
        QVERIFY(run.closed);
    }

    void aSimpleDialogClosesWithAChoiceOrEsc()
    {
        FakeClock clock;
        PlatformDesk desk;
        QWidget window;
        showWithContext(&window, { .width = 390, .height = 700 });
        DialogRun chosen;
        runDialog(&window, printerDialog(desk.container, Ctx::of(&window)), &chosen);
        settle();
        auto *dialog = window.findChild<HelpSimpleDialog *>();
        QVERIFY(dialog);
        QVERIFY(dialog->findChild<PaintedControl *>(u"how-print-or-send-the-bill"_s));
        // A centred card on a phone too, not a sheet.
        const QRect card(dialog->mapTo(&window, QPoint()), dialog->size());
        QVERIFY(card.bottom() < window.height() - 100);
        dialog->findChild<SmallButton *>(u"close-with-2"_s)->tap();
        settle();
        QCOMPARE(chosen.value, QVariant(2));

        escDismisses(window, printerDialog(desk.container, Ctx::of(&window)));
    }

    void aLongSimpleDialogScrollsItsChoicesUnderTheTitle()
    {
        FakeClock clock;
        PlatformDesk desk;
        QWidget window;
        showWithContext(&window, { .width = 1000, .height = 600 });
        QList<QWidget *> printers;
        for (int i = 1; i <= 30; ++i)
            printers << closingButton(u"Printer %1"_s.arg(i), i);
        DialogRun chosen;
        runDialog(&window,
            std::make_unique<HelpSimpleDialog>(desk.container, u"print-or-send-the-bill"_s,
                dialogTitle(u"Choose the printer"_s), printers),
            &chosen);
        settle();
        auto *dialog = window.findChild<HelpSimpleDialog *>();
        QVERIFY(dialog);
        QVERIFY(QRect(QPoint(), window.size()).contains(QRect(dialog->mapTo(&window, QPoint()), dialog->size())));
        auto *scroll = dialog->findChild<QScrollArea *>();
        QVERIFY(scroll);
        QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
        QVERIFY(dialog->findChild<PaintedControl *>(u"how-print-or-send-the-bill"_s)->isVisible());
        Overlay::close(dialog);
        settle();
    }

    void aHowLinkOpensItsGuide()
    {
        FakeClock clock;
        PlatformDesk desk;
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        auto *link = new HowLink(desk.container, u"check-in"_s, u"How check-in works"_s);
        column->addWidget(link, 0, Qt::AlignLeft);
        showWithContext(&window, { .width = 600, .height = 100, .language = Language::Bn });
        QCOMPARE(link->objectName(), u"how-check-in"_s);
        QCOMPARE(link->accessibleRole(), QAccessible::Link);
        QCOMPARE(link->accessibleName(), u"How check-in works"_s);
        QTest::mouseClick(link, Qt::LeftButton);
        settle();
        QCOMPARE(pathOpened(desk), u"/bn/help/check-in.html"_s);
    }

    void aWindowHelpNamesItsGuideUnlessGivenItsOwnText_data()
    {
        QTest::addColumn<bool>("bengali");
        QTest::addColumn<QString>("slug");
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("shown");
        QTest::newRow("en") << false << u"walk-in"_s << QString() << u"How to: A walk-in guest"_s;
        QTest::newRow("bn") << true << u"walk-in"_s << QString() << u"কীভাবে: হঠাৎ আসা অতিথি (ওয়াক-ইন)"_s;
        QTest::newRow("unknown slug") << false << u"no-such-guide"_s << QString() << u"How to: "_s;
        QTest::newRow("own text") << false << u"walk-in"_s << u"Walk-ins, step by step"_s
                                  << u"Walk-ins, step by step"_s;
    }
    void aWindowHelpNamesItsGuideUnlessGivenItsOwnText()
    {
        QFETCH(bool, bengali);
        QFETCH(QString, slug);
        QFETCH(QString, own);
        QFETCH(QString, shown);
        PlatformDesk desk;
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        auto *help = new WindowHelp(desk.container, slug, own);
        column->addWidget(help);
        showWithContext(&window, { .width = 600, .height = 100, .language = languageOf(bengali) });
        QCOMPARE(help->objectName(), u"how-"_s + slug);
        QCOMPARE(help->text(), shown);
        QCOMPARE(help->accessibleName(), shown);
    }

    // Panels are built, and measured, before they join their window.
    void aHelpLineMeasuredBeforeItIsPlacedTakesThePlacedWidth()
    {
        PlatformDesk desk;
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        auto *box = new QWidget;
        auto *row = new QHBoxLayout(box);
        auto *help = new WindowHelp(desk.container, u"walk-in"_s);
        row->addWidget(help, 0, Qt::AlignLeft);
        row->addStretch();
        const int english = box->sizeHint().width();
        showWithContext(&window, { .width = 700, .height = 100, .language = Language::Bn });
        column->addWidget(box);
        settle();
        QCOMPARE(help->text(), u"কীভাবে: হঠাৎ আসা অতিথি (ওয়াক-ইন)"_s);
        QCOMPARE(help->width(), help->sizeHint().width());
        QVERIFY(help->width() != english);
    }

    void panelHeadersShowTheHelpLineBesideTheTitleOrUnderItOnASheet_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("desk");
        QTest::newRow("form window") << 1000 << false;
        QTest::newRow("form sheet") << 390 << false;
        QTest::newRow("desk window") << 1000 << true;
        QTest::newRow("desk sheet") << 390 << true;
    }
    void panelHeadersShowTheHelpLineBesideTheTitleOrUnderItOnASheet()
    {
        QFETCH(int, width);
        QFETCH(bool, desk);
        FakeClock clock;
        PlatformDesk platform;
        QWidget window;
        showWithContext(&window, { .width = width, .height = 800 });
        QPointer<QWidget> frame;
        openPanel(&window, platform.container, desk, frame);
        settle();
        QVERIFY(frame);
        auto *help = frame->findChild<WindowHelp *>();
        QVERIFY(help);
        QCOMPARE(help->objectName(), desk ? u"how-check-in"_s : u"how-rooms-and-prices"_s);
        QCOMPARE(help->text(), desk ? u"Check-in, step by step"_s : u"How to: Add rooms and prices"_s);
        auto *title = frame->findChild<QWidget *>(u"panel-title"_s);
        QVERIFY(title);
        const QRect titleBox(title->mapTo(frame, QPoint()), title->size());
        const QRect helpBox(help->mapTo(frame, QPoint()), help->size());
        if (width < 600) {
            QVERIFY(helpBox.top() >= titleBox.bottom());
            QCOMPARE(helpBox.left(), titleBox.left());
        } else {
            QVERIFY(helpBox.left() >= titleBox.left() + 100);
            QVERIFY(helpBox.top() < titleBox.bottom());
        }
        help->tap();
        settle();
        QCOMPARE(pathOpened(platform), desk ? u"/help/check-in.html"_s : u"/help/rooms-and-prices.html"_s);
        Overlay::close(frame);
        settle();
    }

    void aFrameWithoutAContainerShowsNoHelpLine()
    {
        FakeClock clock;
        QWidget window;
        showWithContext(&window, { .width = 1000, .height = 800 });
        QPointer<QWidget> frame;
        showSetupPanel(&window, [&](QWidget *, bool sheet) {
            auto made = std::make_unique<PanelFrame>(
                PanelFrameOptions { .help = u"staff"_s, .sheet = sheet, .title = u"Add staff"_s, .body = new QWidget });
            frame = made.get();
            return made;
        });
        settle();
        QVERIFY(frame);
        QVERIFY(!frame->findChild<WindowHelp *>());
        Overlay::close(frame);
        settle();
    }

    void shots_data() { shotRows(); }
    void shots()
    {
        QFETCH(int, width);
        QFETCH(bool, dark);
        QFETCH(bool, bengali);
        FakeClock clock;
        PlatformDesk desk;
        const ShotSetup setup { .width = width, .height = 560, .dark = dark, .language = languageOf(bengali) };

        Page page(desk.container, u"staff"_s, setup);
        auto *column = new QVBoxLayout;
        column->addWidget(new HowLink(desk.container, u"check-in"_s,
                              tr2(Ctx::of(&page.window), u"Check in a guest"_s, u"অতিথির চেক-ইন"_s)),
            0, Qt::AlignLeft);
        column->addWidget(new WindowHelp(desk.container, u"guest-ids"_s), 0, Qt::AlignLeft);
        column->addStretch(1);
        static_cast<QHBoxLayout *>(page.window.layout())->insertLayout(0, column, 10);
        settle();
        page.openMenu();
        QVERIFY(!saveShot(picture(&page.window), shotName(u"help-menu"_s, setup)).isEmpty());
        page.help->openMenu()->dismiss();
        settle();

        DialogRun ask;
        runDialog(&page.window, askDialog(desk.container, Ctx::of(&page.window)), &ask);
        settle();
        QVERIFY(!saveShot(picture(&page.window), shotName(u"help-alert"_s, setup)).isEmpty());
        Overlay::close(page.window.findChild<HelpAlertDialog *>());
        settle();

        DialogRun printer;
        runDialog(&page.window, printerDialog(desk.container, Ctx::of(&page.window)), &printer);
        settle();
        QVERIFY(!saveShot(picture(&page.window), shotName(u"help-simple"_s, setup)).isEmpty());
        Overlay::close(page.window.findChild<HelpSimpleDialog *>());
        settle();

        for (bool deskPanel : { false, true }) {
            QPointer<QWidget> frame;
            openPanel(&page.window, desk.container, deskPanel, frame);
            settle();
            QVERIFY(!saveShot(picture(&page.window), shotName(deskPanel ? u"help-desk-header"_s : u"help-form-header"_s, setup))
                         .isEmpty());
            Overlay::close(frame);
            settle();
        }
    }

private:
    static void openPanel(QWidget *window, ProviderContainer &container, bool desk, QPointer<QWidget> &frame)
    {
        if (desk) {
            showDeskPanel(
                window,
                [&](QWidget *context, bool sheet) -> std::unique_ptr<QWidget> {
                    const Ctx &ctx = Ctx::of(context);
                    auto made = std::make_unique<DeskFrame>(DeskFrameOptions { .sheet = sheet,
                        .title = tr2(ctx, u"Check in room 204"_s, u"রুম ২০৪ চেক-ইন"_s),
                        .subtitle = u"Rahul Sen · 2 guests"_s,
                        .help = u"check-in"_s,
                        .helpText = tr2(ctx, u"Check-in, step by step"_s, u"চেক-ইন, ধাপে ধাপে"_s),
                        .container = &container,
                        .step = 1,
                        .body = new QWidget });
                    frame = made.get();
                    return made;
                },
                760);
            return;
        }
        showSetupPanel(window, [&](QWidget *context, bool sheet) {
            const Ctx &ctx = Ctx::of(context);
            auto made = std::make_unique<PanelFrame>(PanelFrameOptions { .help = u"rooms-and-prices"_s,
                .container = &container,
                .sheet = sheet,
                .title = tr2(ctx, u"New room type"_s, u"নতুন রুমের ধরন"_s),
                .subtitle = tr2(ctx, u"Name it and set its rent"_s, u"নাম দিন ও ভাড়া ঠিক করুন"_s),
                .body = new QWidget,
                .actions = { new SmallButton(tr2(ctx, u"Save"_s, u"সেভ করুন"_s), [] {}) } });
            frame = made.get();
            return made;
        });
    }
};

TOLLORA_TEST_MAIN(HelpViewsTest)
#include "tst_help_views.moc"
