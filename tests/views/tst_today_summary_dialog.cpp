// "Today's summary" on the fake service with the fake URL launcher: the recipients and the
// message, a send to another number typed in Bengali digits and its record, the own number kept
// once per Enter and read again, refusals before any link, WhatsApp that does not open, a
// summary that cannot be read; pictures.

#include "core/auth/current_hotel_controller.h"
#include "core/overlay/overlay.h"
#include "features/reports/reports_api/reports_state.h"
#include "core/theme/ctx.h"
#include "core/widgets/controls/error_box.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_block.h"
#include "features/reports/reports_api/rep_summary.h"
#include "features/reports/today_summary/summary_text.h"
#include "features/reports/today_summary/today_summary_dialog.h"
#include "focused_keys.h"
#include "features/reports/reports_screens.h"
#include "report_dialog_desk.h"
#include "report_json.h"
#include "session_desk.h"
#include "shoot.h"
#include "test_main.h"
#include "toast_texts.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrlQuery>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The tests pass these paths unchanged, ":h" included, both to register answers and to count
// requests.
const QString summaryPath = u"/api/v1/hotels/:h/reports/today-summary"_s;
const QString sentPath = u"/api/v1/hotels/:h/reports/summary-sent"_s;
const QString numberPath = u"/api/v1/hotels/:h/reports/my-number"_s;

struct SummaryDesk : ReportDialogDesk {
    // Returns true once the message label is visible, or false when the wait runs out. The dialog
    // stays open afterwards, as the coroutine only goes on when openTodaySummary finishes.
    bool openDialog()
    {
        // The lambda captures nothing and takes its data as parameters, because a coroutine copies
        // parameters into its frame while captures would die with the temporary lambda. The shared
        // flag can thus be set even late, but self is a plain pointer and must outlive the dialog.
        [](SummaryDesk *self, std::shared_ptr<bool> into) -> QCoro::Task<> {
            co_await openTodaySummary(self->desk.container, &self->window);
            *into = true;
        }(this, closed);
        return QTest::qWaitFor([&] { return named(u"sum-message"_s) && named(u"sum-message"_s)->isVisible(); });
    }
    // Gives an empty string both when the line does not exist and when it has no text, so callers
    // can wait for either.
    QString error()
    {
        auto *line = named<TextBlock>(u"sum-error"_s);
        return line ? line->text() : QString();
    }
    // Reads the checked state that a screen reader would get. A missing card gives false, just
    // like one that is not chosen.
    bool chosen(const QString &key)
    {
        QAccessibleInterface *card = QAccessible::queryAccessibleInterface(named(u"sum-to-"_s + key));
        return card && card->state().checked;
    }
    QList<FakeRequest> asked(const QByteArray &method, const QString &path) { return desk.service.requestsTo(method, path); }
    QList<QUrl> opened() { return desk.platform.urlLauncher->opened; }
};

// QUrlQuery leaves a plus sign as it is, so it is turned into a space here: "a+b%20c" becomes "a b
// c". A real plus in the message is lost as well, which does not matter to checks of its start and
// end.
QString textOf(const QUrl &url) { return QUrlQuery(url).queryItemValue(u"text"_s, QUrl::FullyDecoded).replace(u'+', u' '); }

} // namespace

class TodaySummaryDialogTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theRecipientsAndTheMessageShow()
    {
        SummaryDesk summary;
        QVERIFY(summary.open());
        summary.show();
        QVERIFY(summary.openDialog());
        // Nothing has been tapped yet: "me" is the choice the dialog opens with, and later tests
        // send to it without choosing.
        QVERIFY(summary.chosen(u"me"_s));
        QVERIFY(!summary.chosen(u"u2"_s));
        QVERIFY(summary.named(u"sum-to-member-1"_s));
        QVERIFY(summary.named(u"sum-mine"_s));
        const QString hotel = summary.desk.container.read(currentHotelProvider)->name();
        // The expected text comes from summaryText on the same JSON, so this checks that the
        // dialog shows that function's result, not the wording itself.
        QCOMPARE(summary.named<QLabel>(u"sum-message"_s)->text(),
            summaryText(Ctx {}, RepSummary::fromJson(repSummaryJson()), hotel));
        QTRY_COMPARE(QAccessible::queryAccessibleInterface(summary.named(u"sum-to-u2"_s))->text(QAccessible::Name),
            u"Rina Das · Front desk, 98300 12345"_s);
    }

    void aNumberTypedInBengaliGoesOutAsTenDigitsAndIsRecorded()
    {
        SummaryDesk summary;
        QVERIFY(summary.open());
        summary.show();
        QVERIFY(summary.openDialog());
        auto *other = summary.named<QLineEdit>(u"sum-other"_s);
        // Clicking into the input must choose its card by itself; no card is tapped here.
        QVERIFY(clickInto(other));
        QTRY_VERIFY(summary.chosen(u"other"_s));
        // The dash and the letters are dropped while the space and the Bengali digits stay in the
        // field. Only on sending do they become 9830012345.
        QVERIFY(typeOnFocus(u"৯৮৩০০-ab ১২৩৪৫"_s));
        QCOMPARE(other->text(), u"৯৮৩০০ ১২৩৪৫"_s);
        summary.tap(u"sum-send"_s);
        QTRY_COMPARE(summary.asked("POST", sentPath).size(), 1);
        QCOMPARE(summary.asked("POST", sentPath).first().json(),
            (QJsonObject { { u"to"_s, u"9830012345"_s }, { u"name"_s, QString() } }));
        // Needs no wait, since the record is posted only after the launcher has opened the link.
        // The link carries the country code 91 before the ten digits.
        QCOMPARE(summary.opened().size(), 1);
        const QUrl link = summary.opened().first();
        QVERIFY2(link.toString().contains(u"919830012345"_s), qPrintable(link.toString()));
        QVERIFY(textOf(link).startsWith(u"*"_s));
        QVERIFY(textOf(link).endsWith(u"_Tollora_"_s));
        QTRY_VERIFY(summary.named(u"sum-sent"_s)->isVisible());
        QVERIFY(summary.named<TextBlock>(u"sum-sent"_s)->text().startsWith(u"Sent on WhatsApp · "_s));
        QVERIFY(summary.named(u"sum-send"_s)->isEnabled());
        // The typed number stays through a read of the figures.
        summary.desk.container.invalidate(repSummaryProvider);
        // The first read came from opening the dialog, the second from the invalidation.
        QTRY_COMPARE(summary.asked("GET", summaryPath).size(), 2);
        QCOMPARE(other->text(), u"৯৮৩০০ ১২৩৪৫"_s);
        QVERIFY(summary.chosen(u"other"_s));
    }

    void refusalsComeBeforeAnyLink_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("refusal");
        // An own number that was never saved has its own wording; the other rows fail the
        // ten-digit rule.
        QTest::newRow("me without a number") << u"me"_s << u"Save your number first, or pick another."_s;
        QTest::newRow("a member without a user id or mobile") << u"member-1"_s << u"A mobile number has 10 digits, like 98765 43210."_s;
        QTest::newRow("a member with nine digits") << u"u4"_s << u"A mobile number has 10 digits, like 98765 43210."_s;
        QTest::newRow("another number left empty") << u"other"_s << u"A mobile number has 10 digits, like 98765 43210."_s;
    }
    void refusalsComeBeforeAnyLink()
    {
        QFETCH(QString, to);
        QFETCH(QString, refusal);
        SummaryDesk summary;
        QVERIFY(summary.open());
        summary.show();
        QVERIFY(summary.openDialog());
        // In the "me" row the card is chosen already, so this tap must leave it chosen. The wait
        // below matters because the refusal depends on the chosen recipient.
        summary.tap(u"sum-to-"_s + to);
        QTRY_VERIFY(summary.chosen(to));
        summary.tap(u"sum-send"_s);
        QTRY_COMPARE(summary.error(), refusal);
        QVERIFY(summary.opened().isEmpty());
        QVERIFY(summary.asked("POST", sentPath).isEmpty());
        // Choosing a card clears the line.
        summary.tap(u"sum-to-u2"_s);
        QTRY_COMPARE(summary.error(), QString());
    }

    void aStoredTextThatIsNoMobileNeverReachesTheLauncher()
    {
        SummaryDesk summary;
        QVERIFY(summary.open());
        QJsonObject json = repSummaryJson();
        QJsonObject me = json.value(u"me"_s).toObject();
        // Has five digits only, and its "&" and "=" would start another query item if pasted into
        // a link as they stand.
        me.insert(u"mobile"_s, u"12345&x=yz"_s);
        json.insert(u"me"_s, me);
        // Must be set before the dialog opens, as opening it makes the first read.
        summary.desk.service.on("GET", summaryPath, FakeAnswer::json(json));
        summary.show();
        QVERIFY(summary.openDialog());
        summary.tap(u"sum-send"_s);
        QTRY_COMPARE(summary.error(), u"A mobile number has 10 digits, like 98765 43210."_s);
        QVERIFY(summary.opened().isEmpty());
    }

    void theOwnNumberIsKeptOncePerEnterAndReadAgain()
    {
        SummaryDesk summary;
        QVERIFY(summary.open());
        // Saving also changes what the next GET answers, as a real service would. Without that,
        // the second read would bring back the summary without a number, and the waits for the
        // hidden input and the new "me" label would time out.
        summary.desk.service.on("PUT", numberPath, [&](const FakeRequest &request) {
            QJsonObject json = repSummaryJson();
            QJsonObject me = json.value(u"me"_s).toObject();
            me.insert(u"mobile"_s, request.json().value(u"mobile"_s));
            json.insert(u"me"_s, me);
            summary.desk.service.on("GET", summaryPath, FakeAnswer::json(json));
            return FakeAnswer::json(QJsonObject { { u"mobile"_s, request.json().value(u"mobile"_s) } });
        });
        summary.show();
        QVERIFY(summary.openDialog());
        // Five digits are refused without a request, and the text stays in the input, so typing
        // five more completes 9830012345.
        QVERIFY(typeInto(summary.named(u"sum-mine"_s), u"98300"_s));
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QTRY_COMPARE(summary.error(), u"A mobile number has 10 digits, like 98765 43210."_s);
        QVERIFY(summary.asked("PUT", numberPath).isEmpty());
        QVERIFY(typeOnFocus(u"12345"_s));
        QVERIFY(pressOnFocus(Qt::Key_Return));
        // The second Enter comes straight after the first, while the save is still under way, and
        // must not start another one. The PUT requests are counted only after the second GET,
        // which follows the save.
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QTRY_COMPARE(summary.asked("GET", summaryPath).size(), 2);
        QCOMPARE(summary.asked("PUT", numberPath).size(), 1);
        QCOMPARE(summary.asked("PUT", numberPath).first().json(), (QJsonObject { { u"mobile"_s, u"9830012345"_s } }));
        // The number is kept: its input goes and "me" shows it in two groups of five.
        QTRY_VERIFY(!summary.named(u"sum-mine"_s)->isVisible());
        QTRY_COMPARE(QAccessible::queryAccessibleInterface(summary.named(u"sum-to-me"_s))->text(QAccessible::Name),
            u"Ananya Sen (you), 98300 12345"_s);
        summary.tap(u"sum-send"_s);
        QTRY_COMPARE(summary.asked("POST", sentPath).size(), 1);
        QCOMPARE(summary.asked("POST", sentPath).first().json(),
            (QJsonObject { { u"to"_s, u"9830012345"_s }, { u"name"_s, u"Ananya Sen"_s } }));
    }

    void whatsAppThatDoesNotOpenRecordsNothing()
    {
        SummaryDesk summary;
        QVERIFY(summary.open());
        // The launcher now reports failure. The test expects a toast, no record and no "sent"
        // line, and a send button that can be used again.
        summary.desk.platform.urlLauncher->opens = false;
        summary.show();
        QVERIFY(summary.openDialog());
        summary.tap(u"sum-to-u2"_s);
        QTRY_VERIFY(summary.chosen(u"u2"_s));
        summary.tap(u"sum-send"_s);
        QTRY_VERIFY(!toastTexts(summary.window).isEmpty());
        QVERIFY(toastTexts(summary.window).first().startsWith(u"WhatsApp did not open. Message us on +91 "_s));
        QVERIFY(summary.asked("POST", sentPath).isEmpty());
        QVERIFY(!summary.named(u"sum-sent"_s)->isVisible());
        QTRY_VERIFY(summary.named(u"sum-send"_s)->isEnabled());
    }

    void aSendWhoseRecordFailsSaysTheMessageWentAllTheSame()
    {
        SummaryDesk summary;
        QVERIFY(summary.open());
        // Only the record fails here: the launcher still opens the link, so the error must say
        // that the message went out, lest the user send it twice.
        summary.desk.service.on("POST", sentPath, FakeAnswer::json(QJsonObject {}, 503));
        summary.show();
        QVERIFY(summary.openDialog());
        summary.tap(u"sum-to-u2"_s);
        QTRY_VERIFY(summary.chosen(u"u2"_s));
        summary.tap(u"sum-send"_s);
        QTRY_VERIFY(summary.error().startsWith(u"The message went to WhatsApp, but it could not be recorded: "_s));
        QCOMPARE(summary.opened().size(), 1);
        QVERIFY(!summary.named(u"sum-sent"_s)->isVisible());
    }

    void aSummaryWithoutItsMomentShowsTheError()
    {
        SummaryDesk summary;
        QVERIFY(summary.open());
        QJsonObject json = repSummaryJson();
        json.remove(u"at"_s);
        summary.desk.service.on("GET", summaryPath, FakeAnswer::json(json));
        summary.show();
        // openDialog() cannot be used, as it waits for the message label, which does not appear
        // while the summary is unreadable.
        [](SummaryDesk *self) -> QCoro::Task<> { co_await openTodaySummary(self->desk.container, &self->window); }(&summary);
        QTRY_VERIFY(summary.named(u"sum-error-box"_s));
        QVERIFY(!summary.named(u"sum-send"_s)->isEnabled());
        // The good answer has to be in place before the retry click, or the retry would read the
        // broken summary again.
        summary.desk.service.on("GET", summaryPath, FakeAnswer::json(repSummaryJson()));
        QTest::mouseClick(summary.named<ErrorBox>(u"sum-error-box"_s)->retryButton(), Qt::LeftButton);
        QTRY_VERIFY(summary.named(u"sum-message"_s));
        QTRY_VERIFY(summary.named(u"sum-send"_s)->isEnabled());
    }

    void pictures()
    {
        // Two themes, two languages and two widths make eight pictures, each from a fresh desk so
        // that no state carries over.
        for (const bool dark : { false, true }) {
            for (const Language language : { Language::En, Language::Bn }) {
                for (const int width : { 390, 1280 }) {
                    SummaryDesk summary;
                    QVERIFY(summary.open());
                    const ShotSetup setup { .width = width, .dark = dark, .language = language };
                    summary.show(setup);
                    QVERIFY(summary.openDialog());
                    // Sending to an empty number brings up the refusal, so the pictures show the
                    // error line too.
                    summary.tap(u"sum-to-other"_s);
                    summary.tap(u"sum-send"_s);
                    QTRY_VERIFY(!summary.error().isEmpty());
                    settle();
                    // Nothing compares the pixels; the test fails only when saveShot returns an
                    // empty result, and the first failure ends the remaining rounds.
                    QVERIFY(!saveShot(picture(&summary.window), shotName(u"today-summary"_s, setup)).isEmpty());
                }
            }
        }
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in this source
// file and not in a header.
TOLLORA_TEST_MAIN(TodaySummaryDialogTest)
#include "tst_today_summary_dialog.moc"
