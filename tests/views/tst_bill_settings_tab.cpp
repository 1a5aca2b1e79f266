// The bills tab of the hotel setup on the fake service: what it loads, the save bar it
// publishes, what a save sends (only the edited settings changed, a fractional percent kept),
// the checks before saving, the live preview following each change, the read-only user, and
// the rules of the next number and the made-up bill; pictures for review.

#include "accessible.h"
#include "bill_json.h"
#include "core/async/clock.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/desk/desk_bits.h"
#include "core/widgets/form/dropdown.h"
#include "core/widgets/form/save_bar.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/small_controls.h"
#include "fake_plugins.h"
#include "features/bills/settings/bill_settings_rules.h"
#include "features/bills/settings/bill_settings_tab.h"
#include "features/bills/settings/settings_preview.h"
#include "features/setup/setup_data/setup_data.h"
#include "focused_keys.h"
#include "session_desk.h"
#include "setup_json.h"
#include "shoot.h"
#include "shot_rows.h"
#include "test_main.h"
#include "toast_texts.h"

#include <QApplication>
#include <QJsonArray>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Drives the bills tab through one in-memory settings document: open() registers the answers,
// show() builds the tab and waits for its form, and a test then types or taps and reads back the
// tab, the save bar holder and the recorded PUT requests. A PUT is merged into the same document
// the next GET returns, so a save is seen by later loads. open() has to come before show(),
// because the tab loads through those handlers. The slots for the next number and the made-up bill
// call plain functions and need no desk.
const QString settingsAt = u"/api/v1/hotels/:id/bill-settings"_s;

struct SettingsDesk {
    SessionDesk desk;
    // The handlers read this at the moment of a request, so a test can change it before open() or
    // later, to play a change made elsewhere.
    QJsonObject settings = billSettingsJson();
    QJsonObject setup = setupSampleJson({ .floors = { { u"f1"_s, u"Ground"_s } }, .rooms = { { u"f1"_s, { u"101"_s } } } });
    SaveBarHolder bar;
    // Declared last so that it is destroyed first, while the container and the bar holder it was
    // given still exist.
    std::unique_ptr<BillSettingsTab> tab;

    // The handlers capture this desk by its address, so it must stay where it is once open() has
    // run.
    bool open(const QStringList &rights = { u"setup.rooms_rates"_s })
    {
        desk.service.on("GET", settingsAt, [this](const FakeRequest &) { return FakeAnswer::json(settings); });
        desk.service.on("PUT", settingsAt, [this](const FakeRequest &request) {
            QJsonObject saved = settings;
            const QJsonObject body = request.json();
            // The merge goes by top-level key: a sent key replaces the stored value whole, and
            // keys left out of the body stay as they were.
            for (auto it = body.constBegin(); it != body.constEnd(); ++it)
                saved.insert(it.key(), it.value());
            settings = saved;
            return FakeAnswer::json(saved);
        });
        desk.service.on("GET", u"/api/v1/hotels/:id/setup"_s, [this](const FakeRequest &) { return FakeAnswer::json(setup); });
        // The list has no bills, so the 0008 that the prefix test expects cannot come from a bill
        // in it.
        desk.service.on("GET", u"/api/v1/hotels/:id/bills"_s,
            FakeAnswer::json(QJsonObject { { u"counts"_s, QJsonObject { { u"all"_s, 0 } } }, { u"items"_s, QJsonArray() } }));
        return desk.openedWith(ownHotelJson(rights));
    }

    // Returns null when the form does not appear in time, so callers verify the pointer before
    // using it. canEdit is handed over apart from the rights given to open(); the read-only test
    // sets both. A second call would destroy the earlier tab and leave its pointers dangling.
    BillSettingsTab *show(ShotSetup look = {}, bool canEdit = true)
    {
        // A height of 0 means none was asked for: a look 900 wide gets 3000, one 1280 wide gets
        // 1800. A height set by the caller is kept.
        if (!look.height)
            look.height = look.width < 1024 ? 3000 : 1800;
        tab = std::make_unique<BillSettingsTab>(desk.container,
            BillSettingsTabInputs { SetupData::fromJson(setup, u"h1"_s), canEdit, &bar });
        showWithContext(tab.get(), look);
        if (!QTest::qWaitFor([&] { return tab->state() == u"form"_s; }))
            return nullptr;
        settle();
        return tab.get();
    }

