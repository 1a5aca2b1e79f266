/*
 * Checks how a mobile and a message become a WhatsApp address, and what the user sees when no chat
 * opens. The tests meet the code at the fake launcher: they set which schemes it handles and
 * whether it opens, make the call, and then read the addresses it was given. With the app's scheme
 * handled the whatsapp: address is tried first; otherwise the wa.me link is used. The support chat
 * is built on the number in AppConfig and adds a toast on the window when it does not open.
 */
#include "core/config/app_config.h"
#include "core/whatsapp/mobile_number.h"
#include "core/whatsapp/open_whatsapp_chat.h"
#include "core/whatsapp/tollora_whatsapp.h"
#include "fake_clock.h"
#include "platform_desk.h"
#include "shoot.h"
#include "test_main.h"
#include "toast_texts.h"

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace {

// The fully encoded form keeps escapes such as %20 visible; the default form of toString would
// turn that one back into a blank and hide a difference.
QStringList addresses(const QList<QUrl> &urls)
{
    QStringList texts;
    for (const QUrl &url : urls)
        texts << url.toString(QUrl::FullyEncoded);
    return texts;
}

} // namespace

class WhatsAppTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PlatformDesk> desk;
    // Belongs to the desk that init() has just made, so it has to be set again whenever the desk
    // is replaced.
    FakeUrlLauncher *launcher = nullptr;

