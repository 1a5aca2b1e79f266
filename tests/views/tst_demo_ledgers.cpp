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
#include "core/widgets/desk/desk_frame.h"
#include "features/accounts/accounts_page.h"
#include "features/accounts/ledgers/ledgers_tab.h"

#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct LedgersDemo {
    DemoProcess demo;
    DemoDesk desk { demo.baseUrl };
    QStringList went;
    Router router { { Route::page(u"/app/accounts"_s, {}, [](const RouteState &, Router &) { return new QWidget; }) },
        [](const Location &, const QWidget *) { return std::optional<Location>(); },
        [](const Location &) { return Location::parse(u"/app"_s); }, Location::parse(u"/app/accounts"_s) };

    bool opened(const QString &hotelId)
    {
        return demo.baseUrl.isValid() && desk.signedIn() && desk.openHotel(hotelId);
    }
    std::shared_ptr<AccountsApi> api() { return desk.container.read(accountsApiProvider); }
};

// The answer of a call once it ends; none for a failure.
template <typename T> std::optional<T> outcomeOf(QCoro::Task<T> task)
{
    return finishes(task) ? valueOf(task) : std::nullopt;
}

QStringList keysOf(const AccountsPage &page)
{
    QStringList keys;
    for (const LedgerRows *rows : page.findChildren<LedgerRows *>())
        if (rows->isVisibleTo(&page))
            for (const PaintedItem &item : rows->paintedItems())
                keys << item.key;
    return keys;
}

DeskFrame *openDialog()
{
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *frame = dynamic_cast<DeskFrame *>(widget); frame && frame->isVisible())
            return frame;
    return nullptr;
}

} // namespace

class TestDemoLedgers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theOwnerFindsAddsAndMovesLedgers_data()
    {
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
        QTRY_VERIFY(keysOf(page).contains(u"grp-current_assets"_s));
        QVERIFY(keysOf(page).contains(u"led-pl"_s));
        settle();
        QVERIFY(!saveShot(picture(&page), shotName(u"demo-ledgers-"_s + hotel, { .width = 1280 })).isEmpty());

        // A supplier added with a mobile lands on its statement; its group may still change.
        openAddLedger(demo.desk.container, &page, [&demo](const QString &to) { demo.went << to; });
        QTRY_VERIFY(openDialog());
        auto *name = openDialog()->findChild<QLineEdit *>(u"led-name"_s);
        QVERIFY(clickInto(name));
        QVERIFY(typeOnFocus(u"Maa Tara Bhandar"_s));
        QVERIFY(clickInto(openDialog()->findChild<QLineEdit *>(u"led-mobile"_s)));
        QVERIFY(typeOnFocus(u"98300 71829"_s));
        QVERIFY(pressOnFocus(Qt::Key_Return));
        QTRY_VERIFY_WITH_TIMEOUT(!openDialog(), 10000);
        QCOMPARE(demo.went.size(), 1);
        QVERIFY(demo.went.first().startsWith(u"/app/accounts/ledger/"_s));
        const QString id = demo.went.first().section(u'/', -1);
        const std::optional<QList<AccLedger>> found = outcomeOf(demo.api()->findLedgers(u"0071829"_s));
        QVERIFY(found && found->size() == 1);
        QCOMPARE(found->first().id, id);
        QCOMPARE(found->first().mobile, u"9830071829"_s);
        const std::optional<AccLedger> moved = outcomeOf(demo.api()->setLedgerGroup(id, u"sundry_debtors"_s));
        QVERIFY(moved && moved->group == u"sundry_debtors"_s);

        // A ledger with entries keeps its group.
        const std::optional<AccBooks> books = outcomeOf(demo.api()->books());
        QVERIFY(books);
        const AccLedger *cash = books->ledger(books->settings->cashLedgerId);
        QVERIFY(cash);
        QVERIFY(!outcomeOf(demo.api()->setLedgerGroup(cash->id, u"bank_accounts"_s)));
    }
};

TOLLORA_TEST_MAIN(TestDemoLedgers)
#include "tst_demo_ledgers.moc"
