// The ledgers section on the demo service's sample hotels as the owner: the tree, the search,
// a supplier added with a mobile, and a ledger's group changed before its first entry and
// refused after it.

#include "accessible.h"
#include "demo_desk.h"
#include "demo_hotels.h"
#include "demo_process.h"
#include "focused_keys.h"
#include "shoot.h"
#include "task_outcome.h"
#include "test_main.h"

#include "core/routing/router.h"
#include "core/whatsapp/mobile_number.h"
#include "core/widgets/desk/desk_frame.h"
#include "features/accounts/accounts_page.h"
#include "features/accounts/acc_widgets/equal_box.h"
#include "features/accounts/ledgers/ledgers_tab.h"
#include "features/accounts/ledgers/opening_tab.h"
#include "features/accounts/ledgers/statement_tab.h"
#include "fake_plugins.h"
#include "toast_texts.h"

#include <QLineEdit>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

// The members are built in the order they stand here: the desk takes its address from the process,
// so demo must come before it. They go in reverse, so the desk is gone before the process it talks
// to. Each slot makes its own LedgersDemo; went gathers the addresses that the add dialog's
// callback is given.
struct LedgersDemo {
    DemoProcess demo;
    DemoDesk desk { demo.baseUrl };
    QStringList went;
    Router router { { Route::page(u"/app/accounts"_s, {}, [](const RouteState &, Router &) { return new QWidget; }) },
        [](const Location &, const QWidget *) { return std::optional<Location>(); },
        [](const Location &) { return Location::parse(u"/app"_s); }, Location::parse(u"/app/accounts"_s) };

    // The steps run left to right and stop at the first that fails: a service without a valid
    // address is never signed in to, and a hotel is opened only once the sign-in has worked.
    // Callers check the answer before they build a page.
    bool opened(const QString &hotelId, const QString &email = demoOwnerEmail, const QString &name = u"Ananya Sen"_s)
    {
        return demo.baseUrl.isValid() && desk.signedIn(email, name) && desk.openHotel(hotelId);
    }
    std::shared_ptr<AccountsApi> api() { return desk.container.read(accountsApiProvider); }
};

// The answer of a call once it ends; none for a failure.
template <typename T> std::optional<T> outcomeOf(QCoro::Task<T> task)
{
    // The task is waited for first and read only then. It is held by value, so it lives through
    // both calls. A call that does not end in time gives none as well.
    return finishes(task) ? valueOf(task) : std::nullopt;
}

QStringList keysOf(const AccountsPage &page)
{
    // Keys come from the rows the page would show, in the order they are painted. isVisibleTo
    // leaves out rows under a hidden parent without asking whether the page itself is on screen.
    QStringList keys;
    for (const LedgerRows *rows : page.findChildren<LedgerRows *>())
        if (rows->isVisibleTo(&page))
            for (const PaintedItem &item : rows->paintedItems())
                keys << item.key;
    return keys;
}

DeskFrame *openDialog()
{
    // All the application's widgets are searched, so the dialog is found whichever window it
    // belongs to. Null means no frame is visible, which lets the tests wait on this both for
    // opening and for closing. With several frames visible the choice would be arbitrary, so one
    // dialog at a time is assumed.
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *frame = dynamic_cast<DeskFrame *>(widget); frame && frame->isVisible())
            return frame;
    return nullptr;
}

bool pressNamed(QWidget *root, const QString &key)
{
    // A hidden widget of the same name is passed over, and with a root given so is one in another
    // window. If several still match, the last one found is pressed.
    QWidget *control = nullptr;
    for (QWidget *widget : QApplication::allWidgets())
        if (widget->objectName() == key && widget->isVisible() && (!root || widget->window() == root->window()))
            control = widget;
    // False rather than a failure, so that a caller can poll until the control has appeared.
    if (!control)
        return false;
    // The press goes through the accessibility action, as a screen reader's would, so the
    // control's place and size on screen do not matter.
    accessible(control)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

// A control that is not found gives an empty string, so the comparison fails with a readable text
// instead of a crash.
QString spokenOf(QWidget *control) { return control ? accessible(control)->text(QAccessible::Name) : QString(); }

// In milliseconds, for the steps that wait on the service's answer.
constexpr int demoWait = 20000;

} // namespace

