// The sections of the accounts page and the kinds of report, as route segments name them.

#include "features/accounts/acc_tab.h"
#include "features/reports/rep_kind.h"
#include "test_main.h"

using namespace Qt::StringLiterals;

class RouteSectionsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The section's name can differ from its segment: expenses gives exp. A path that names no
    // section, or lies outside the accounts, falls back to home.
    void anAccountsSectionIsNamedByItsFirstSegment_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("section");
        QTest::newRow("the page itself") << u"/app/accounts"_s << u"home"_s;
        QTest::newRow("nothing after the slash") << u"/app/accounts/"_s << u"home"_s;
        QTest::newRow("a segment") << u"/app/accounts/expenses"_s << u"exp"_s;
        // Empty segments are skipped, so day is the first real one, and the x after it is ignored.
        QTest::newRow("empty segments first, more after") << u"/app/accounts//day/x"_s << u"day"_s;
        QTest::newRow("no section's segment") << u"/app/accounts/ledger"_s << u"home"_s;
        QTest::newRow("not under the accounts") << u"/app/bills/day"_s << u"home"_s;
        QTest::newRow("gst") << u"/app/accounts/gst"_s << u"gst"_s;
    }
    void anAccountsSectionIsNamedByItsFirstSegment()
    {
        QFETCH(QString, path);
        // QTEST compares with the current row's value in the named column.
        QTEST(AccTab::of(path).name(), "section");
    }

    // Unlike a section, a kind has no fallback: another case or an empty text gives none, and the
    // caller must handle that.
    void aReportKindIsNamedExactly()
    {
        QCOMPARE(RepKind::of(u"register"_s), std::optional<RepKind>(RepKind::guestRegister));
        QCOMPARE(RepKind::of(u"work"_s)->name(), u"work"_s);
        QVERIFY(!RepKind::of(u"Work"_s));
        QVERIFY(!RepKind::of(QString()));
    }
};

TOLLORA_TEST_MAIN(RouteSectionsTest)
#include "tst_route_sections.moc"
