// The account settings on the fake service: the bar while anything differs, one save with each
// value in force, the limit that stays as sent, a refused save that keeps the choices, the
// months with the owner's open again and close again, and what a user without the setup right
// or the owner's role sees; with pictures of both layouts of the rights.

#include "access_audit.h"
#include "books_desk.h"
#include "focused_keys.h"
#include "test_main.h"
#include "toast_texts.h"

#include "core/help/help_alert_dialog.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/dropdown.h"
#include "features/accounts/settings_tab/acc_settings_tab.h"

#include <QJsonArray>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

// The lodge's books with a kitchen head that is not on the desk yet.
void withKitchen(QJsonObject &books)
{
    // The books are changed in place. The group goes in with the ledger because the ledger names
    // it as its parent. toArray() returns copies, so each list must be written back, or the
    // additions are lost.
    QJsonArray groups = books[u"groups"_s].toArray();
    groups.append(accGroupJson(u"direct_expenses"_s, u"expense"_s, QJsonValue::Null, 9));
    books[u"groups"_s] = groups;
    QJsonArray ledgers = books[u"ledgers"_s].toArray();
    QJsonObject kitchen = accLedgerJson(u"bazar"_s, u"Kitchen bazar"_s, u"direct_expenses"_s);
    // The test finds this head's chip by the system name, as head-kitchen, while a save sends the
    // ledger's id, bazar.
    kitchen[u"system"_s] = u"kitchen"_s;
    ledgers.append(kitchen);
    books[u"ledgers"_s] = ledgers;
}

// Stands for the books the service returns after a save. The kitchen is added here as well, so the
// new books hold the same ledgers as those the test opened with. Only the limit is set; the other
// settings stay as in the base books, whatever the save sent.
QJsonObject booksWithLimit(double limit)
{
    QJsonObject books = accBooksJson();
    withKitchen(books);
    QJsonObject settings = books[u"settings"_s].toObject();
    settings[u"deskLimit"_s] = limit;
    books[u"settings"_s] = settings;
    return books;
}

// The rows that say their way of paying is not taken: none until the hotel's setup is read.
int notTaken(BooksDesk &books)
{
    // Goes through every widget of the page and counts those whose whole spoken text is this
    // phrase. The hotel takes cash and UPI only, so the count settles at 2. Tests wait for that
    // number as the sign that the setup has been read.
    int count = 0;
    for (QWidget *each : books.page->findChildren<QWidget *>()) {
        if (BooksDesk::spoken(each) == u"not taken"_s)
            ++count;
    }
    return count;
}

// The bar is there even when hidden, so it is asked for its visibility and not merely looked up.
// isVisible() also needs the page itself to be on screen, so show() must come first.
bool barShown(BooksDesk &books) { return books.find(u"acc-settings-bar"_s)->isVisible(); }

} // namespace

