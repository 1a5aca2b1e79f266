// The not-added screen and self sign-up against the fake service: the steps, the form's checks
// as shown, the code and its countdown, creating the hotel and where the user lands.

#include "app/app_redirect.h"
#include "app/app_router.h"
#include "core/routing/page_stack.h"
#include "core/routing/route.h"
#include "core/routing/router.h"
#include "core/routing/router_view.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/dropdown.h"
#include "features/not_added/not_added_screen.h"
#include "features/not_added/not_added_steps.h"
#include "features/not_added/signup_code_card.h"
#include "features/not_added/signup_form_card.h"
#include "focused_keys.h"
#include "session_desk.h"
#include "shot_rows.h"
#include "test_main.h"
#include "toast_texts.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The fake service is keyed by method and path, so the constant that registers an answer also
// counts the requests that reached it.
const QString codePath = u"/api/v1/signup/code"_s;
const QString signupPath = u"/api/v1/signup"_s;
// The ":id" part is a placeholder: the handler registered here reads the real id with
// request.param, and requestsTo finds the opened hotel under this same pattern.
const QString openPath = u"/api/v1/hotels/:id/open"_s;

// The wait in `again` is in seconds: 60 shows as 0:59 one second later, and 0 means no countdown.
QJsonObject codeAnswer(int again, const QJsonValue &devCode = {})
{
    QJsonObject answer { { u"sentTo"_s, u"+91 98765 43210"_s }, { u"again"_s, again } };
    // A default-constructed QJsonValue is null, not undefined, so a call without devCode sends the
    // key with null. The key is left out for an undefined value.
    if (!devCode.isUndefined())
        answer.insert(u"devCode"_s, devCode);
    return answer;
}

// The sign-up answer: a Me that lists the new hotel under `id`, and "hotelId" as given.
QJsonObject createdAnswer(const QString &id, const QJsonValue &hotelId)
{
    // The two ids are separate arguments so that a test can give them different JSON types, as
    // with the text "42" in the Me and the number 42 in "hotelId".
    return { { u"me"_s, meJson({ hotelJson(id, u"Sea View"_s) }) }, { u"hotelId"_s, hotelId } };
}

// The screen on a signed-in desk, with answers ready for the whole way from the form to the opened
// hotel. Tests drive it by object name through tap() and type(), then read the result from the
// cards, the session state or the requests the fake service kept. A test that needs another answer
// registers it again for the same method and path before the step that sends the request; the
// later one is used.
struct Screen {
    explicit Screen(const ShotSetup &setup = {})
    {
        // Signed in with no hotel, so a test can tell that the new Me has come by the hotel count
        // going from 0 to 1.
        QVERIFY(desk.signedInWith({}));
        desk.service.on("POST", codePath, FakeAnswer::json(codeAnswer(60)));
        desk.service.on("POST", signupPath, FakeAnswer::json(createdAnswer(u"h9"_s, u"h9"_s)));
        // A handler and not a fixed answer, so the opened hotel carries whatever id was asked for:
        // "h9" by default, "42" in the numeric test.
        desk.service.on("POST", openPath, [](const FakeRequest &request) {
            return FakeAnswer::json(hotelJson(request.param(u"id"_s), u"Sea View"_s));
        });
        // The context comes first: the steps read it as they are built.
        showWithContext(&window, { .width = setup.width, .height = 1400, .dark = setup.dark, .language = setup.language });
        // The window is the parent and deletes the screen, so the pointer kept here must not be
        // deleted.
        screen = new NotAddedScreen(desk.container, router, &window);
        screen->setGeometry(window.rect());
        screen->show();
        settle();
    }

    // Brings the widgets up to date after an action. Qt holds back deferred deletes until control
    // returns to the event loop, so they are sent by hand; without that, findChild could still
    // return a widget that was already given up with deleteLater.
    static void settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // Settles before looking, so the search sees the step as it now stands. Gives null when
    // nothing of that type has the name. Look a widget up again after a change of step instead of
    // keeping the pointer.
    template <typename T = QWidget> T *find(const QString &key)
    {
        settle();
        return screen->findChild<T *>(key);
    }

    // False means that the control is missing or hidden, which tests also use to show that
    // something is not on offer. True says just that the tap was made: "su-send" can be tapped
    // without the terms and still send nothing.
    bool tap(const QString &key)
    {
        auto *control = find<PaintedControl>(key);
        if (!control || !control->isVisible())
            return false;
        control->tap();
        settle();
        return true;
    }