private Q_SLOTS:
    // Runs before each test and each data row, so addresses opened in one row do not count in the
    // next.
    void init()
    {
        desk = std::make_unique<PlatformDesk>();
        launcher = desk->platform.urlLauncher;
        // Without the whatsapp scheme the app counts as not installed; the rows that need the app
        // add it.
        launcher->schemes = { u"https"_s };
    }

    void aChatOpensTheAddressForItsMobileAndHandler_data()
    {
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("appInstalled");
        QTest::addColumn<bool>("launcherOpens");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<bool>("answer");

        const QString hi = u"Hi there"_s;
        // The ten digits get 91 in front. The app address writes a blank as %20, while the web
        // address writes it as a plus sign.
        const QString appHi = u"whatsapp://send?phone=919876543210&text=Hi%20there"_s;
        const QString webHi = u"https://wa.me/919876543210?text=Hi+there"_s;
        QTest::newRow("ten digits, app") << u"9876543210"_s << hi << true << true << QStringList { appHi } << true;
        QTest::newRow("ten digits, no app") << u"9876543210"_s << hi << false << true << QStringList { webHi } << true;
        QTest::newRow("country code and blanks, app")
            << u"+91 98765 43210"_s << hi << true << true << QStringList { appHi } << true;
        QTest::newRow("country code and blanks, no app")
            << u"+91 98765 43210"_s << hi << false << true << QStringList { webHi } << true;
        // A mobile that is given but not valid opens nothing, not even the web link, and the
        // answer is false.
        QTest::newRow("too short, app") << u"12345"_s << hi << true << true << QStringList {} << false;
        QTest::newRow("too short, no app") << u"12345"_s << hi << false << true << QStringList {} << false;
        // No mobile at all is a different case from a wrong one: the link without a number opens,
        // even where the app is installed.
        QTest::newRow("no mobile, app") << QString() << hi << true << true
                                        << QStringList { u"https://wa.me/?text=Hi+there"_s } << true;
        QTest::newRow("no mobile, no app")
            << QString() << hi << false << true << QStringList { u"https://wa.me/?text=Hi+there"_s } << true;

        // Each of these marks would change the address if left bare: & starts another parameter, #
        // ends the query, and + reads as a blank in the web form. So + becomes %2B and % becomes
        // %25.
        const QString marks = u"Rooms & rates #204 +tax 100%"_s;
        QTest::newRow("& and #, app")
            << u"9876543210"_s << marks << true << true
            << QStringList { u"whatsapp://send?phone=919876543210&text=Rooms%20%26%20rates%20%23204%20%2Btax%20100%25"_s }
            << true;
        QTest::newRow("& and #, no app")
            << u"9876543210"_s << marks << false << true
            << QStringList { u"https://wa.me/919876543210?text=Rooms+%26+rates+%23204+%2Btax+100%25"_s } << true;

        // The launcher notes an address even when it refuses it, so both tries are seen in their
        // order, and the answer is false because neither opened.
        QTest::newRow("app refuses, then the web link")
            << u"9876543210"_s << hi << true << false << QStringList { appHi, webHi } << false;
    }
    void aChatOpensTheAddressForItsMobileAndHandler()
    {
        QFETCH(QString, mobile);
        QFETCH(QString, text);
        QFETCH(bool, appInstalled);
        QFETCH(bool, launcherOpens);
        QFETCH(QStringList, opened);
        QFETCH(bool, answer);
        if (appInstalled)
            launcher->schemes << u"whatsapp"_s;
        launcher->opens = launcherOpens;

        QCOMPARE(QCoro::waitFor(openWhatsAppChat(desk->container, mobile, text)), answer);
        QCOMPARE(addresses(launcher->opened), opened);
    }

    void aMessageInBengaliIsEncodedAsUtf8()
    {
        // Only https is handled here, so this is the web form. The first letter, U+09B0, becomes
        // the three bytes E0 A6 B0. The Bengali digits stay Bengali in a message, unlike those in
        // a mobile.
        QVERIFY(QCoro::waitFor(openWhatsAppChat(desk->container, u"9876543210"_s, u"রুম ২০৪"_s)));
        QCOMPARE(addresses(launcher->opened),
            QStringList {
                u"https://wa.me/919876543210?text=%E0%A6%B0%E0%A7%81%E0%A6%AE+%E0%A7%A8%E0%A7%A6%E0%A7%AA"_s });
    }

    void withoutALauncherNoChatOpens()
    {
        // This container has not been given a launcher, and the call must still end with false
        // rather than an exception.
        ProviderContainer bare;
        QCOMPARE(QCoro::waitFor(openWhatsAppChat(bare, u"9876543210"_s, u"Hi"_s)), false);
    }

    void mobilesAreCleanedThenChecked_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("cleaned");
        QTest::addColumn<bool>("mobile");
        QTest::newRow("ten digits") << u"9876543210"_s << u"9876543210"_s << true;
        QTest::newRow("country code, blanks, dashes") << u"+91 98765-43210"_s << u"9876543210"_s << true;
        QTest::newRow("trunk zero") << u"09876543210"_s << u"9876543210"_s << true;
        // Twelve digits lose their first two only when these are 91. This number starts with 44,
        // so it stays whole and fails the check.
        QTest::newRow("twelve without 91") << u"449876543210"_s << u"449876543210"_s << false;
        QTest::newRow("Bengali digits") << u"৯৮৭৬৫ ৪৩২১০"_s << u"9876543210"_s << true;
        // The right length is not enough; the first digit counts too.
        QTest::newRow("starts with 5") << u"5876543210"_s << u"5876543210"_s << false;
        QTest::newRow("nine digits") << u"987654321"_s << u"987654321"_s << false;
        QTest::newRow("empty") << QString() << QString() << false;
    }
    void mobilesAreCleanedThenChecked()
    {
        QFETCH(QString, typed);
        QFETCH(QString, cleaned);
        QFETCH(bool, mobile);
        QCOMPARE(cleanMobile(typed), cleaned);
        QCOMPARE(isMobile(cleanMobile(typed)), mobile);
    }

    // The text is ten characters long with its blank, so a check of the length alone would accept
    // it. Callers clean a number before they check it.
    void aNumberStillWithBlanksIsNoMobile() { QVERIFY(!isMobile(u"98765 4321"_s)); }

    void theSupportLinkGoesToTheBuildsNumber()
    {
        const QString number = AppConfig::supportWhatsApp();
        QCOMPARE(TolloraWhatsApp::link(u"Hi Tollora, I need help on Bills."_s).toString(QUrl::FullyEncoded),
            u"https://wa.me/91"_s + number + u"?text=Hi+Tollora%2C+I+need+help+on+Bills."_s);
        // With ten digits the two halves meet without overlap: 9876543210 would be shown as +91
        // 98765 43210.
        QCOMPARE(TolloraWhatsApp::shownNumber(), u"+91 "_s + number.left(5) + u' ' + number.right(5));
    }

    void theSupportChatThatDoesNotOpenSaysSoOnScreen_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("toast");
        const QString number = TolloraWhatsApp::shownNumber();
        QTest::newRow("English") << Language::En << u"WhatsApp did not open. Message us on "_s + number + u'.';
        QTest::newRow("Bengali") << Language::Bn << u"হোয়াটসঅ্যাপ খুলল না। "_s + number + u" নম্বরে মেসেজ করুন।"_s;
    }
    void theSupportChatThatDoesNotOpenSaysSoOnScreen()
    {
        QFETCH(Language, language);
        QFETCH(QString, toast);
        // Declared before the window, so the clock is still there while the window is destroyed.
        FakeClock clock;
        QWidget window;
        showWithContext(&window, { .width = 1280, .height = 720, .language = language });
        launcher->opens = false;
        QCoro::waitFor(TolloraWhatsApp::open(desk->container, &window, u"Hi"_s));
        // Only https is handled, so there is one try, not the app address followed by the web
        // link.
        QCOMPARE(launcher->opened.size(), 1);
        QCOMPARE(toastTexts(window), QStringList { toast });
    }

    void theSupportChatShowsNothingWhenItOpensOrTheScreenHasGone()
    {
        FakeClock clock;
        QWidget window;
        showWithContext(&window, { .width = 1280, .height = 720 });
        QCoro::waitFor(TolloraWhatsApp::open(desk->container, &window, u"Hi"_s));
        QVERIFY(toastTexts(window).isEmpty());

        launcher->opens = false;
        // The chat fails to open from here on, but a hidden window must not get a toast.
        window.hide();
        QCoro::waitFor(TolloraWhatsApp::open(desk->container, &window, u"Hi"_s));
        QVERIFY(toastTexts(window).isEmpty());
        // With no window there is nothing to look at afterwards; the call only has to come to its
        // end.
        QCoro::waitFor(TolloraWhatsApp::open(desk->container, nullptr, u"Hi"_s));
    }
};

TOLLORA_TEST_MAIN(WhatsAppTest)
#include "tst_whatsapp.moc"