class TestDemoLedgers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theOwnerFindsAddsAndMovesLedgers_data()
    {
        // The hotel's id is also part of the screenshot's name, which keeps the two rows from
        // writing the same picture.
        QTest::addColumn<QString>("hotel");
        QTest::newRow("lodge") << lodgeId;
        QTest::newRow("town") << townHotelId;
    }
    void theOwnerFindsAddsAndMovesLedgers()
    {
        QFETCH(QString, hotel);
        LedgersDemo demo;
        QVERIFY(demo.opened(hotel));
        AccountsPage page(demo.desk.container, demo.router, AccTab::led, std::nullopt, std::nullopt);
        showWithContext(&page, { .width = 1280, .height = 1000 });
        QTRY_VERIFY_WITH_TIMEOUT(page.findChild<LedgersTab *>(), 10000);
        // The group row is waited for because the tree fills after the tab appears. The ledger
        // below is then checked at once, so it must arrive along with the groups.
        QTRY_VERIFY(keysOf(page).contains(u"grp-current_assets"_s));
        QVERIFY(keysOf(page).contains(u"led-pl"_s));
        settle();
        QVERIFY(!saveShot(picture(&page), shotName(u"demo-ledgers-"_s + hotel, { .width = 1280 })).isEmpty());

        // A supplier added with a mobile lands on its statement; its group may still change.
        openAddLedger(demo.desk.container, &page, [&demo](const QString &to) { demo.went << to; });
        // The dialog has to be up before its fields are looked for, as openDialog() gives null
        // until then.
        QTRY_VERIFY(openDialog());
        auto *name = openDialog()->findChild<QLineEdit *>(u"led-name"_s);
        QVERIFY(clickInto(name));
        QVERIFY(typeOnFocus(u"Maa Tara Bhandar"_s));
        QVERIFY(clickInto(openDialog()->findChild<QLineEdit *>(u"led-mobile"_s)));
        // Typed with a space, as people write it; the saved ledger is expected to hold the ten
        // digits alone.
        QVERIFY(typeOnFocus(u"98300 71829"_s));
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QTRY_VERIFY_WITH_TIMEOUT(!openDialog(), 10000);
        QCOMPARE(demo.went.size(), 1);
        QVERIFY(demo.went.first().startsWith(u"/app/accounts/ledger/"_s));
        // The id is the last part of the address: "/app/accounts/ledger/abc" gives "abc".
        const QString id = demo.went.first().section(u'/', -1);
        // These are the last seven digits of 9830071829, and they run across the place where the
        // space was typed. Exactly one match is expected, so no sample ledger may hold the same
        // run of digits.
        const std::optional<QList<AccLedger>> found = outcomeOf(demo.api()->findLedgers(u"0071829"_s));
        QVERIFY(found && found->size() == 1);
        QCOMPARE(found->first().id, id);
        QCOMPARE(found->first().mobile, u"9830071829"_s);
        // Nothing has been entered on the new ledger yet, so the change goes through and the
        // answer already carries the new group.
        const std::optional<AccLedger> moved = outcomeOf(demo.api()->setLedgerGroup(id, u"sundry_debtors"_s));
        QVERIFY(moved && moved->group == u"sundry_debtors"_s);

        // A ledger with entries keeps its group.
        const std::optional<AccBooks> books = outcomeOf(demo.api()->books());
        QVERIFY(books);
        // The cash ledger stands for one with entries. Its id is read from the books' settings
        // rather than written here.
        const AccLedger *cash = books->ledger(books->settings->cashLedgerId);
        QVERIFY(cash);
        // A refusal comes back as a failed call, which outcomeOf turns into none.
        QVERIFY(!outcomeOf(demo.api()->setLedgerGroup(cash->id, u"bank_accounts"_s)));
    }

    void aGuestsStatementGoesOutAsALinkOnWhatsApp()
    {
        LedgersDemo demo;
        QVERIFY(demo.opened(lodgeId));
        const std::optional<AccBooks> books = outcomeOf(demo.api()->books());
        QVERIFY(books);
        // The guest is chosen by what the test needs, not by a fixed id: a ten-digit mobile to
        // send to, and a ledger that is not joined into another.
        const auto guest = std::find_if(books->ledgers.cbegin(), books->ledgers.cend(),
            [](const AccLedger &ledger) { return ledger.guest() && ledger.mobile.size() == 10 && !ledger.joinedInto; });
        QVERIFY(guest != books->ledgers.cend());
        AccountsPage page(demo.desk.container, demo.router, AccTab::stmt, guest->id, std::nullopt);
        showWithContext(&page, { .width = 1280, .height = 1000 });
        QTRY_VERIFY_WITH_TIMEOUT(page.findChild<TableCard *>(u"stmt-table"_s), demoWait);
        QTRY_VERIFY(pressNamed(&page, u"stmt-send"_s));
        // The WhatsApp button is not there until the send button has been pressed, so the press is
        // tried again until it is found.
        QTRY_VERIFY_WITH_TIMEOUT(pressNamed(&page, u"rp-wa"_s), demoWait);
        // A reference, so that the wait below sees the address arrive; a copy would stay at the
        // length it had here.
        const QList<QUrl> &opened = demo.desk.platform.urlLauncher->opened;
        QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, demoWait);
        // QUrlQuery decodes percent escapes but leaves a plus sign as it is, so pluses standing
        // for spaces are turned back by hand.
        const QString text = QUrlQuery(opened.first()).queryItemValue(u"text"_s, QUrl::FullyDecoded).replace(u'+', u' ');
        const QStringList lines = text.split(u'\n');
        // WhatsApp shows text between asterisks in bold, so this checks that the message opens
        // with a bold heading.
        QVERIFY2(lines.first().startsWith(u'*') && lines.first().endsWith(u'*'), qPrintable(text));
        QVERIFY2(lines.last().startsWith(u"Your statement: http"_s), qPrintable(text));
        QVERIFY2(text.contains(guest->name), qPrintable(text));
        QTRY_VERIFY_WITH_TIMEOUT(toastTexts(*page.window()).contains(u"Statement sent to "_s + mobileWords(guest->mobile)),
            demoWait);
        QTRY_VERIFY_WITH_TIMEOUT(pressNamed(&page, u"link-stop"_s), demoWait);
    }

    void theTownHotelsOpeningsAreTypedUntilEqualAndSaved()
    {
        LedgersDemo demo;
        QVERIFY(demo.opened(townHotelId));
        AccountsPage page(demo.desk.container, demo.router, AccTab::open, std::nullopt, std::nullopt);
        showWithContext(&page, { .width = 1280, .height = 1000 });
        QTRY_VERIFY_WITH_TIMEOUT(page.findChild<EqualBox *>(u"op-summary"_s), demoWait);
        // The gap of ₹2,500 is what the capital row lacks: it stands at 132500 and the test raises
        // it to 135000.
        QVERIFY2(spokenOf(page.findChild<EqualBox *>(u"op-summary"_s)).startsWith(u"Difference: ₹2,500."_s),
            qPrintable(spokenOf(page.findChild<EqualBox *>(u"op-summary"_s))));
        // The cash opening is missing: its row stands at 0.
        QVERIFY(page.findChild<QWidget *>(u"op-row-l-cash"_s));
        auto *capital = page.findChild<QLineEdit *>(u"op-l-capital-cr"_s);
        QVERIFY(capital);
        QCOMPARE(capital->text(), u"132500"_s);
        QVERIFY(typeInto(capital, u"135000"_s));
        // The sides agree as soon as the amount is typed, before anything is saved, so there is no
        // wait here.
        QVERIFY(page.findChild<EqualBox *>(u"op-summary"_s)->isEqual());
        QVERIFY(pressNamed(&page, u"op-save"_s));
        QTRY_VERIFY_WITH_TIMEOUT(toastTexts(*page.window()).contains(u"Opening balances saved"_s), demoWait);
        // Read from the service again, so that the check covers what was stored and not what the
        // page shows.
        const std::optional<AccOpening> saved = outcomeOf(demo.api()->opening());
        QVERIFY(saved);
        const auto row = std::find_if(saved->rows.cbegin(), saved->rows.cend(),
            [](const OpeningRow &one) { return one.ledgerId == u"l-capital"_s; });
        QVERIFY(row != saved->rows.cend());
        // Amounts are in paise and a credit is negative: 135000 × 100 gives -13500000.
        QCOMPARE(row->amountPaise(), -13500000);
        // The box is looked up afresh on each try, so the check holds even if saving makes the
        // page build a new one.
        QTRY_VERIFY_WITH_TIMEOUT(page.findChild<EqualBox *>(u"op-summary"_s)->isEqual(), demoWait);
        settle();
        QVERIFY(!saveShot(picture(&page), shotName(u"demo-opening-town"_s, { .width = 1280 })).isEmpty());
    }

    void theLodgesClosedOpeningsSayWhoMayPutThemRight_data()
    {
        // Both rows open the same hotel, so only who is signed in changes the note. The accountant
        // is told about the role and not about the closed month.
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("note");
        QTest::newRow("owner") << demoOwnerEmail << u"Ananya Sen"_s
                               << u"The first month is closed, so opening balances are locked. Put things right with a Journal."_s;
        QTest::newRow("accountant") << u"debasish.mondal@sagarika.in"_s << u"Debasish Mondal"_s
                                    << u"Only the owner and an admin change opening balances."_s;
    }
    void theLodgesClosedOpeningsSayWhoMayPutThemRight()
    {
        QFETCH(QString, email);
        QFETCH(QString, name);
        QFETCH(QString, note);
        LedgersDemo demo;
        QVERIFY(demo.opened(lodgeId, email, name));
        AccountsPage page(demo.desk.container, demo.router, AccTab::open, std::nullopt, std::nullopt);
        showWithContext(&page, { .width = 1280, .height = 1000 });
        QTRY_VERIFY_WITH_TIMEOUT(page.findChild<QWidget *>(u"op-lock"_s), demoWait);
        QCOMPARE(spokenOf(page.findChild<QWidget *>(u"op-lock"_s)), note);
        // findChildren also finds hidden widgets, so the boxes must be absent and not merely out
        // of sight or disabled.
        QVERIFY(page.findChildren<OpeningBox *>().isEmpty());
    }
};

// A class with Q_OBJECT declared in a source file needs its generated moc code included at the end
// of that same file, or the test does not link.
TOLLORA_TEST_MAIN(TestDemoLedgers)
#include "tst_demo_ledgers.moc"