    // The tests count on the new text taking the place of the old: a second mobile number typed
    // here stands alone. To add to what is there, use QTest::keyClicks, as the sixth digit of the
    // code does.
    void type(const QString &key, const QString &text)
    {
        QLineEdit *line = find<QLineEdit>(key);
        QVERIFY2(line, qPrintable(key));
        QVERIFY(typeInto(line, text));
    }

    // Fills what a send needs except the terms, which the caller ticks with "su-agree". The GSTIN
    // is left as it was, since the form goes through without it.
    void fillForm(const QString &mobile = u"+91 9876543210"_s)
    {
        type(u"su-hotel"_s, u"Sea View"_s);
        type(u"su-town"_s, u"Digha"_s);
        // Chosen by position: 35 must be West Bengal, which later checks expect both in the box
        // and in the sign-up request. A change in the order of the states breaks them.
        find<Dropdown>(u"su-state"_s)->setCurrentIndex(35);
        type(u"su-owner"_s, u"Ratna Das"_s);
        type(u"su-mobile"_s, mobile);
    }

    // On the code step with the service's answer.
    bool atCodeStep()
    {
        if (!tap(u"su-start-mine"_s))
            return false;
        fillForm();
        // The order matters: without the tick no code is asked for, and the || skips the send when
        // the tick could not be made.
        if (!tap(u"su-agree"_s) || !tap(u"su-send"_s))
            return false;
        // The answer comes back through the event loop, so the step changes some time after the
        // tap. Waiting for the card as well lets callers use codeCard() without a null check.
        return QTest::qWaitFor([&] { return screen->step() == NotAddedStep::code && codeCard(); });
    }

    // The back arrow of the step shown.
    bool back()
    {
        settle();
        // The arrow is known by its tooltip, in English or Bengali, so changing either word makes
        // this return false. Hidden controls are passed over.
        for (PaintedControl *control : screen->findChildren<PaintedControl *>())
            if (control->isVisible() && (control->toolTip() == u"Back"_s || control->toolTip() == u"ফিরে যান"_s)) {
                control->tap();
                settle();
                // Leaves the loop at once: settle() may have deleted controls that the list still
                // points to.
                return true;
            }
        return false;
    }

    // Null while there is no form card. Settling first means a card on its way out is gone before
    // the screen is asked.
    SignupFormCard *formCard()
    {
        settle();
        return screen->formCard();
    }
    SignupCodeCard *codeCard()
    {
        settle();
        return screen->codeCard();
    }

    // Declared first and so destroyed last: the window goes before it and takes the screen along
    // while the container and the router that the screen was given still exist.
    SessionDesk desk;
    // A router with one empty page and callbacks that change nothing, there because the screen
    // takes one. Where the user would land is checked with homeFor; the last test before the
    // pictures uses the real router.
    Router router { { Route::page(u"/"_s, {}, [](const RouteState &, Router &) { return new QWidget; }) },
        [](const Location &, const QWidget *) { return std::nullopt; },
        [](const Location &at) { return at; } };
    QWidget window;
    NotAddedScreen *screen = nullptr;
};

} // namespace

