// Starting and setting the books on the demo service: the cottages start their books from the
// start page; at the lodge the owner sees its months closed, opened again and open with their
// buttons, and the manager the same months without any.

#include "demo_desk.h"
#include "demo_hotels.h"
#include "demo_process.h"
#include "focused_keys.h"
#include "shoot.h"
#include "test_main.h"

#include "core/routing/router.h"
#include "features/accounts/accounts_page.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct BooksDemo {
    DemoProcess demo;
    DemoDesk desk { demo.baseUrl };
    Router router { { Route::page(u"/app/accounts"_s, {}, [](const RouteState &, Router &) { return new QWidget; }) },
        [](const Location &, const QWidget *) { return std::optional<Location>(); },
        [](const Location &) { return Location::parse(u"/app"_s); }, Location::parse(u"/app/accounts"_s) };

    bool opened(const QString &hotelId, const QString &email, const QString &name)
    {
        return demo.baseUrl.isValid() && desk.signedIn(email, name) && desk.openHotel(hotelId);
    }
};

// The months' rows by their status word: the buttons each holds.
QStringList monthButtons(const QWidget *page)
{
    QStringList rows;
    for (const QWidget *row : page->findChildren<QWidget *>()) {
        if (!row->objectName().startsWith(u"month-row-"_s) || row->objectName() == u"month-row-pre"_s)
            continue;
        QString held;
        for (const QWidget *button : row->findChildren<QWidget *>()) {
            if (button->objectName().startsWith(u"reopen-"_s) || button->objectName().startsWith(u"close-"_s))
                held = button->objectName().section(u'-', 0, 0);
        }
        rows << (held.isEmpty() ? u"none"_s : held);
    }
    return rows;
}

} // namespace

class TestDemoStartBooks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theCottagesStartTheirBooks()
    {
        BooksDemo demo;
        QVERIFY(demo.opened(u"kopai-cottages"_s, u"sourav.pal@mandarmanigrand.in"_s, u"Sourav Pal"_s));
        AccountsPage page(demo.desk.container, demo.router, AccTab::home, std::nullopt, std::nullopt);
        showWithContext(&page, { .width = 1280, .height = 900 });
        QApplication::setActiveWindow(&page);
        QTRY_COMPARE_WITH_TIMEOUT(page.shown(), AccShown::start, 10000);
        QVERIFY(typeInto(page.findChild<QWidget *>(u"acc-start-cash"_s), u"4,500"_s));
        settle();
        QVERIFY(!saveShot(picture(&page), u"demo-start-books"_s).isEmpty());
        QAccessible::queryAccessibleInterface(page.findChild<QWidget *>(u"acc-start-go"_s))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE_WITH_TIMEOUT(page.shown(), AccShown::section, 10000);
    }

    void theLodgesOwnerAndManagerSeeItsMonths_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("owner");
        QTest::newRow("owner") << demoOwnerEmail << u"Ananya Sen"_s << true;
        QTest::newRow("manager") << u"subhash.mondal@gmail.com"_s << u"Subhash Mondal"_s << false;
    }
    void theLodgesOwnerAndManagerSeeItsMonths()
    {
        QFETCH(QString, email);
        QFETCH(QString, name);
        BooksDemo demo;
        QVERIFY(demo.opened(lodgeId, email, name));
        AccountsPage page(demo.desk.container, demo.router, AccTab::set, std::nullopt, std::nullopt);
        const ShotSetup setup { .width = 1600, .height = 1400 };
        showWithContext(&page, setup);
        QFETCH(bool, owner);
        QTRY_VERIFY_WITH_TIMEOUT(!monthButtons(&page).isEmpty(), 10000);
        // Newest first: the month now is open; of the months before, one opened again, the
        // others closed (the one before the 11th of this month still open).
        const QStringList buttons = monthButtons(&page);
        QCOMPARE(buttons.first(), u"none"_s);
        QCOMPARE(buttons.count(u"close"_s), owner ? 1 : 0);
        QVERIFY(owner ? buttons.count(u"reopen"_s) >= 2 : buttons.count(u"none"_s) == buttons.size());
        settle();
        QVERIFY(!saveShot(picture(&page), shotName(u"demo-acc-settings-"_s + QString::fromLatin1(QTest::currentDataTag()), setup))
                     .isEmpty());
    }
};

TOLLORA_TEST_MAIN(TestDemoStartBooks)
#include "tst_demo_start_books.moc"