// Requests are counted from the last clearLog(), so a test that counts saves or book reads clears
// the log just before the step it measures. A test that replaces an answer does so before the
// press that uses it.
class AccSettingsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One long walk: the edits are made step by step, and the body of the save at the end is the
    // sum of them. Changing any step before the save means changing the expected body too.
    void theOwnerSavesEachValueInForceOnce()
    {
        BooksDesk books;
        QVERIFY(books.open(accountsRights(), AccTab::set, u"Owner"_s, withKitchen));
        books.show({ .width = 1280 });
        QTRY_VERIFY(books.find<AccSettingsTab>(u"AccSettingsTab"_s));
        auto *tab = books.find<AccSettingsTab>(u"AccSettingsTab"_s);
        // The bar is judged only after the setup has been read, so a late answer cannot hide a
        // wrong bar.
        QTRY_COMPARE(notTaken(books), 2);
        QVERIFY(!barShown(books));
        // The filing in force chosen again is no change; the other one is.
        QVERIFY(books.press(u"filing-monthly"_s));
        QVERIFY(!barShown(books));
        QVERIFY(books.press(u"filing-quarterly"_s));
        QVERIFY(barShown(books));
        QVERIFY(books.press(u"filing-monthly"_s));
        // Back at the value in force the bar goes away, so it follows the difference between the
        // values and not the fact that something was touched.
        QVERIFY(!barShown(books));
        // A head taken off and tapped again goes to the end: another order.
        QVERIFY(books.press(u"head-tea"_s));
        QVERIFY(barShown(books));
        // The heads were tea and power. Taking tea off leaves power, and tapping it again gives
        // power, tea. The same heads in another order still count as a change.
        QVERIFY(books.press(u"head-tea"_s));
        QVERIFY(barShown(books));
        // The kitchen head joins at the end, which gives the power, tea, bazar of the saved list.
        QVERIFY(books.press(u"head-kitchen"_s));
        // The cash row offers the cash in hand alone; the bank row every money ledger.
        QCOMPARE(books.find<Dropdown>(u"map-cash"_s)->count(), 1);
        auto *bank = books.find<Dropdown>(u"map-bank"_s);
        QCOMPARE(bank->count(), 4);
        QCOMPARE(bank->currentText(), u"SBI Current"_s);
        // A widget gets keyboard focus only in the active window, and the key below goes to
        // whatever has the focus.
        QApplication::setActiveWindow(bank->window());
        bank->setFocus(Qt::TabFocusReason);
        // One step up from SBI Current lands on UPI. This is why the save below carries upi as the
        // bank ledger.
        QVERIFY(pressOnFocus(Qt::Key_Up));
        QCOMPARE(bank->currentText(), u"UPI"_s);
        // Letters never reach the limit.
        QVERIFY(typeInto(books.find(u"desk-limit"_s), u"50a00"_s));
        // From "50a00" the letter is dropped and the digits around it stay, giving 5000.
        QCOMPARE(books.find<QLineEdit>(u"desk-limit"_s)->text(), u"5000"_s);
        QCOMPARE(accessFaults(books.page.get()).join(u"\n"_s), QString());
        QCOMPARE(tabWalkFaults(tab).join(u"\n"_s), QString());
        books.shoot(u"acc-settings-unsaved"_s, { .width = 1280, .height = 1500 });
        books.shoot(u"acc-settings-unsaved"_s, { .width = 1280, .height = 1500, .dark = true, .language = Language::Bn });
        // The last picture was dark and in another language. The page is shown again at 1280
        // before the steps that wait for English toasts.
        books.show({ .width = 1280 });

        // The service keeps the new limit; its books come a moment after the save.
        books.desk.service.on("GET", u"/api/v1/hotels/h1/accounts"_s,
            FakeAnswer::json(booksWithLimit(5000)).after(std::chrono::milliseconds(300)));
        // From here the log holds only what the save causes, so the single book read expected
        // below is the one that follows it.
        books.desk.service.clearLog();
        QVERIFY(books.press(u"acc-settings-save"_s));
        // The second press comes while the first save is still on its way and must send nothing;
        // the count of one PUT below proves it.
        QVERIFY(books.press(u"acc-settings-save"_s));
        QTRY_VERIFY(toastTexts(*books.page).contains(u"Accounts settings saved"_s));
        const QList<FakeRequest> saves = books.sent("PUT", u"/settings"_s);
        QCOMPARE(saves.size(), 1);
        // The whole set of values is sent, also those nobody changed, such as the cash, UPI and
        // card ledgers. The limit goes as a number, not as the text of the field.
        QCOMPARE(saves.first().json(),
            (QJsonObject { { u"filing"_s, u"monthly"_s }, { u"cashLedgerId"_s, u"cash"_s },
                { u"upiLedgerId"_s, u"upi"_s }, { u"cardLedgerId"_s, u"card"_s }, { u"bankLedgerId"_s, u"upi"_s },
                { u"deskLimit"_s, 5000 }, { u"deskHeads"_s, QJsonArray { u"power"_s, u"tea"_s, u"bazar"_s } } }));
        // Until the new books come the limit stays as sent and the bar stays away.
        QTRY_COMPARE(books.bookReads(), 1);
        // The read has been sent, but its answer is 300 ms away on the fake clock. In this gap the
        // old books must not bring back the old limit or the bar.
        QCOMPARE(books.find<QLineEdit>(u"desk-limit"_s)->text(), u"5000"_s);
        QVERIFY(!barShown(books));
        // Only the fake clock moves, by exactly the delay set on the answer, so the test does not
        // sit out the 300 ms.
        books.desk.clock.advance(std::chrono::milliseconds(300));
        QTRY_COMPARE(tab->shownBooks().settings->deskLimit, 5000.0);
        QCOMPARE(books.find<QLineEdit>(u"desk-limit"_s)->text(), u"5000"_s);
        QVERIFY(!barShown(books));
        QVERIFY(!tab->dirty());
    }

    // A limit with paise is shown whole, but the exact amount stays behind it. Rounding for
    // display must neither raise the bar nor change what is sent.
    void aRefusedSaveKeepsTheChoicesAndThePaiseLimitIsNoChange()
    {
        BooksDesk books;
        QVERIFY(books.open(accountsRights(), AccTab::set, u"Owner"_s, [](QJsonObject &json) {
            QJsonObject settings = json[u"settings"_s].toObject();
            settings[u"deskLimit"_s] = 2499.6;
            json[u"settings"_s] = settings;
        }));
        books.desk.service.on("PUT", u"/api/v1/hotels/h1/accounts/settings"_s,
            FakeAnswer::problem(422, u"No"_s, u"That ledger is not a bank."_s, u"bad_ledger"_s));
        books.show({ .width = 1280 });
        QTRY_COMPARE(notTaken(books), 2);
        // Made whole in the field, the limit untouched is still the exact one.
        QCOMPARE(books.find<QLineEdit>(u"desk-limit"_s)->text(), u"2500"_s);
        // The field says 2500 while 2499.6 is in force, and that gap alone is not a change.
        QVERIFY(!barShown(books));
        QVERIFY(books.press(u"filing-quarterly"_s));
        QVERIFY(books.press(u"acc-settings-save"_s));
        QTRY_VERIFY(toastTexts(*books.page).contains(u"That ledger is not a bank."_s));
        const QList<FakeRequest> saves = books.sent("PUT", u"/settings"_s);
        QCOMPARE(saves.size(), 1);
        // Only the filing was changed, so the limit goes out as 2499.6; sending the field's 2500
        // would quietly alter it.
        QCOMPARE(saves.first().json()[u"deskLimit"_s].toDouble(), 2499.6);
        QCOMPARE(saves.first().json()[u"filing"_s].toString(), u"quarterly"_s);
        QVERIFY(barShown(books));
        // After a refusal the button must leave its busy state, or the user could not try again.
        QVERIFY(!books.find<BusyButton>(u"acc-settings-save"_s)->isBusy());
        QVERIFY(books.find<PaintedControl>(u"filing-quarterly"_s)->isSelected());
        // Undo puts every value back.
        QVERIFY(books.press(u"acc-settings-undo"_s));
        QVERIFY(!barShown(books));
        QVERIFY(books.find<PaintedControl>(u"filing-monthly"_s)->isSelected());
    }

    void theOwnerClosesAndOpensMonthsAgain()
    {
        BooksDesk books;
        QVERIFY(books.open(accountsRights(), AccTab::set));
        books.show({ .width = 1280 });
        QTRY_COMPARE(notTaken(books), 2);
        QWidget *june = books.find(u"month-row-2025-6"_s);
        QWidget *may = books.find(u"month-row-2025-5"_s);
        QWidget *april = books.find(u"month-row-2025-4"_s);
        // y grows downwards, so this means the newest month is on top.
        QVERIFY(june->y() < may->y() && may->y() < april->y());
        // June has neither button. April is closed and offers to open again, and May is open and
        // offers to close. The buttons carry the month's number in their names.
        QVERIFY(!june->findChild<QWidget *>(u"reopen-6"_s) && !june->findChild<QWidget *>(u"close-6"_s));
        QVERIFY(april->findChild<QWidget *>(u"reopen-4"_s));
        QVERIFY(may->findChild<QWidget *>(u"close-5"_s));
        QVERIFY(!books.find(u"month-row-pre"_s));
        books.shoot(u"acc-settings-months"_s, { .width = 1280 });
        books.shoot(u"acc-settings-months"_s, { .width = 1280, .dark = true, .language = Language::Bn });
        books.show({ .width = 1280 });

        books.desk.service.clearLog();
        QVERIFY(BooksDesk::press(books.find(u"month-row-2025-5"_s)->findChild<QWidget *>(u"close-5"_s)));
        // The row is looked up afresh for this press. As with the settings, a second press during
        // the first must not send a second request.
        QVERIFY(BooksDesk::press(books.find(u"month-row-2025-5"_s)->findChild<QWidget *>(u"close-5"_s)));
        QTRY_VERIFY(toastTexts(*books.page).contains(u"May 2025 is closed again"_s));
        QCOMPARE(books.sent("POST", u"/months/2025-05/close"_s).size(), 1);
        // The month is named in the path, so the request needs no body.
        QVERIFY(books.sent("POST", u"/months/2025-05/close"_s).first().body.isEmpty());
        QTRY_COMPARE(books.bookReads(), 1);

        // Presses April's button and waits for the reason field, since the dialog may come a
        // moment later. The row is found anew on each call because the books are read again in
        // between. If the field never comes the result is null, and the QVERIFY around the call
        // fails.
        const auto openDialog = [&]() -> QWidget * {
            BooksDesk::press(books.find(u"month-row-2025-4"_s)->findChild<QWidget *>(u"reopen-4"_s));
            QWidget *why = nullptr;
            // The assignment inside the condition is meant: it keeps the found field and also ends
            // the wait.
            QTest::qWaitFor([&] { return (why = books.page->window()->findChild<QWidget *>(u"reopen-why"_s)); });
            return why;
        };
        // Open means that the reason field exists in the window, so after closing the test has to
        // wait until the widget is really gone.
        const auto dialogOpen = [&] { return bool(books.page->window()->findChild<QWidget *>(u"reopen-why"_s)); };
        // Esc closes the dialog without a word; Enter does not confirm it.
        QVERIFY(openDialog());
        // Typing goes to the focused widget, so the field must have taken the focus before any
        // keys are sent.
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->objectName() == u"reopen-why"_s);
        auto *dialog = books.page->window()->findChild<HelpAlertDialog *>();
        QVERIFY(dialog);
        QCOMPARE(accessFaults(dialog).join(u"\n"_s), QString());
        QCOMPARE(tabWalkFaults(dialog).join(u"\n"_s), QString());
        // The walk left the keyboard on the dialog's first stop.
        QVERIFY(typeInto(books.page->window()->findChild<QWidget *>(u"reopen-why"_s),
            u"The GST bill of Ravi Das was wrong"_s));
        QVERIFY(pressOnFocus(Qt::Key_Return));
        // Gives a wrong confirmation time to happen; checking at once could pass before the dialog
        // had closed.
        settle();
        QVERIFY(dialogOpen());
        QCOMPARE(books.page->window()->findChild<QLineEdit *>(u"reopen-why"_s)->text(),
            u"The GST bill of Ravi Das was wrong"_s);
        books.shoot(u"acc-settings-reopen"_s, { .width = 1280 });
        books.show({ .width = 1280 });
        QVERIFY(pressOnFocus(Qt::Key_Escape));
        QTRY_VERIFY(!dialogOpen());
        // A blank reason sends nothing.
        QVERIFY(openDialog());
        // Spaces alone count as no reason. That nothing was sent is proved further down, where a
        // single reopen request is found in the log.
        QVERIFY(typeOnFocus(u"   "_s));
        QVERIFY(BooksDesk::press(books.page->window()->findChild<QWidget *>(u"reopen-go"_s)));
        QTRY_VERIFY(toastTexts(*books.page).contains(u"Pick a reason"_s));
        QVERIFY(openDialog());
        // The spaces around the reason are there on purpose; the request must carry the text
        // without them.
        QVERIFY(typeOnFocus(u"  The GST bill was wrong "_s));
        QVERIFY(BooksDesk::press(books.page->window()->findChild<QWidget *>(u"reopen-go"_s)));
        QTRY_VERIFY(toastTexts(*books.page).contains(u"April 2025 is open again"_s));
        const QList<FakeRequest> reopens = books.sent("POST", u"/months/2025-04/reopen"_s);
        // Covers the whole visit: neither the dialog closed with Esc nor the blank reason has sent
        // a request.
        QCOMPARE(reopens.size(), 1);
        QCOMPARE(reopens.first().json(), (QJsonObject { { u"reason"_s, u"The GST bill was wrong"_s } }));
        // One read after closing May and one after opening April, counted from the same
        // clearLog().
        QTRY_COMPARE(books.bookReads(), 2);
    }

    void aRefusedCloseIsAToastAndTheRowKeepsItsButton()
    {
        BooksDesk books;
        QVERIFY(books.open(accountsRights(), AccTab::set));
        // The :month in the route matches whichever month is closed. The text given here is what
        // the toast must show, word for word.
        books.desk.service.on("POST", u"/api/v1/hotels/h1/accounts/months/:month/close"_s,
            FakeAnswer::problem(409, u"No"_s, u"A bill of May is still open."_s, u"bill_open"_s));
        books.show({ .width = 1280 });
        QTRY_VERIFY(books.find(u"month-row-2025-5"_s));
        QVERIFY(BooksDesk::press(books.find(u"month-row-2025-5"_s)->findChild<QWidget *>(u"close-5"_s)));
        QTRY_VERIFY(toastTexts(*books.page).contains(u"A bill of May is still open."_s));
        // The refusal leaves May as it was, so the owner can press the same button again.
        QVERIFY(books.find(u"month-row-2025-5"_s)->findChild<QWidget *>(u"close-5"_s));
    }

    // The admin has the same rights as the owner, so only the role can account for the missing
    // month buttons.
    void anAdminSeesTheMonthsWithoutButtons()
    {
        BooksDesk books;
        QVERIFY(books.open(accountsRights(), AccTab::set, u"Admin"_s, [](QJsonObject &json) {
            QJsonObject settings = json[u"settings"_s].toObject();
            // With the books starting on 10 April an extra row for the time before appears; the
            // owner's test, without this date, expects no such row.
            settings[u"booksFrom"_s] = u"2025-04-10"_s;
            json[u"settings"_s] = settings;
        }));
        books.show({ .width = 1280 });
        QTRY_VERIFY(books.find(u"month-row-2025-4"_s));
        QVERIFY(books.find(u"month-row-pre"_s));
        QVERIFY(!books.find(u"reopen-4"_s) && !books.find(u"close-5"_s));
        // The ledger choices are still there: they hang on the setup right, which the admin has.
        QVERIFY(books.find(u"map-bank"_s));
    }

    // The user holds the view right alone. The ledger choices are left out, while the filing and
    // the limit are shown but disabled.
    void withoutTheSetupRightNothingChanges()
    {
        BooksDesk books;
        QVERIFY(books.open({ u"accounts.view"_s }, AccTab::set, u"Manager"_s));
        books.show({ .width = 390 });
        QTRY_VERIFY(books.find<AccSettingsTab>(u"AccSettingsTab"_s));
        QVERIFY(!books.find(u"map-cash"_s));
        QVERIFY(!books.find<QWidget>(u"filing-quarterly"_s)->isEnabled());
        QVERIFY(!books.find<QLineEdit>(u"desk-limit"_s)->isEnabled());
        // The press itself goes through, so what is tested is its effect: no bar, and no choice of
        // heads recorded.
        QVERIFY(books.press(u"head-tea"_s));
        QVERIFY(!barShown(books));
        QVERIFY(!books.find<AccSettingsTab>(u"AccSettingsTab"_s)->choices().heads);
        // On a phone the rights stand as blocks; the hotel takes cash and UPI only.
        QTRY_VERIFY(books.find(u"perm-setup"_s) && books.find(u"perm-setup"_s)->isVisible());
        QTRY_COMPARE(notTaken(books), 2);
        books.shoot(u"acc-settings-phone"_s, { .width = 390, .height = 2400 });
        books.shoot(u"acc-settings-phone"_s, { .width = 390, .height = 2400, .dark = true, .language = Language::Bn });
    }

    void theRightsStandAsATableFrom620OfCard()
    {
        BooksDesk books;
        QVERIFY(books.open(accountsRights(), AccTab::set));
        books.show({ .width = 1600 });
        QTRY_VERIFY(books.find(u"acc-set-rights-view"_s));
        QWidget *rights = books.find(u"acc-set-rights-view"_s);
        // The width is 0 until the layout has run, so the size is judged only after it.
        QTRY_VERIFY(rights->width() > 0);
        // The card is 652 wide here; on a phone it is narrower than 620.
        QVERIFY(books.find(u"acc-set-rights"_s)->width() >= 620);
        // The blocks exist in this layout too but are hidden behind the table, so the test asks
        // for their visibility and not their presence.
        QVERIFY(!books.find(u"perm-setup"_s)->isVisible());
        books.shoot(u"acc-settings"_s, { .width = 1600, .height = 1400 });
        books.shoot(u"acc-settings"_s, { .width = 1600, .height = 1400, .dark = true, .language = Language::Bn });
    }
};

// As the class is declared here and not in a header, the moc output is included below it.
TOLLORA_TEST_MAIN(AccSettingsTest)
#include "tst_acc_settings.moc"