    // Gives null for an unknown name and also for a child of another type. The tab must have been
    // shown first.
    template <typename T = QWidget> T *find(const QString &key) { return tab->findChild<T *>(key); }
    QLineEdit *line(const QString &key) { return find<QLineEdit>(key); }
    QList<FakeRequest> saves() { return desk.service.requestsTo("PUT", settingsAt); }
    void saveFromTheBar()
    {
        // The bar appears some time after the edit, so it is waited for. If it never comes, the
        // macro fails the test and returns before the empty value is read; it leaves only this
        // helper, not the slot that called it.
        QTRY_VERIFY(bar.value());
        bar.value()->onSave();
    }
};

} // namespace

class TestBillSettingsTab : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The field shows a rounded 12 for the stored 12.4. If that text were taken as an edit, the
    // form would open dirty, and saving the copies would send 12 in place of 12.4.
    void aFractionalPercentLoadsCleanAndSavingAnotherSettingKeepsIt()
    {
        SettingsDesk desk;
        desk.settings.insert(u"servicePercent"_s, 12.4);
        QVERIFY(desk.open());
        BillSettingsTab *tab = desk.show();
        QVERIFY(tab);
        QCOMPARE(desk.line(u"bs-percent"_s)->text(), u"12"_s);
        QVERIFY(!tab->isDirty());
        // Lets pending work run first: a bar published a moment late would slip past a check made
        // at once.
        settle();
        QVERIFY(!desk.bar.value());

        desk.find<NumberStepper>(u"bs-copies"_s)->raiseButton()->tap();
        QTRY_VERIFY(tab->isDirty());
        desk.saveFromTheBar();
        QTRY_COMPARE(desk.saves().size(), 1);
        const QJsonObject sent = desk.saves().first().json();
        QCOMPARE(sent.value(u"servicePercent"_s).toDouble(), 12.4);
        QCOMPARE(sent.value(u"copies"_s).toInt(), 3);
        // Everything else as it was stored.
        QJsonObject expected = BillSettings::fromJson(billSettingsJson()).copyWith({ .servicePercent = 12.4, .copies = 3 }).toJson();
        // Comparing the whole object shows that the body carries the full settings and not just
        // the edited keys. The expected one goes through fromJson and toJson as well, so the way
        // those write a value makes no difference.
        QCOMPARE(sent, expected);
        QTRY_VERIFY(toastTexts(*tab).contains(u"Bill settings saved"_s));
        QTRY_VERIFY(!desk.bar.value());
        QVERIFY(!tab->isDirty());
    }

    // Typing a1b leaves AB, as the digit is dropped and the letters are raised. Then cdef meets
    // three free places and gives ABCDE, without the f.
    void thePrefixTakesFiveLettersAndTheNumberFollowsIt()
    {
        SettingsDesk desk;
        QVERIFY(desk.open());
        BillSettingsTab *tab = desk.show();
        QVERIFY(tab);
        QLineEdit *prefix = desk.line(u"bs-prefix"_s);
        QVERIFY(typeInto(prefix, u"a1b"_s));
        QCOMPARE(prefix->text(), u"AB"_s);
        // Types into whatever has the focus, so it carries on after AB only because typeInto left
        // the focus in the prefix field.
        QVERIFY(typeOnFocus(u"cdef"_s));
        QCOMPARE(prefix->text(), u"ABCDE"_s);
        QVERIFY(tab->nextNumber().startsWith(u"ABCDE/"_s));
        // The middle part of the number depends on the date, so only the two ends are compared.
        QVERIFY(tab->nextNumber().endsWith(u"/0008"_s));
        QTRY_VERIFY(tab->preview()->shownBill());
        QCOMPARE(tab->preview()->shownBill()->number, tab->nextNumber());
    }

    // An empty percent stops the save only while the charge is on: the first try sets the error
    // and sends nothing. Switching the charge off clears the error, and the save then goes through
    // with the percent still empty.
    void aServiceChargeWithoutAPercentIsRefusedAndOffItGoes()
    {
        SettingsDesk desk;
        QVERIFY(desk.open());
        BillSettingsTab *tab = desk.show();
        QVERIFY(tab);
        QCOMPARE(accessible(desk.line(u"bs-percent"_s))->text(QAccessible::Name), u"Service charge %"_s);
        desk.line(u"bs-percent"_s)->clear();
        desk.saveFromTheBar();
        // A request sent by mistake needs time to reach the service, so the empty list means
        // something only after this.
        settle();
        QCOMPARE(tab->error(), std::optional(u"Service charge is 1% to 30%"_s));
        QVERIFY(desk.saves().isEmpty());
        desk.find<PaintedControl>(u"bs-service"_s)->tap();
        settle();
        QVERIFY(!tab->error());
        desk.saveFromTheBar();
        QTRY_COMPARE(desk.saves().size(), 1);
        QCOMPARE(desk.saves().first().json().value(u"serviceOn"_s).toBool(), false);
    }

    void ctrlSSavesOnce()
    {
        SettingsDesk desk;
        QVERIFY(desk.open());
        BillSettingsTab *tab = desk.show();
        QVERIFY(tab);
        QLineEdit *prefix = desk.line(u"bs-prefix"_s);
        QVERIFY(appendInto(prefix, u"X"_s));
        QVERIFY(tab->isDirty());
        QVERIFY(pressOnFocus(Qt::Key_S, Qt::ControlModifier));
        QTRY_COMPARE(desk.saves().size(), 1);
        QCOMPARE(desk.saves().first().json().value(u"prefix"_s).toString(), u"SGX"_s);
        // The second press has to find a clean form. Sent earlier, it could be a save of the same
        // edit and would prove nothing.
        QTRY_VERIFY(!tab->isDirty());
        QTest::keyClick(prefix, Qt::Key_S, Qt::ControlModifier);
        settle();
        QCOMPARE(desk.saves().size(), 1);
    }

    // Dirty is a comparison with the stored values, not a memory of having been touched, so two
    // taps on the same switch take the save bar away again.
    void switchingOnAndOffLeavesNoChange()
    {
        SettingsDesk desk;
        QVERIFY(desk.open());
        BillSettingsTab *tab = desk.show();
        QVERIFY(tab);
        desk.find<PaintedControl>(u"bs-service"_s)->tap();
        settle();
        QVERIFY(tab->isDirty());
        QTRY_VERIFY(desk.bar.value());
        desk.find<PaintedControl>(u"bs-service"_s)->tap();
        settle();
        QVERIFY(!tab->isDirty());
        QTRY_VERIFY(!desk.bar.value());
    }

    // One edited field holds back the whole newer answer: the note stays old too, although nobody
    // touched it. Discard then goes to the newest stored document, not to the one the form first
    // loaded.
    void aNewerAnswerWaitsForDiscardWhileTheFormHasEdits()
    {
        SettingsDesk desk;
        QVERIFY(desk.open());
        BillSettingsTab *tab = desk.show();
        QVERIFY(tab);
        desk.find<PaintedControl>(u"bs-paper-r58"_s)->tap();
        QTRY_COMPARE(tab->preview()->shownKind(), u"roll"_s);
        desk.settings.insert(u"note"_s, u"From another desk."_s);
        desk.desk.container.invalidate(billSettingsProvider);
        // The first load and the one after invalidate make two. Without this wait the next checks
        // could pass before the newer answer arrived.
        QTRY_COMPARE(desk.desk.service.requestsTo("GET", settingsAt).size(), 2);
        settle();
        QCOMPARE(tab->now().paper, u"r58"_s);
        QCOMPARE(tab->now().note, u"Check-out 11 am."_s);
        desk.bar.value()->onDiscard();
        settle();
        QCOMPARE(tab->now().paper, u"a4"_s);
        QCOMPARE(tab->now().note, u"From another desk."_s);
        QTRY_COMPARE(tab->preview()->shownKind(), u"paper"_s);
    }

    // The drop-down has no entry for 45 and falls back to index 0, but now() still holds 45, so
    // just opening the tab changes nothing.
    void aChoiceOutsideTheDropDownShowsTheFirstAndStays()
    {
        SettingsDesk desk;
        desk.settings.insert(u"lateFreeMinutes"_s, 45);
        QVERIFY(desk.open());
        BillSettingsTab *tab = desk.show();
        QVERIFY(tab);
        QCOMPARE(desk.find<Dropdown>(u"bs-free"_s)->currentIndex(), 0);
        QCOMPARE(tab->now().lateFreeMinutes, 45);
        QVERIFY(!tab->isDirty());
    }

    void aUserWhoMayNotChangeSeesTheNoteAndCanStillPickThePrinter()
    {
        SettingsDesk desk;
        desk.desk.platform.thermalPrinter->names = { u"POS-80"_s };
        QVERIFY(desk.open({}));
        BillSettingsTab *tab = desk.show({}, false);
        QVERIFY(tab);
        QVERIFY(!desk.line(u"bs-prefix"_s)->isEnabled());
        QVERIFY(!desk.find<PaintedControl>(u"bs-paper-a5"_s)->isEnabled());
        QVERIFY(!desk.find<QWidget>(u"bs-free"_s)->isEnabled());
        // The tap is made in code and not by the mouse, so this also checks that the stepper
        // itself refuses while it is disabled.
        desk.find<NumberStepper>(u"bs-copies"_s)->raiseButton()->tap();
        settle();
        QVERIFY(!tab->isDirty());
        QVERIFY(!desk.bar.value());
        desk.find<PaintedControl>(u"bs-roll"_s)->tap();
        PaintedControl *printer = nullptr;
        // The printer list opens in a window of its own, outside the tab's children, so all
        // top-level windows are searched. The search runs again on each try until the first
        // printer's row exists.
        QTRY_VERIFY((printer = [] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *found = top->findChild<PaintedControl *>(u"roll-printer-0"_s))
                    return found;
            return static_cast<PaintedControl *>(nullptr);
        }()));
        printer->tap();
        QTRY_VERIFY(tab->rollPrinter());
        QCOMPARE(tab->rollPrinter()->name, u"POS-80"_s);
    }

    // The financial year turns on 1 April: 31 March 2026 is still 25-26, the next day is 26-27.
    // Only two digits are kept, so 2099 gives 99-00. An empty prefix drops its slash too.
    void theNextNumberTakesTheFinancialYear_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("number");
        QTest::newRow("March") << u"INV"_s << QDate(2026, 3, 10) << u"INV/25-26/0042"_s;
        QTest::newRow("31 March") << u"INV"_s << QDate(2026, 3, 31) << u"INV/25-26/0042"_s;
        QTest::newRow("1 April") << u"INV"_s << QDate(2026, 4, 1) << u"INV/26-27/0042"_s;
        QTest::newRow("no prefix in May") << QString() << QDate(2026, 5, 2) << u"26-27/0042"_s;
        QTest::newRow("the year 2099") << QString() << QDate(2099, 6, 1) << u"99-00/0042"_s;
    }

    // The prefix and the year are replaced while 0042 is kept as it stands: it is not counted up,
    // and a new year does not restart it.
    void theNextNumberTakesTheFinancialYear()
    {
        QFETCH(QString, prefix);
        QFETCH(QDate, today);
        QTEST(nextBillNumber(prefix, u"SG/25-26/0042"_s, today), "number");
    }

    // A rate of 7,500 is still taxed at 5% (375) and 8,000 at 18% (1,440). Without a room type the
    // bill falls back to 1,200 at 5%, which gives 60 and 1,260.
    void theMadeUpBillTakesTheFirstRoomType_data()
    {
        QTest::addColumn<QJsonValue>("rate");
        QTest::addColumn<double>("tax");
        QTest::addColumn<double>("total");
        QTest::newRow("no room type") << QJsonValue() << 60.0 << 1260.0;
        QTest::newRow("₹8,000") << QJsonValue(8000) << 1440.0 << 9440.0;
        QTest::newRow("₹7,500") << QJsonValue(7500) << 375.0 << 7875.0;
    }

    void theMadeUpBillTakesTheFirstRoomType()
    {
        QFETCH(QJsonValue, rate);
        QFETCH(double, tax);
        QFETCH(double, total);
        QJsonObject doc = setupSampleJson({ .types = rate.isNull() ? QStringList() : QStringList { u"t1"_s } });
        if (!rate.isNull()) {
            // Qt's JSON getters return copies, so the changed type has to be put back into the
            // array and the array into the document.
            QJsonArray types = doc.value(u"roomTypes"_s).toArray();
            QJsonObject type = types.first().toObject();
            type.insert(u"rateNight"_s, rate);
            types[0] = type;
            doc.insert(u"roomTypes"_s, types);
        }
        const Bill bill = madeUpBill(SetupData::fromJson(doc, u"h1"_s), true, QDateTime(QDate(2026, 12, 16), QTime(9, 0)));
        QCOMPARE(bill.tax, tax);
        QCOMPARE(bill.total, total);
        QCOMPARE(bill.rows.size(), 1);
        // Check-in is noon of the day before the given moment, whatever its hour: 16 December
        // 09:00 gives 15 December 12:00.
        QCOMPARE(bill.checkIn, QDateTime(QDate(2026, 12, 15), QTime(12, 0)));
        const Bill plain = madeUpBill(SetupData::fromJson(doc, u"h1"_s), false, QDateTime(QDate(2026, 12, 16), QTime(9, 0)));
        QCOMPARE(plain.tax, 0.0);
        QVERIFY(plain.taxes.isEmpty());
    }

    void pictures_data() { addShotRows({ 1280, 900, 390 }); }

    void pictures()
    {
        const ShotSetup setup = shotRow();
        SettingsDesk desk;
        QVERIFY(desk.open());
        BillSettingsTab *tab = desk.show(setup);
        QVERIFY(tab);
        // A picture taken before the preview has its bill would show it unfinished.
        QTRY_COMPARE_WITH_TIMEOUT(tab->preview()->shownKind(), u"paper"_s, 5000);
        settle();
        QVERIFY(!saveShot(picture(tab), shotName(u"bill-settings"_s, setup)).isEmpty());
    }
};

TOLLORA_TEST_MAIN(TestBillSettingsTab)
#include "tst_bill_settings_tab.moc"
