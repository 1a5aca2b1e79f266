// The guest documents page on the fake service: the two places and the Drive's controls by what
// the service allows, connecting (the consent page opened only when it is https), choosing the
// place, disconnecting after the question, the move card and its bar, one action at a time, the
// byte counts in words, and pictures for review.

#include "access_audit.h"
#include "core/state/provider_container.h"
#include "core/widgets/controls/painted_control.h"
#include "features/guests/bytes_words.h"
#include "features/guests/docs_settings_page.h"
#include "features/guests/guests_state.h"
#include "front_desk.h"
#include "shot_rows.h"
#include "test_main.h"
#include "toast_texts.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Runs the documents settings page against a fake service that answers from one JSON object, then
// checks the widgets the page builds and the requests it sends. DocsDesk holds that object: a test
// changes it, calls openWith to register the routes and open the desk, then showPage to build the
// page and wait for its storage card. The routes read the object when a request arrives, so a
// later change is seen once the page reads again. Controls are looked up by key, and a null result
// means the page does not offer that control.
const QString storagePath = u"/api/v1/hotels/:id/docs/storage"_s;
const QString connectPath = u"/api/v1/hotels/:id/docs/storage/drive/connect"_s;
const QString disconnectPath = u"/api/v1/hotels/:id/docs/storage/drive/disconnect"_s;
const QString moveAgainPath = u"/api/v1/hotels/:id/docs/storage/move-again"_s;

struct DocsDesk : FrontDesk {
    // The starting answer: photos kept at the stay, no Drive account, changes allowed. An empty
    // driveAccount is what the page takes as not connected. The 1572864 bytes are 1.5 × 1,048,576,
    // which the page words as 1.5 MB.
    QJsonObject state { { u"place"_s, u"stay"_s }, { u"driveAccount"_s, QString() }, { u"canChange"_s, true },
        { u"driveReady"_s, true }, { u"files"_s, 12 },
        { u"photos"_s, QJsonObject { { u"canTake"_s, true }, { u"usedBytes"_s, 1572864 } } } };
    // Read when the connect request is answered, so a test has to set it before it taps the
    // button.
    QString consent = u"https://accounts.google.com/o/oauth2/consent?x=1"_s;
    // When true, the connect request gets no answer, which keeps the page busy for as long as the
    // test needs.
    bool holdConnect = false;
    // Null until showPage runs. Adding the page to the window's layout makes it the window's
    // child, so nothing here deletes it.
    DocsSettingsPage *page = nullptr;

    // The route handlers capture this desk and read its members at each request, so the desk must
    // stay in place while the page can still ask. Call it before showPage, because the page reads
    // the storage route as soon as it is built.
    bool openWith()
    {
        desk.service.on("GET", storagePath, [this](const FakeRequest &) { return FakeAnswer::json(state); });
        desk.service.on("PUT", storagePath, [this](const FakeRequest &request) {
            // The chosen place is kept in the state, so a GET after this PUT agrees with its
            // answer.
            state.insert(u"place"_s, request.json().value(u"place"_s));
            return FakeAnswer::json(state);
        });
        desk.service.on("POST", connectPath, [this](const FakeRequest &) {
            if (holdConnect)
                return FakeAnswer::hold();
            return FakeAnswer::json(QJsonObject { { u"url"_s, consent } });
        });
        desk.service.on("POST", disconnectPath, [this](const FakeRequest &) {
            // Disconnecting clears the account and also brings the place back to the stay. The
            // next answer then describes a hotel that was never connected, and the page offers
            // ds-connect again.
            state.insert(u"driveAccount"_s, QString());
            state.insert(u"place"_s, u"stay"_s);
            return FakeAnswer::json(state);
        });
        // The state is answered unchanged, because the tests only count this request.
        desk.service.on("POST", moveAgainPath, [this](const FakeRequest &) { return FakeAnswer::json(state); });
        return open({});
    }