// Qt Test runs the private slots one by one and takes the rows for a test from the slot of the
// same name ending in _data. A test that needs the screen builds its own, so answers, clock and
// session do not carry over.
class NotAddedTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theWaysOnMoveBetweenTheSteps()
    {
        Screen s;
        QCOMPARE(s.screen->step(), NotAddedStep::choose);
        QVERIFY(s.tap(u"su-i-work"_s));
        QCOMPARE(s.screen->step(), NotAddedStep::staff);
        QCOMPARE(s.screen->columnWidth(), NotAddedScreen::stepWidth);
        QVERIFY(s.back());
        QCOMPARE(s.screen->step(), NotAddedStep::choose);
        QVERIFY(s.tap(u"su-start-mine"_s));
        QCOMPARE(s.screen->step(), NotAddedStep::form);
        // The form has its own column width, so the width has to follow the step and not stay at
        // the one the staff step set.
        QCOMPARE(s.screen->columnWidth(), NotAddedScreen::formWidth);
    }

    void theWelcomeUsesTheFirstWordOfTheName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        // The space in front and the double space matter: splitting at single spaces would give an
        // empty first word.
        QTest::newRow("several words") << u" Ratna  Das"_s << u"Ratna"_s;
        // A name of spaces alone counts as no name, and the e-mail is shown instead.
        QTest::newRow("blank") << u"   "_s << u"desk@hotel.in"_s;
    }

    void theWelcomeUsesTheFirstWordOfTheName()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        const AppUser user(u"u1"_s, u"desk@hotel.in"_s, name, false);
        QCOMPARE(firstNameOf(&user), shown);
        // With no user the answer is an empty string, so a caller need not check for null first.
        QCOMPARE(firstNameOf(nullptr), QString());
    }

    void movingBetweenTheStepsKeepsWhatWasTyped()
    {
        Screen s;
        QVERIFY(s.tap(u"su-start-mine"_s));
        QCOMPARE(s.screen->columnWidth(), NotAddedScreen::formWidth);
        s.type(u"su-hotel"_s, u"Sea View"_s);
        // Typed in small letters on purpose: the box is expected to hold capitals when it is read
        // back.
        s.type(u"su-gstin"_s, u"19abcde1234f1z5"_s);
        QVERIFY(s.formCard());
        QVERIFY(s.back());
        QCOMPARE(s.screen->step(), NotAddedStep::choose);
        QVERIFY(s.tap(u"su-start-mine"_s));
        QCOMPARE(s.find<QLineEdit>(u"su-hotel"_s)->text(), u"Sea View"_s);
        QCOMPARE(s.find<QLineEdit>(u"su-gstin"_s)->text(), u"19ABCDE1234F1Z5"_s);
        // The session user's name stands in for an empty owner.
        QCOMPARE(s.find<QLineEdit>(u"su-owner"_s)->text(), u"Desk"_s);

        s.fillForm();
        QVERIFY(s.tap(u"su-agree"_s));
        QVERIFY(s.tap(u"su-send"_s));
        QVERIFY(QTest::qWaitFor([&] { return s.screen->step() == NotAddedStep::code; }));
        // A hidden button makes tap() return false, so this shows that sending again is not
        // offered during the 60 seconds.
        QVERIFY(s.tap(u"su-again"_s) == false); // the countdown runs
        QVERIFY(s.back()); // changes the number
        // Back from the code step leads to the form, not to the first choice, so the number can be
        // put right without starting over.
        QCOMPARE(s.screen->step(), NotAddedStep::form);
        QCOMPARE(s.find<QLineEdit>(u"su-mobile"_s)->text(), u"+91 9876543210"_s);
        QCOMPARE(s.find<Dropdown>(u"su-state"_s)->currentText(), u"West Bengal"_s);
        QVERIFY(s.formCard()->shownErrors().isEmpty());
    }

    void errorsShowFromTheFirstSendAndClearAsFieldsAreFixed()
    {
        Screen s;
        QVERIFY(s.tap(u"su-start-mine"_s));
        // The terms are ticked first so that the send below gets as far as the field checks.
        QVERIFY(s.tap(u"su-agree"_s));
        QVERIFY(s.formCard()->shownErrors().isEmpty());
        QVERIFY(s.tap(u"su-send"_s));
        // The owner is not in the list because the session user's name fills that box, and an
        // empty GSTIN is no error. The keys come in alphabetical order, not in the order of the
        // form.
        QCOMPARE(s.formCard()->shownErrors().keys(), (QStringList { u"hotel"_s, u"mobile"_s, u"state"_s, u"town"_s }));
        // Ten digits, but beginning with 5: still an error. The next number differs in the first
        // digit alone and clears it, without another send.
        s.type(u"su-mobile"_s, u"5876543210"_s);
        QVERIFY(s.formCard()->shownErrors().contains(u"mobile"_s));
        s.type(u"su-mobile"_s, u"9876543210"_s);
        QVERIFY(!s.formCard()->shownErrors().contains(u"mobile"_s));
        // The one send had errors on the form, so no code may have been asked for.
        QVERIFY(s.desk.service.requestsTo("POST", codePath).isEmpty());
    }

    void theSendButtonWaitsForTheTerms()
    {
        Screen s;
        QVERIFY(s.tap(u"su-start-mine"_s));
        s.fillForm();
        QCOMPARE(s.formCard()->proofLine(), u"Tick the terms first."_s);
        // The tap itself succeeds because the button is visible; what must not happen is the
        // request, which the next line checks.
        QVERIFY(s.tap(u"su-send"_s));
        QVERIFY(s.desk.service.requestsTo("POST", codePath).isEmpty());
        QVERIFY(s.tap(u"su-agree"_s));
        // The line is made of the owner typed in the form and the time of the tick. A fixed date
        // can be expected here because the time comes from the desk's clock.
        QCOMPARE(s.formCard()->proofLine(), u"Kept as proof: Ratna Das, 15 Dec 2026, 10:00 AM, this device."_s);
        QVERIFY(s.tap(u"su-agree"_s));
        QCOMPARE(s.formCard()->proofLine(), u"Tick the terms first."_s);
        // Taking the tick away drops the time as well, so no old agreement is left in the form's
        // data.
        QCOMPARE(s.screen->form().agreedAt, std::nullopt);
    }

    void theCodeRequestSendsAllTheDigitsTyped()
    {
        Screen s;
        QVERIFY(s.atCodeStep());
        const QList<FakeRequest> sent = s.desk.service.requestsTo("POST", codePath);
        QCOMPARE(sent.size(), 1);
        // The number was typed with a plus and a space and goes out as twelve digits, the country
        // code 91 kept in front.
        QCOMPARE(sent.first().json(), (QJsonObject { { u"mobile"_s, u"919876543210"_s } }));
    }

    void aRefusedCodeRequestToastsAndKeepsTheForm()
    {
        Screen s;
        // Takes the place of the answer that Screen registered. The toast is to show the longer
        // text, "Wait an hour.", not the title "Wait".
        s.desk.service.on("POST", codePath, FakeAnswer::problem(429, u"Wait"_s, u"Wait an hour."_s, u"too_many"_s));
        QVERIFY(s.tap(u"su-start-mine"_s));
        s.fillForm();
        QVERIFY(s.tap(u"su-agree"_s));
        QVERIFY(s.tap(u"su-send"_s));
        QVERIFY(QTest::qWaitFor([&] { return toastTexts(s.window).contains(u"Wait an hour."_s); }));
        QCOMPARE(s.screen->step(), NotAddedStep::form);
        // The sending state has to end on a refusal too, or the user could not try again.
        QVERIFY(!s.formCard()->isSending());
        QCOMPARE(s.find<QLineEdit>(u"su-hotel"_s)->text(), u"Sea View"_s);
    }

    void theCountdownGivesWayToSendingAgain_data()
    {
        QTest::addColumn<bool>("bengali");
        QTest::addColumn<QString>("first");
        QTest::newRow("English") << false << u"Send again in 0:59"_s;
        // The same 59 seconds, with Bengali digits and the time at the front of the sentence.
        QTest::newRow("Bengali") << true << u"০:৫৯ পরে আবার পাঠান"_s;
    }

    void theCountdownGivesWayToSendingAgain()
    {
        QFETCH(bool, bengali);
        QFETCH(QString, first);
        Screen s({ .language = bengali ? Language::Bn : Language::En });
        QVERIFY(s.atCodeStep());
        // The first tick: the time left is cut to whole seconds.
        s.desk.clock.advance(1s);
        QCOMPARE(s.codeCard()->countdownShown(), first);
        // One second and 59 more make up the 60 of the answer, so the countdown text is empty and
        // "su-again" can be tapped.
        s.desk.clock.advance(59s);
        QCOMPARE(s.codeCard()->countdownShown(), QString());
        // A different wait the second time: 0:30 below can come from the new answer alone, not
        // from the first 60 run again.
        s.desk.service.on("POST", codePath, FakeAnswer::json(codeAnswer(30)));
        QVERIFY(s.tap(u"su-again"_s));
        // Two, because atCodeStep() already sent the first. The request is counted before its
        // answer is handled, hence the second wait for the countdown to come back.
        QVERIFY(QTest::qWaitFor([&] { return s.desk.service.requestsTo("POST", codePath).size() == 2; }));
        QVERIFY(QTest::qWaitFor([&] { return !s.codeCard()->countdownShown().isEmpty(); }));
        // The clock has not moved since the answer, so the full 30 seconds show.
        QCOMPARE(s.codeCard()->countdownShown(), bengali ? u"০:৩০ পরে আবার পাঠান"_s : u"Send again in 0:30"_s);
    }

    void anAnswerWithoutWaitOffersSendingAgainAtOnce()
    {
        Screen s;
        // Registered before atCodeStep(), which is what sends the request for the code.
        s.desk.service.on("POST", codePath, FakeAnswer::json(codeAnswer(0)));
        QVERIFY(s.atCodeStep());
        QCOMPARE(s.codeCard()->countdownShown(), QString());
        QVERIFY(s.find(u"su-again"_s)->isVisible());
    }

    void theSixthDigitCreatesTheHotelAndTheUserLandsInIt()
    {
        Screen s;
        QVERIFY(s.atCodeStep());
        s.type(u"su-code"_s, u"12345"_s);
        Screen::settle();
        // Five digits send nothing. The check comes after settle(), so a request that was merely
        // queued would have been seen.
        QVERIFY(s.desk.service.requestsTo("POST", signupPath).isEmpty());
        // Added to the five already there by key presses. The code is sent on the sixth digit,
        // with no press of "su-start".
        QTest::keyClicks(s.find<QLineEdit>(u"su-code"_s), u"6"_s);
        QVERIFY(QTest::qWaitFor([&] { return signedInMe(s.desk.state())->hotels().size() == 1; }));
        const QList<FakeRequest> created = s.desk.service.requestsTo("POST", signupPath);
        QCOMPARE(created.size(), 1);
        // The whole body is compared. An empty GSTIN is sent as an empty string and not left out,
        // the state goes by its name, and the mobile as digits.
        QCOMPARE(created.first().json(),
            (QJsonObject { { u"hotelName"_s, u"Sea View"_s }, { u"town"_s, u"Digha"_s }, { u"state"_s, u"West Bengal"_s },
                { u"ownerName"_s, u"Ratna Das"_s }, { u"mobile"_s, u"919876543210"_s }, { u"gstin"_s, u""_s },
                { u"agreed"_s, true }, { u"code"_s, u"123456"_s } }));
        QCOMPARE(s.desk.service.requestsTo("POST", openPath).size(), 1);
        // The hotel was open before the new Me came, so the redirect leads into the hotel.
        QCOMPARE(s.desk.container.read(currentHotelProvider)->id(), u"h9"_s);
        // With the hotel open the way leads to "/app"; with a hotel in the Me but none open it
        // would be "/hotels", as the test with the failed opening shows.
        QCOMPARE(homeFor(s.desk.state(), s.desk.container.read(currentHotelProvider)), u"/app"_s);
        QVERIFY(toastTexts(s.window).contains(u"Sea View is ready."_s));
    }

    void aNumericHotelIdFindsTheHotel()
    {
        Screen s;
        // The Me has the id as the text "42" and "hotelId" is the number 42, so the two match only
        // once the number is turned into text.
        s.desk.service.on("POST", signupPath, FakeAnswer::json(createdAnswer(u"42"_s, 42)));
        QVERIFY(s.atCodeStep());
        s.type(u"su-code"_s, u"123456"_s);
        QVERIFY(QTest::qWaitFor([&] { return s.desk.container.read(currentHotelProvider).has_value(); }));
        QCOMPARE(s.desk.container.read(currentHotelProvider)->id(), u"42"_s);
    }

    void theDevelopmentNoteFillsTheCodeAndCreatesTheHotel()
    {
        Screen s;
        s.desk.service.on("POST", codePath, FakeAnswer::json(codeAnswer(60, u"654321"_s)));
        QVERIFY(s.atCodeStep());
        // One tap is enough: the note puts the six digits in the box, and a full code is sent
        // without further action.
        QVERIFY(s.tap(u"su-devcode"_s));
        QVERIFY(QTest::qWaitFor([&] { return s.desk.container.read(currentHotelProvider).has_value(); }));
        QCOMPARE(s.desk.service.requestsTo("POST", signupPath).first().json().value(u"code"_s), u"654321"_s);
    }

    void aRefusedCodeShowsUnderTheInputAndKeepsIt()
    {
        Screen s;
        s.desk.service.on("POST", signupPath, FakeAnswer::problem(400, u"Bad"_s, u"That code is wrong."_s, u"bad_code"_s));
        QVERIFY(s.atCodeStep());
        // Pressed with the box still empty: the card answers with its own message. The service's
        // refusal has to replace that message below.
        QVERIFY(s.tap(u"su-start"_s));
        QCOMPARE(s.codeCard()->error(), u"Type the 6 digits from WhatsApp."_s);
        s.type(u"su-code"_s, u"111111"_s);
        // Both are waited for, since the first error is already on show while the request runs.
        QVERIFY(QTest::qWaitFor([&] { return !s.codeCard()->isBusy() && s.codeCard()->error() == u"That code is wrong."_s; }));
        // The refused digits stay, so the user can correct one of them instead of typing the code
        // again.
        QCOMPARE(s.find<QLineEdit>(u"su-code"_s)->text(), u"111111"_s);
        QVERIFY(!signedInMe(s.desk.state())->hotels().size());
    }

    void aHotelThatCannotBeOpenedStillBringsTheNewMe()
    {
        Screen s;
        // The sign-up succeeds and just the opening fails. The hotel exists by then, so the
        // session must still take the new Me.
        s.desk.service.on("POST", openPath, FakeAnswer::problem(500, u"Oops"_s, u"Could not open."_s, {}));
        QVERIFY(s.atCodeStep());
        s.type(u"su-code"_s, u"123456"_s);
        QVERIFY(QTest::qWaitFor([&] { return signedInMe(s.desk.state())->hotels().size() == 1; }));
        QCOMPARE(s.desk.container.read(currentHotelProvider), std::nullopt);
        // One hotel in the Me and none open leads to the list, from where it can be opened later.
        QCOMPARE(homeFor(s.desk.state(), std::nullopt), u"/hotels"_s);
        QVERIFY(toastTexts(s.window).contains(u"Could not open."_s));
    }

    void checkAgainWithANewMeMovesOn()
    {
        Screen s;
        QVERIFY(s.tap(u"su-i-work"_s));
        s.desk.service.on("GET", u"/api/v1/me"_s, FakeAnswer::problem(503, u"Down"_s, u"Try later."_s, {}));
        // Called directly so that the test holds the returned task: it can look at the busy state
        // before the answer comes and then wait for the end.
        auto failed = s.screen->checkAgain();
        QVERIFY(s.screen->isChecking());
        // The button shows its spinner and takes no second press.
        QVERIFY(s.find<OutlineButton>(u"na-check-again"_s)->isBusy());
        QVERIFY(finishes(failed));
        QVERIFY(toastTexts(s.window).contains(u"Try later."_s));
        QVERIFY(!s.screen->isChecking());
        QCOMPARE(s.screen->step(), NotAddedStep::staff);

        s.desk.service.on("GET", u"/api/v1/me"_s, FakeAnswer::json(meJson({ hotelJson(u"h1"_s, u"Sea View"_s) })));
        // A real mouse click this time, so the link between the button and the check is covered
        // too.
        QTest::mouseClick(s.find<OutlineButton>(u"na-check-again"_s), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return signedInMe(s.desk.state())->hotels().size() == 1; }));
        QCOMPARE(homeFor(s.desk.state(), s.desk.container.read(currentHotelProvider)), u"/hotels"_s);
    }

    void logOutMovesUnderTheDemoLinkRatherThanShrink_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<Language>("language");
        QTest::addColumn<bool>("underneath");
        QTest::newRow("390, Bengali") << 390 << Language::Bn << true;
        QTest::newRow("1280, English") << 1280 << Language::En << false;
    }

    // The same two buttons at two widths. The log-out button must keep its full width in both;
    // where there is no room beside the demo link, it moves down.
    void logOutMovesUnderTheDemoLinkRatherThanShrink()
    {
        QFETCH(int, width);
        QFETCH(Language, language);
        QFETCH(bool, underneath);
        Screen s({ .width = width, .language = language });
        QWidget *demo = s.find(u"na-demo"_s);
        QWidget *logOut = s.find(u"na-logout"_s);
        QVERIFY(demo && logOut);
        QCOMPARE(logOut->width(), logOut->sizeHint().width());
        // Both positions are mapped to the screen, so they compare even if the buttons have
        // different parents. Log out is underneath when its top is at or below the demo link's
        // bottom.
        const int demoBottom = demo->mapTo(s.screen, QPoint(0, demo->height())).y();
        QCOMPARE(logOut->mapTo(s.screen, QPoint()).y() >= demoBottom, underneath);
    }

    void sendMyGmailCopiesTheRequest()
    {
        Screen s;
        QVERIFY(s.tap(u"su-i-work"_s));
        QVERIFY(s.tap(u"na-send-gmail"_s));
        QVERIFY(QTest::qWaitFor([&] { return !s.desk.platform.share->texts.isEmpty(); }));
        QCOMPARE(s.desk.platform.share->texts, QStringList { u"Please add me to Tollora: desk@hotel.in"_s });
    }

    // The whole way with the router from routerProvider, which Screen leaves out. It therefore
    // sets up its own desk and window, and borrows only Screen::settle().
    void theRouterTakesTheNewOwnerIntoTheHotel()
    {
        SessionDesk desk;
        QVERIFY(desk.signedInWith({}));
        desk.service.on("POST", codePath, FakeAnswer::json(codeAnswer(60, u"123456"_s)));
        desk.service.on("POST", signupPath, FakeAnswer::json(createdAnswer(u"h9"_s, u"h9"_s)));
        desk.service.on("POST", openPath, FakeAnswer::json(hotelJson(u"h9"_s, u"Sea View"_s)));
        QWidget window;
        // The context is on the window before the view, since the steps read it while they are
        // being built.
        new CtxRoot(&window, Ctx {});
        auto *view = new RouterView(desk.container.read(routerProvider), &window);
        showWithContext(&window, { .width = 1280, .height = 900 });
        view->setGeometry(window.rect());
        view->router().go(Location(u"/not-added"_s));
        QVERIFY(QTest::qWaitFor([&] { return view->router().location().path() == u"/not-added"_s; }));
        NotAddedScreen *screen = nullptr;
        // The page is made by the router and has no name known here, so it is looked for by type
        // until it appears. The assignment inside the condition keeps the one that was found.
        QVERIFY(QTest::qWaitFor([&] {
            for (QWidget *page : view->findChildren<QWidget *>())
                if ((screen = dynamic_cast<NotAddedScreen *>(page)))
                    return true;
            return false;
        }));
        const auto tap = [&](const QString &key) {
            Screen::settle();
            auto *control = screen->findChild<PaintedControl *>(key);
            QVERIFY2(control, qPrintable(key));
            control->tap();
        };
        tap(u"su-start-mine"_s);
        Screen::settle();
        for (const auto &[key, text] : { std::pair { u"su-hotel"_s, u"Sea View"_s }, { u"su-town"_s, u"Digha"_s },
                 { u"su-owner"_s, u"Ratna"_s }, { u"su-mobile"_s, u"9876543210"_s } })
            QTest::keyClicks(screen->findChild<QLineEdit *>(key), text);
        screen->findChild<Dropdown *>(u"su-state"_s)->setCurrentIndex(0);
        tap(u"su-agree"_s);
        tap(u"su-send"_s);
        QVERIFY(QTest::qWaitFor([&] { return screen->step() == NotAddedStep::code; }));
        tap(u"su-devcode"_s);
        // Nothing in the test goes to "/app": the router moves there by itself once the session
        // has the new Me and the hotel is open.
        QVERIFY(QTest::qWaitFor([&] { return view->router().location().path() == u"/app"_s; }));
    }

    void shots_data() { addShotRows({ 390, 1280 }); }

    void shots()
    {
        const ShotSetup setup = shotRow();
        Screen s(setup);
        // A development code is in the answer so that its note is in the picture of the code step.
        s.desk.service.on("POST", codePath, FakeAnswer::json(codeAnswer(60, u"123456"_s)));
        const auto save = [&](const QString &step) {
            Screen::settle();
            QVERIFY(!saveShot(picture(&s.window), shotName(u"not-added-"_s + step, setup)).isEmpty());
        };
        save(u"choose"_s);
        QVERIFY(s.tap(u"su-i-work"_s));
        save(u"staff"_s);
        QVERIFY(s.back());
        QVERIFY(s.tap(u"su-start-mine"_s));
        // Sent through the card while the form is still unfilled and the terms unticked, to get
        // the errors into the picture.
        s.formCard()->send();
        save(u"form-errors"_s);
        s.fillForm();
        s.type(u"su-gstin"_s, u"19abcde1234f1z5"_s);
        QVERIFY(s.tap(u"su-agree"_s));
        save(u"form"_s);
        QVERIFY(s.tap(u"su-send"_s));
        QVERIFY(QTest::qWaitFor([&] { return s.codeCard(); }));
        // One second on, so the picture has the countdown at 0:59 in every run.
        s.desk.clock.advance(1s);
        save(u"code"_s);
    }
};

TOLLORA_TEST_MAIN(NotAddedTest)
#include "tst_not_added.moc"