    // Builds the page in a layout without margins, so it fills the window. The first read is
    // answered through the event loop, so the method waits for the storage card and returns false
    // if it does not come in time.
    bool showPage(ShotSetup shot = {})
    {
        show(shot);
        auto *column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        page = new DocsSettingsPage(desk.container, [] {});
        column->addWidget(page);
        return QTest::qWaitFor([&] { return named<QWidget>(u"ds-storage"_s) != nullptr; });
    }

    // Gives null when the key is missing or belongs to another kind of widget. A test that taps
    // the result must first know that the control is there.
    PaintedControl *control(const QString &key) { return named<PaintedControl>(key); }
    // A missing label reads as an empty string, so comparing it with expected words fails with a
    // message instead of crashing on a null pointer.
    QString text(const QString &key) { return named<QLabel>(key) ? named<QLabel>(key)->text() : QString(); }
    int calls(const QByteArray &method, const QString &path) const
    {
        return desk.service.requestsTo(method, path).size();
    }
};

} // namespace

// Each test builds its own DocsDesk, so no state passes from one to the next. Qt Test pairs a slot
// with the one of the same name ending in _data and runs it once for each row.
class TestDocsSettingsPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The unit follows from the raw byte count, before rounding. So 1048575 bytes, one short of a
    // megabyte, stay in kilobytes and round to 1,024 KB, and 1073741823 bytes give 1,024 MB in the
    // same way. 512 bytes read as 1 KB, not as 0 KB.
    void byteCountsInWords_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("words");
        QTest::newRow("nothing") << qint64(0) << u"0 KB"_s;
        QTest::newRow("512 bytes") << qint64(512) << u"1 KB"_s;
        QTest::newRow("just under a megabyte") << qint64(1048575) << u"1,024 KB"_s;
        QTest::newRow("a megabyte and a half") << qint64(1572864) << u"1.5 MB"_s;
        QTest::newRow("just under a gigabyte") << qint64(1073741823) << u"1,024 MB"_s;
        QTest::newRow("a gigabyte") << qint64(1073741824) << u"1 GB"_s;
        QTest::newRow("a gigabyte and a half") << qint64(1610612736) << u"1.5 GB"_s;
    }
    void byteCountsInWords()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, words);
        QCOMPARE(bytesWords(Ctx {}, bytes), words);
    }

    // Each change is laid over the desk's starting state. Keys in the shown column must exist and
    // keys in the hidden column must not; a key in neither column is not checked for that row.
    void theControlsFollowWhatTheServiceAllows_data()
    {
        QTest::addColumn<QJsonObject>("change");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::newRow("not connected") << QJsonObject {} << QStringList { u"ds-connect"_s }
                                       << QStringList { u"ds-use-drive"_s, u"ds-disconnect"_s, u"ds-use-stay"_s };
        QTest::newRow("connected, kept here") << QJsonObject { { u"driveAccount"_s, u"hotel@gmail.com"_s } }
                                              << QStringList { u"ds-use-drive"_s, u"ds-change"_s, u"ds-disconnect"_s }
                                              << QStringList { u"ds-connect"_s, u"ds-use-stay"_s };
        QTest::newRow("connected, on the Drive")
            << QJsonObject { { u"driveAccount"_s, u"hotel@gmail.com"_s }, { u"place"_s, u"drive"_s } }
            << QStringList { u"ds-use-stay"_s, u"ds-change"_s, u"ds-disconnect"_s }
            << QStringList { u"ds-use-drive"_s };
        // An account is connected here, yet without driveReady the page offers neither to change
        // nor to disconnect it.
        QTest::newRow("drive not set up")
            << QJsonObject { { u"driveAccount"_s, u"hotel@gmail.com"_s }, { u"driveReady"_s, false } } << QStringList {}
            << QStringList { u"ds-connect"_s, u"ds-change"_s, u"ds-disconnect"_s };
        // The move has failed, which brings the ds-move-again button when changes are allowed.
        // Without that right the notice that the Drive is down stays, and the buttons that would
        // act on it go.
        QTest::newRow("may not change") << QJsonObject { { u"canChange"_s, false }, { u"driveDown"_s, true },
            { u"place"_s, u"drive"_s },
            { u"move"_s, QJsonObject { { u"to"_s, u"drive"_s }, { u"total"_s, 4 }, { u"failed"_s, true } } } }
                                        << QStringList { u"ds-down"_s }
                                        << QStringList { u"ds-connect"_s, u"ds-use-stay"_s, u"ds-connect-again"_s,
                                               u"ds-move-again"_s };
    }
    void theControlsFollowWhatTheServiceAllows()
    {
        QFETCH(QJsonObject, change);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        DocsDesk desk;
        // Insert replaces a key that is already there, so a row names just the keys that differ
        // from the starting state.
        for (auto each = change.begin(); each != change.end(); ++each)
            desk.state.insert(each.key(), each.value());
        QVERIFY(desk.openWith());
        QVERIFY(desk.showPage());
        for (const QString &key : shown)
            QVERIFY2(desk.named<QWidget>(key), qPrintable(key));
        for (const QString &key : hidden)
            QVERIFY2(!desk.named<QWidget>(key), qPrintable(key));
        // Checked for every row: the owner-only note stands exactly when canChange is false.
        QCOMPARE(desk.named<QWidget>(u"ds-owner-only"_s) != nullptr, !desk.state.value(u"canChange"_s).toBool());
    }

    // The scheme decides. The http row has the same host as the https row and is still refused.
    void connectingOpensOnlyASecureConsentPage_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << u"https://accounts.google.com/o/oauth2/consent?x=1"_s << true;
        QTest::newRow("http") << u"http://accounts.google.com/consent"_s << false;
        QTest::newRow("another scheme") << u"javascript:alert(1)"_s << false;
    }
    void connectingOpensOnlyASecureConsentPage()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        DocsDesk desk;
        desk.consent = address;
        QVERIFY(desk.openWith());
        QVERIFY(desk.showPage());
        desk.control(u"ds-connect"_s)->tap();
        // The first read came with the page and the second follows the connect answer, in the
        // refused rows too. Waiting for the second shows the action got past its request, so the
        // busy check below cannot pass before the action has begun.
        QTRY_COMPARE(desk.calls("GET", storagePath), 2);
        QTRY_VERIFY(!desk.page->isBusy());
        // The launcher of the test platform keeps the addresses it was asked to open, so a refused
        // address must leave its list empty.
        QCOMPARE(desk.desk.platform.urlLauncher->opened.size(), opened ? 1 : 0);
        QCOMPARE(desk.page->consentOpened(), opened);
        settle();
        QCOMPARE(desk.named<QWidget>(u"ds-opened"_s) != nullptr, opened);
        // Once the Drive shows as connected, the hint goes.
        desk.state.insert(u"driveAccount"_s, u"hotel@gmail.com"_s);
        // The change above was made on the service's side alone. Invalidating the provider makes
        // the page read again and find the account.
        desk.desk.container.invalidate(docsStorageProvider);
        QTRY_VERIFY(desk.named<QWidget>(u"ds-account"_s));
        // This matters for the https row, where the flag was true a moment ago; in the other rows
        // it was false already.
        QVERIFY(!desk.page->consentOpened());
        QCOMPARE(desk.text(u"ds-account"_s), u"Connected · hotel@gmail.com"_s);
    }

    void oneActionRunsAtATime()
    {
        DocsDesk desk;
        desk.holdConnect = true;
        QVERIFY(desk.openWith());
        QVERIFY(desk.showPage());
        // Both calls run before the event loop does and go past the button, so the page itself has
        // to refuse the second one.
        desk.page->connectDrive();
        desk.page->connectDrive();
        QTRY_COMPARE(desk.calls("POST", connectPath), 1);
        QVERIFY(desk.page->isBusy());
        QTRY_VERIFY(!desk.control(u"ds-connect"_s)->isEnabled());
        desk.page->choosePlace(u"stay"_s);
        // Gives a wrongly sent PUT time to arrive; a count of zero taken at once would prove
        // nothing.
        settle();
        QCOMPARE(desk.calls("PUT", storagePath), 0);
    }

    void choosingThePlaceSaysSoAndReadsAgain()
    {
        DocsDesk desk;
        desk.state.insert(u"driveAccount"_s, u"hotel@gmail.com"_s);
        QVERIFY(desk.openWith());
        QVERIFY(desk.showPage());
        desk.control(u"ds-use-drive"_s)->tap();
        QTRY_COMPARE(desk.calls("PUT", storagePath), 1);
        // The whole body is compared, so a field sent besides the place would fail the test.
        QCOMPARE(desk.desk.service.requestsTo("PUT", storagePath).last().json(),
            (QJsonObject { { u"place"_s, u"drive"_s } }));
        QTRY_VERIFY(toastTexts(desk.window).contains(u"Changed. The photos move by themselves."_s));
        QTRY_VERIFY(desk.named<QWidget>(u"ds-use-stay"_s));
    }

    void disconnectingAsksFirst()
    {
        DocsDesk desk;
        desk.state.insert(u"driveAccount"_s, u"hotel@gmail.com"_s);
        QVERIFY(desk.openWith());
        QVERIFY(desk.showPage());
        desk.control(u"ds-disconnect"_s)->tap();
        QTRY_VERIFY(desk.control(u"ds-disconnect-no"_s));
        desk.control(u"ds-disconnect-no"_s)->tap();
        // The first question must be gone before the button is tapped again, or the next wait
        // could find the old question's controls.
        QTRY_VERIFY(!desk.control(u"ds-disconnect-no"_s));
        settle();
        QCOMPARE(desk.calls("POST", disconnectPath), 0);
        desk.control(u"ds-disconnect"_s)->tap();
        QTRY_VERIFY(desk.control(u"ds-disconnect-yes"_s));
        desk.control(u"ds-disconnect-yes"_s)->tap();
        QTRY_COMPARE(desk.calls("POST", disconnectPath), 1);
        QTRY_VERIFY(desk.named<QWidget>(u"ds-connect"_s));
    }

    // A move without failed or done counts as going, even when its total is 0. That row also
    // covers the case where a share worked out as moved over total would divide by zero.
    void theMoveCardFollowsTheMove_data()
    {
        QTest::addColumn<QJsonObject>("move");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("again");
        QTest::newRow("going") << QJsonObject { { u"to"_s, u"drive"_s }, { u"total"_s, 40 }, { u"moved"_s, 10 } }
                               << u"Moving 40 photos to Google Drive"_s << u"10 of 40"_s << false;
        QTest::newRow("done") << QJsonObject { { u"to"_s, u"stay"_s }, { u"total"_s, 40 }, { u"moved"_s, 40 },
            { u"done"_s, true } }
                              << u"Moved: all 40 photos are on Tollora."_s << u"40 of 40"_s << false;
        QTest::newRow("nothing to move") << QJsonObject { { u"to"_s, u"drive"_s }, { u"total"_s, 0 },
            { u"moved"_s, 0 } } << u"Moving 0 photos to Google Drive"_s
                                         << u"0 of 0"_s << false;
        // The service's error ends with its own full stop, so the page sets it into the sentence
        // as it stands, before the words about nothing being deleted.
        QTest::newRow("stopped") << QJsonObject { { u"to"_s, u"drive"_s }, { u"total"_s, 40 }, { u"moved"_s, 3 },
            { u"failed"_s, true }, { u"error"_s, u"The Drive is full."_s } }
                                 << u"Moving 40 photos to Google Drive"_s << u"3 of 40"_s << true;
    }
    void theMoveCardFollowsTheMove()
    {
        QFETCH(QJsonObject, move);
        QFETCH(QString, title);
        QFETCH(QString, count);
        QFETCH(bool, again);
        DocsDesk desk;
        desk.state.insert(u"move"_s, move);
        QVERIFY(desk.openWith());
        QVERIFY(desk.showPage());
        QCOMPARE(desk.text(u"ds-move-title"_s), title);
        QCOMPARE(desk.text(u"ds-move-count"_s), count);
        QCOMPARE(desk.control(u"ds-move-again"_s) != nullptr, again);
        if (again) {
            QCOMPARE(
                desk.text(u"ds-move-stopped"_s), u"The move stopped: The Drive is full. Nothing old was deleted."_s);
            desk.control(u"ds-move-again"_s)->tap();
            QTRY_COMPARE(desk.calls("POST", moveAgainPath), 1);
        }
    }

    void thePhotosCardCountsFilesAndSize()
    {
        DocsDesk desk;
        // This replaces the whole photos object, so canTake and usedBytes have to be given again.
        // The driveDown inside it belongs to the photos card and is apart from the one at the top
        // of the state.
        desk.state.insert(u"photos"_s,
            QJsonObject { { u"canTake"_s, true }, { u"usedBytes"_s, 1572864 }, { u"driveDown"_s, true },
                { u"waitDaysLeft"_s, 20 } });
        QVERIFY(desk.openWith());
        QVERIFY(desk.showPage());
        QCOMPARE(desk.text(u"ds-use-line"_s), u"12 photo files · 1.5 MB on Tollora · kept a year after check-out"_s);
        QVERIFY(desk.named<QWidget>(u"gd-drive-down"_s));
    }

    // The state brings up the account's buttons, the notice that the Drive is down and a stopped
    // move together, so one walk meets them all. Both lists of faults are joined, so a failure
    // prints every one found.
    void everyControlIsMetByTabAndScreenReaders()
    {
        DocsDesk desk;
        desk.state.insert(u"driveAccount"_s, u"hotel@gmail.com"_s);
        desk.state.insert(u"driveDown"_s, true);
        desk.state.insert(u"move"_s, QJsonObject { { u"to"_s, u"stay"_s }, { u"total"_s, 4 }, { u"failed"_s, true } });
        QVERIFY(desk.openWith());
        QVERIFY(desk.showPage());
        settle();
        const QStringList faults = accessFaults(&desk.window) + tabWalkFaults(&desk.window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n"_s)));
    }

    void pictures_data() { addShotRows({ 390, 1280 }); }
    // A move under way, 12 of 40, on a Drive that is down with photos waiting, so the notices and
    // the bar are in one picture. The test fails when no picture is saved; it compares the picture
    // with nothing.
    void pictures()
    {
        DocsDesk desk;
        desk.state.insert(u"driveAccount"_s, u"sagarika.hotel@gmail.com"_s);
        desk.state.insert(u"place"_s, u"drive"_s);
        desk.state.insert(u"driveDown"_s, true);
        desk.state.insert(u"waitDaysLeft"_s, 24);
        desk.state.insert(u"waiting"_s, 3);
        desk.state.insert(u"move"_s, QJsonObject { { u"to"_s, u"drive"_s }, { u"total"_s, 40 }, { u"moved"_s, 12 } });
        QVERIFY(desk.openWith());
        const ShotSetup shot = shotRow(1500);
        QVERIFY(desk.showPage(shot));
        settle();
        QVERIFY(!saveShot(picture(&desk.window), shotName(u"docs-settings"_s, shot)).isEmpty());
    }
};

// The class with Q_OBJECT is declared in a .cpp, so the moc output has to be included after it, or
// its meta-object code would be missing at link time.
TOLLORA_TEST_MAIN(TestDocsSettingsPage)
#include "tst_docs_settings_page.moc"
