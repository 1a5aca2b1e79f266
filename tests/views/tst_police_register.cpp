// The police register screen on the fake service: locked without the right, a blank recipient
// refused, a register printed on paper recorded once and a cancelled print not at all, the
// export with ID photos recorded before any photo is fetched, the Form C lines copied, the layout
// editor's columns and save, and pictures for review.

#include "access_audit.h"
#include "core/overlay/overlay.h"
#include "core/widgets/band/page_header.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/form/search_field.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/pane_layout.h"
#include "features/guests/guests_screens.h"
#include "features/guests/register/form_c.h"
#include "features/guests/register/layout_editor.h"
#include "features/guests/register/police_register.h"
#include "focused_keys.h"
#include "front_desk.h"
#include "jpeg_picture.h"
#include "shot_rows.h"
#include "test_main.h"
#include "toast_texts.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The right that openWith grants unless a test passes its own list; the locked test swaps it for
// another right to show that the register stays shut.
const QString give = u"register.export"_s;
// Used both to set up the fake answers and to look up logged requests, so a route and the checks
// on it stay in step.
const QString registerPath = u"/api/v1/hotels/:id/register"_s;

// One field as the layouts answer offers it, with its label in both languages so that the editor
// can be tested in either.
QJsonObject field(const QString &key, const QString &group, const QString &en, const QString &bn)
{
    return { { u"key"_s, key }, { u"group"_s, group }, { u"en"_s, en }, { u"bn"_s, bn } };
}

// The order matters: the editor test expects the first eight keys, in this order, as the starting
// columns. The last two, rate and visa, are offered but not started with, which is why the new
// layout test can add rate by hand.
QJsonArray fields()
{
    return { field(u"sl"_s, u"staff"_s, u"Serial"_s, u"ক্রমিক"_s), field(u"name"_s, u"guest"_s, u"Name"_s, u"নাম"_s),
        field(u"age"_s, u"guest"_s, u"Age"_s, u"বয়স"_s), field(u"address"_s, u"guest"_s, u"Address"_s, u"ঠিকানা"_s),
        field(u"nation"_s, u"guest"_s, u"Nationality"_s, u"জাতীয়তা"_s),
        field(u"idType"_s, u"guest"_s, u"ID"_s, u"আইডি"_s), field(u"inAt"_s, u"stay"_s, u"Arrived"_s, u"আগমন"_s),
        field(u"room"_s, u"stay"_s, u"Room"_s, u"ঘর"_s), field(u"rate"_s, u"money"_s, u"Rate"_s, u"ভাড়া"_s),
        field(u"visa"_s, u"guest"_s, u"Visa"_s, u"ভিসা"_s) };
}

// A column of a saved layout. One with on false stays in the layout but must not be drawn, as the
// age column shows.
QJsonObject column(const QString &key, const QString &label, bool on = true)
{
    return { { u"key"_s, key }, { u"label"_s, label }, { u"on"_s, on } };
}

// One guest line. The sides name the ID pictures held for the guest, and the export asks for them
// in the order given here; a guest without sides causes no photo request.
QJsonObject row(const QString &id, QJsonObject values, bool foreign = false, QJsonArray sides = {})
{
    return { { u"guestId"_s, id }, { u"values"_s, values }, { u"sides"_s, sides }, { u"foreign"_s, foreign } };
}

// The fake front desk with the register's routes and data added. Call openWith first, then place,
// because the screen reads its layouts and rows from the routes that openWith sets up. The
// handlers capture this desk and read its members when a request arrives, so data changed between
// requests shows in the next answer, and the desk must outlive the screen's requests.
struct RegisterDesk : FrontDesk {
    // A default layout with six shown columns and one switched off. Its labels differ from the
    // fields' own on purpose: inAt is offered as Arrived but named Came here, so a test can tell
    // which label was drawn.
    QJsonArray layouts { QJsonObject { { u"id"_s, u"l1"_s }, { u"name"_s, u"Digha thana"_s }, { u"isDefault"_s, true },
        { u"columns"_s,
            QJsonArray { column(u"sl"_s, u"No."_s), column(u"name"_s, u"Guest"_s), column(u"address"_s, u"Address"_s),
                column(u"idType"_s, u"ID"_s), column(u"inAt"_s, u"Came"_s), column(u"room"_s, u"Room"_s),
                column(u"age"_s, u"Age"_s, false) } } } };
    // Three guests, each covering a different case: g1 is not foreign and has two ID sides, g2 is
    // foreign and has two, g3 has none and only a name and room. So an export with photos makes 2
    // + 2 + 0 = 4 photo requests, and Form C shows one card.
    QJsonArray rows { row(u"g1"_s,
                          { { u"name"_s, u"Asha Roy"_s }, { u"address"_s, u"12 Lake Road, Kolkata"_s },
                              { u"idType"_s, u"aadhaar"_s }, { u"inAt"_s, u"2026-03-06T14:00:00"_s },
                              { u"room"_s, u"101"_s }, { u"idNo"_s, u"XXXX XXXX 4821"_s } },
                          false, { u"front"_s, u"back"_s }),
        row(u"g2"_s,
            { { u"name"_s, u"Emma Clarke"_s }, { u"nation"_s, u"British"_s }, { u"passport"_s, u"K4729163"_s },
                { u"visa"_s, u"VT8812034, tourist"_s }, { u"inAt"_s, u"2026-03-06T14:00:00"_s }, { u"to"_s, u"Puri"_s },
                { u"address"_s, u"14 Kings Road, Brighton"_s }, { u"idType"_s, u"passport"_s },
                { u"room"_s, u"101"_s } },
            true, { u"photo"_s, u"visa"_s }),
        row(u"g3"_s, { { u"name"_s, u"Ramen Roy"_s }, { u"room"_s, u"102"_s } }) };
    bool canDocs = true;
    // Null until place runs, so only tests that call place may use it.
    PoliceRegister *screen = nullptr;

    // Both reading the layouts and saving one answer with this, so a save returns the whole list
    // with the new layout in it.
    QJsonObject layoutsAnswer() const
    {
        return { { u"layouts"_s, layouts }, { u"fields"_s, fields() }, { u"canDocs"_s, canDocs } };
    }

    // Sets up every register route before opening the desk, so no request from the screen can come
    // ahead of its answer. The result is that of open, and tests check it before going on.
    bool openWith(const QStringList &rights = { give })
    {
        desk.service.on("GET", registerPath + u"/layouts"_s,
            [this](const FakeRequest &) { return FakeAnswer::json(layoutsAnswer()); });
        desk.service.on("GET", registerPath, [this](const FakeRequest &) {
            return FakeAnswer::json(QJsonObject { { u"rows"_s, rows } });
        });
        // A key is handed out only when the export takes ID photos; otherwise it is null. The
        // export test then checks that each photo request carries this k-1, which ties the photos
        // to the recorded export.
        desk.service.on("POST", registerPath + u"/exported"_s, [](const FakeRequest &request) {
            const bool docs = request.json().value(u"withDocs"_s).toBool();
            return FakeAnswer::json(QJsonObject {
                { u"key"_s, docs ? QJsonValue(u"k-1"_s) : QJsonValue() }, { u"watermark"_s, u"For Digha PS only"_s } });
        });
        // One of the four photos fails with not found, so the export test also shows that a
        // missing picture is still asked for, and that the file is saved without it.
        desk.service.on("GET", registerPath + u"/photo"_s, [](const FakeRequest &request) {
            // The foreign guest's visa page is not on the service.
            if (request.queryValue(u"side"_s) == u"visa")
                return FakeAnswer::notFound();
            return FakeAnswer::bytes(jpegPicture(Qt::darkCyan), "image/jpeg");
        });
        // Stores the posted layout under a fixed id and appends it before answering, so the answer
        // already holds l2 beside l1. The id is the same each time, so one desk suits one save.
        desk.service.on("POST", registerPath + u"/layouts"_s, [this](const FakeRequest &request) {
            QJsonObject made = request.json();
            made.insert(u"id"_s, u"l2"_s);
            layouts.append(made);
            return FakeAnswer::json(layoutsAnswer());
        });
        return open(rights);
    }

    // Adds the screen to the window's column before showing it, then lets pending work run. The
    // window's layout takes the screen over, so tests use the returned pointer but never delete
    // it.
    PoliceRegister *place(ShotSetup shot = {})
    {
        screen = new PoliceRegister(desk.container);
        columnOf(&window)->addWidget(screen);
        show(shot);
        settle();
        return screen;
    }

    // Finds a widget by object name inside the window, or gives null when there is none of that
    // name and type. Tests rely on the null to check that something is absent.
    template <typename T = QWidget> T *named(const QString &key) { return window.findChild<T *>(key); }
    // A failed check here marks the test as failed but, by default, returns only from this helper;
    // the calling test runs on to its next line. The same holds for typeGiven.
    void tap(const QString &key)
    {
        auto *control = named<PaintedControl>(key);
        QVERIFY2(control, qPrintable(key));
        control->tap();
        settle();
    }
    void typeGiven(const QString &text)
    {
        auto *given = named<QLineEdit>(u"rg-given"_s);
        QVERIFY(given);
        QVERIFY(typeInto(given, text));
        settle();
    }
    // The screen fills in after its requests are answered, so tests wait for both the page and its
    // preview before touching anything.
    bool loaded() { return named(u"rg-page"_s) && named(u"rg-preview"_s); }
    // The exports recorded so far, read afresh from the service's log at each call, so it can be
    // polled while waiting.
    QList<FakeRequest> records() const { return desk.service.requestsTo("POST", registerPath + u"/exported"_s); }
    // The first toast's text, or an empty string when no toast is up, so an empty result means
    // that nothing was said.
    QString toast() { return toastTexts(window).value(0); }
};

} // namespace

// Each test builds its own RegisterDesk, so saved layouts, logged requests and print jobs do not
// carry over from one test to the next.
class TestPoliceRegister : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lockedWithoutTheRightAndNothingRead()
    {
        RegisterDesk desk;
        // Another right is given rather than none, so the lock has to come from the missing
        // register right and not from an empty list.
        QVERIFY(desk.openWith({ u"frontdesk.check_in_out"_s }));
        desk.place();
        QTRY_VERIFY(desk.named(u"rg-locked"_s));
        QVERIFY(!desk.named(u"rg-page"_s));
        // Counted only after the locked view is up. The sum covers both the layouts and the rows,
        // so a single read of either fails the test.
        QCOMPARE(desk.reads(u"register/layouts"_s) + desk.reads(u"register"_s), 0);
    }

    void theChosenLayoutsShownColumnsAndTheCount()
    {
        RegisterDesk desk;
        QVERIFY(desk.openWith());
        PoliceRegister *screen = desk.place();
        QTRY_VERIFY(desk.loaded());
        QCOMPARE(screen->layout()->id, u"l1"_s);
        // What a drawing adds is shown a turn later.
        QTRY_VERIFY(shownLabels(desk.window).contains(u"3 guests"_s));
        const QStringList shown = shownLabels(desk.window);
        // Came is the layout's label for inAt, and Age is the column switched off. The guest data
        // holds the ID type only as the lower-case code passport, so the capitalised word must
        // come from the screen's own wording.
        QVERIFY(shown.contains(u"Came"_s));
        QVERIFY(!shown.contains(u"Age"_s));
        QVERIFY(shown.contains(u"Passport"_s));
    }

    // The page is made and measured before it joins the window, as the router makes it: the
    // layouts are still asked for in the screen's language.
    void aBengaliScreenAsksForItsLayoutsInBengali()
    {
        RegisterDesk desk;
        QVERIFY(desk.openWith());
        QWidget *page = policeRegisterPage(desk.desk.container);
        // Polishing and measuring make the page do its early work while it has no window, and
        // settle then lets any request started too soon go out. Bengali is set only later, by
        // show.
        page->ensurePolished();
        page->sizeHint();
        settle();
        columnOf(&desk.window)->addWidget(page);
        desk.show({ .language = Language::Bn });
        QTRY_VERIFY(desk.loaded());
        const QList<FakeRequest> asked = desk.desk.service.requestsTo("GET", registerPath + u"/layouts"_s);
        QVERIFY(!asked.isEmpty());
        // The first request is the one checked: an early one in another language would fail here
        // even if a Bengali one followed it.
        QCOMPARE(asked.first().query.queryItemValue(u"lang"_s), u"bn"_s);
        auto *header = desk.window.findChild<PageHeader *>();
        QVERIFY(header);
        QCOMPARE(header->title(), u"রিপোর্ট"_s);
    }

    // Picking one end past the other moves both ends to the picked day. From 1 to 9 March, a start
    // of 12 March gives 12 to 12, and an end of 25 February gives 25 to 25. A pick that keeps the
    // order, such as an end of 5 March, changes that end alone and gives 1 to 5.
    void pickedDaysKeepTheirOrder()
    {
        const RegisterRange march { QDate(2026, 3, 1), QDate(2026, 3, 9) };
        QCOMPARE(march.withFrom(QDate(2026, 3, 12)), (RegisterRange { QDate(2026, 3, 12), QDate(2026, 3, 12) }));
        QCOMPARE(march.withFrom(QDate(2026, 2, 20)), (RegisterRange { QDate(2026, 2, 20), QDate(2026, 3, 9) }));
        QCOMPARE(march.withTo(QDate(2026, 2, 25)), (RegisterRange { QDate(2026, 2, 25), QDate(2026, 2, 25) }));
        QCOMPARE(march.withTo(QDate(2026, 3, 5)), (RegisterRange { QDate(2026, 3, 1), QDate(2026, 3, 5) }));
    }

    void aBlankRecipientIsRefusedAndTypingClearsIt()
    {
        RegisterDesk desk;
        QVERIFY(desk.openWith());
        PoliceRegister *screen = desk.place();
        QTRY_VERIFY(desk.loaded());
        // Three spaces rather than nothing, so the check must ignore blanks instead of only
        // testing for an empty field.
        desk.typeGiven(u"   "_s);
        desk.tap(u"rg-give"_s);
        QTRY_COMPARE(
            screen->givenToError(), u"Write who gets it: it is printed on every page and written in History."_s);
        QTRY_VERIFY(shownLabels(desk.window).contains(screen->givenToError()));
        // The refusal has to stop everything after it: no export is recorded and the print sheet
        // does not open.
        QVERIFY(desk.records().isEmpty());
        QVERIFY(!desk.named(u"report-sheet"_s));
        // The error goes on the first key, and the rest of the keys still land.
        desk.typeGiven(u"Digha PS"_s);
        QTRY_VERIFY(screen->givenToError().isEmpty());
        QCOMPARE(desk.named<QLineEdit>(u"rg-given"_s)->text(), u"Digha PS"_s);
        // Clearing the error redraws part of the screen while the user types; the field must keep
        // the focus, or later keys would be lost.
        QCOMPARE(QApplication::focusWidget(), desk.named<QLineEdit>(u"rg-given"_s));
    }

    void aRegisterGivenOnPaperIsRecordedOnce()
    {
        RegisterDesk desk;
        QVERIFY(desk.openWith());
        desk.place();
        QTRY_VERIFY(desk.loaded());
        // The spaces around the name are there to be trimmed; the recorded givenTo further down
        // must be the bare name.
        desk.typeGiven(u"  Digha PS  "_s);
        desk.tap(u"rg-give"_s);
        QTRY_VERIFY(desk.named(u"rp-print"_s));
        desk.tap(u"rp-print"_s);
        QTRY_COMPARE(desk.records().size(), 1);
        QTRY_VERIFY(!desk.toast().isEmpty());
        // The toast comes first, then one more turn of pending work, so that a late second record
        // would have arrived before the count is taken again.
        settle();
        QCOMPARE(desk.records().size(), 1);
        const QJsonObject body = desk.records().first().json();
        // A register printed on paper is recorded with the format pdf, without documents, and with
        // the number of guests listed, here the three rows.
        QCOMPARE(body.value(u"format"_s).toString(), u"pdf"_s);
        QCOMPARE(body.value(u"withDocs"_s).toBool(), false);
        QCOMPARE(body.value(u"guests"_s).toInt(), 3);
        QCOMPARE(body.value(u"layout"_s).toString(), u"Digha thana"_s);
        QCOMPARE(body.value(u"givenTo"_s).toString(), u"Digha PS"_s);
        QCOMPARE(desk.desk.platform.printing->jobs.size(), 1);
        // The paper starts turned, as a wide register needs.
        const QSizeF paper = desk.desk.platform.printing->jobs.first().layout.fullRect(QPageLayout::Millimeter).size();
        QVERIFY(paper.width() > paper.height());
    }

    void aCancelledPrintRecordsNothing()
    {
        RegisterDesk desk;
        QVERIFY(desk.openWith());
        // Must be set before the print button is tapped, since it decides how the fake printing
        // ends the job.
        desk.desk.platform.printing->outcome = PrintOutcome::Cancelled;
        desk.place();
        QTRY_VERIFY(desk.loaded());
        desk.typeGiven(u"Digha PS"_s);
        desk.tap(u"rg-give"_s);
        QTRY_VERIFY(desk.named(u"rp-print"_s));
        desk.tap(u"rp-print"_s);
        // The job does reach the printing side, so it is the cancelled outcome, not the lack of a
        // job, that must keep the record from being made.
        QTRY_COMPARE(desk.desk.platform.printing->jobs.size(), 1);
        // Waits until the print overlay has closed before looking for records; checked sooner, an
        // empty list could only mean that the work had not finished.
        QTRY_VERIFY(!desk.named(u"job-overlay"_s));
        settle();
        QVERIFY(desk.records().isEmpty());
    }

    void theExportWithPhotosIsRecordedBeforeAnyPhotoIsFetched()
    {
        RegisterDesk desk;
        QVERIFY(desk.openWith());
        // The folder and its contents are removed when this goes out of scope, so the saved file
        // is read back within the test.
        QTemporaryDir dir;
        const QString path = dir.filePath(u"register.xlsx"_s);
        desk.desk.platform.files->answer = path;
        PoliceRegister *screen = desk.place();
        QTRY_VERIFY(desk.loaded());
        desk.typeGiven(u"Digha PS"_s);
        desk.tap(u"rg-docs"_s);
        desk.tap(u"rg-give"_s);
        QTRY_VERIFY(desk.named(u"rg-xlsx"_s));
        desk.tap(u"rg-xlsx"_s);
        // The toast naming the path is the sign that the export has finished, so the log read
        // below is complete.
        QTRY_COMPARE(desk.toast(), u"Saved: "_s + path);
        QVERIFY(!screen->isBusy());
        const QList<FakeRequest> log = desk.desk.service.log();
        // Walks the log in the order the requests came. The index stays at -1 until the export
        // record is met, so a photo request seen before it fails at once; each later one must
        // carry the key that the record returned.
        qsizetype recorded = -1;
        QStringList fetched;
        for (qsizetype i = 0; i < log.size(); ++i) {
            if (log[i].path.endsWith(u"/register/exported"_s))
                recorded = i;
            if (log[i].path.endsWith(u"/register/photo"_s)) {
                QVERIFY2(recorded >= 0 && recorded < i, "a photo was fetched before the export was recorded");
                QCOMPARE(log[i].queryValue(u"key"_s), u"k-1"_s);
                fetched << log[i].queryValue(u"guest"_s) + u'/' + log[i].queryValue(u"side"_s);
            }
        }
        // Photos are asked for guest by guest in row order, and by each guest's sides in their
        // given order. The visa page is in the list although it is not found, and g3 adds nothing.
        QCOMPARE(fetched, (QStringList { u"g1/front"_s, u"g1/back"_s, u"g2/photo"_s, u"g2/visa"_s }));
        const QJsonObject body = desk.records().first().json();
        QCOMPARE(body.value(u"format"_s).toString(), u"xlsx"_s);
        QCOMPARE(body.value(u"withDocs"_s).toBool(), true);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // An xlsx file is a zip archive, and those begin with the letters PK, so this tells a real
        // workbook from an empty or plain text file.
        QVERIFY(saved.readAll().startsWith("PK"));
    }

    void aCancelledSaveLeavesTheRecordAndSaysNothing()
    {
        RegisterDesk desk;
        QVERIFY(desk.openWith());
        // No path stands for a user who closed the save dialog. The export is recorded all the
        // same, because with ID photos the record is made before the file is saved.
        desk.desk.platform.files->answer = std::nullopt;
        PoliceRegister *screen = desk.place();
        QTRY_VERIFY(desk.loaded());
        desk.typeGiven(u"Digha PS"_s);
        desk.tap(u"rg-docs"_s);
        desk.tap(u"rg-give"_s);
        QTRY_VERIFY(desk.named(u"rg-pdf"_s));
        desk.tap(u"rg-pdf"_s);
        QTRY_COMPARE(desk.records().size(), 1);
        // First the record, then the end of the busy state, then pending work: only after all
        // three does a missing toast prove that the screen stays silent.
        QTRY_VERIFY(!screen->isBusy());
        settle();
        QVERIFY(desk.toast().isEmpty());
    }

    void formCCopiesTheForeignGuestsLines()
    {
        RegisterDesk desk;
        QVERIFY(desk.openWith());
        desk.place();
        QTRY_VERIFY(desk.loaded());
        desk.tap(u"rg-tab-formc"_s);
        QTRY_VERIFY(desk.named(u"rg-formc-0"_s));
        // Only one of the three guests is foreign, so a second card would mean that the others had
        // been let in.
        QVERIFY(!desk.named(u"rg-formc-1"_s));
        QWidget *card = desk.named(u"rg-formc-0"_s);
        QTRY_VERIFY(shownLabels(*card).contains(u"Emma Clarke"_s));
        const QStringList shown = shownLabels(*card);
        for (const QString &value : { u"Emma Clarke"_s, u"British"_s, u"K4729163"_s, u"VT8812034, tourist"_s, u"Puri"_s,
                 u"14 Kings Road, Brighton"_s })
            QVERIFY2(shown.contains(value), qPrintable(value));
        // Seven lines, each filled one with a copy button.
        const QList<PaintedControl *> copies = card->findChildren<PaintedControl *>();
        QCOMPARE(copies.size(), 7);
        // The buttons follow the order of the lines, and the third line is the passport number, so
        // the clipboard must hold exactly that.
        copies[2]->tap();
        settle();
        QCOMPARE(QGuiApplication::clipboard()->text(), u"K4729163"_s);
        QTRY_COMPARE(desk.toast(), u"Copied"_s);
    }

    // Calls formCLines directly with a guest who has only a name. All seven lines are still
    // returned; the passport line at index 2 has an empty value, while the one at index 4 has a
    // dash as its value.
    void aGuestWithoutPassportShowsADashWithoutCopy()
    {
        RegisterRow bare { .guestId = u"x"_s, .values = { { u"name"_s, u"A"_s } }, .sides = {}, .foreign = true };
        const QList<FormCLine> lines = formCLines(Ctx {}, bare, 0);
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines[2].value, QString());
        QCOMPARE(lines[4].value, u"—"_s);
    }

    void theEditorStartsWithTheOfferedStartingColumns()
    {
        RegisterDesk desk;
        QVERIFY(desk.openWith());
        RegisterLayouts answer = RegisterLayouts::fromJson(desk.layoutsAnswer());
        // The editor is built by itself, without a window or the screen. With no layout passed in,
        // its columns come from the offered fields: the first eight of ten, with rate and visa
        // left out.
        LayoutEditor editor(desk.desk.container, Ctx {}, answer, std::nullopt, false, u"en"_s);
        QStringList keys;
        for (const RegisterColumn &each : editor.columns())
            keys << each.key;
        QCOMPARE(keys,
            (QStringList {
                u"sl"_s, u"name"_s, u"age"_s, u"address"_s, u"nation"_s, u"idType"_s, u"inAt"_s, u"room"_s }));
        // A starting column is also switched on, so a new layout shows all eight without further
        // taps.
        QVERIFY(std::ranges::all_of(editor.columns(), &RegisterColumn::on));
        LayoutEditor bengali(
            desk.desk.container, Ctx { .language = Language::Bn }, answer, std::nullopt, false, u"bn"_s);
        // Index 1 is the name field, whose label must now be the Bengali one from the same answer.
        QCOMPARE(bengali.columns().value(1).label, u"নাম"_s);
    }

    void aNewLayoutIsSavedAndChosen()
    {
        RegisterDesk desk;
        QVERIFY(desk.openWith());
        PoliceRegister *screen = desk.place();
        QTRY_VERIFY(desk.loaded());
        desk.tap(u"rg-new"_s);
        QTRY_VERIFY(desk.named(u"rg-editor"_s));
        desk.tap(u"rg-save"_s);
        // A blank name is told beside the name field, which takes the focus.
        QTRY_VERIFY(desk.named(u"rg-name-error"_s)->isVisible());
        QCOMPARE(desk.window.focusWidget(), desk.named<QLineEdit>(u"rg-name"_s));
        // The blank name was stopped in the editor, so nothing was posted. This makes the later
        // count of one belong to the second save alone.
        QVERIFY(desk.desk.service.requestsTo("POST", registerPath + u"/layouts"_s).isEmpty());
        QVERIFY(typeInto(desk.named<QLineEdit>(u"rg-name"_s), u"  Sadar  "_s));
        QVERIFY(!desk.named(u"rg-name-error"_s)->isVisible());
        desk.tap(u"rg-add-rate"_s);
        // The button may be either removed or just hidden once its field is in the layout; both
        // are accepted, since the point is that rate cannot be added twice.
        QVERIFY(!desk.named(u"rg-add-rate"_s) || !desk.named(u"rg-add-rate"_s)->isVisible());
        desk.tap(u"rg-save"_s);
        QTRY_COMPARE(desk.desk.service.requestsTo("POST", registerPath + u"/layouts"_s).size(), 1);
        const QJsonObject body = desk.desk.service.requestsTo("POST", registerPath + u"/layouts"_s).first().json();
        QCOMPARE(body.value(u"name"_s).toString(), u"Sadar"_s);
        // An added field goes to the end of the columns, after the eight starting ones, so rate is
        // the last one posted.
        QCOMPARE(body.value(u"columns"_s).toArray().last()[u"key"_s].toString(), u"rate"_s);
        QTRY_VERIFY(!desk.named(u"rg-editor"_s));
        // The screen must move from l1 to the layout just saved, whose id came from the service.
        // The null check keeps the repeated polling from reading a layout that is not there yet.
        QTRY_COMPARE(screen->layout() ? screen->layout()->id : QString(), u"l2"_s);
    }

    void everyControlSpeaksAndTabReadsInOrder()
    {
        RegisterDesk desk;
        QVERIFY(desk.openWith());
        desk.place();
        QTRY_VERIFY(desk.loaded());
        settle();
        // Both checks return lists of faults, joined so that a failure prints all of them at once
        // rather than just the first.
        const QStringList faults = accessFaults(&desk.window) + tabWalkFaults(&desk.window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n"_s)));
        // The day buttons say which end of the range they hold.
        const auto spoken = [&](const QString &key) {
            return QAccessible::queryAccessibleInterface(desk.named(key))->text(QAccessible::Name);
        };
        QVERIFY2(spoken(u"rg-from"_s).startsWith(u"From, "_s), qPrintable(spoken(u"rg-from"_s)));
        QVERIFY2(spoken(u"rg-to"_s).startsWith(u"To, "_s), qPrintable(spoken(u"rg-to"_s)));
        desk.screen->showFormC(true);
        QTRY_VERIFY(desk.named(u"rg-formc-0"_s) && desk.named(u"rg-formc-0"_s)->isVisible());
        const QStringList formFaults = accessFaults(&desk.window) + tabWalkFaults(&desk.window);
        QVERIFY2(formFaults.isEmpty(), qPrintable(formFaults.join(u"\n"_s)));
        desk.screen->editLayout(false);
        QTRY_VERIFY(desk.named(u"rg-editor"_s) && desk.named(u"rg-editor"_s)->isVisible());
        settle();
        // Checked from the editor down instead of from the window, so the faults listed are those
        // of the editor itself.
        const QStringList editorFaults
            = accessFaults(desk.named(u"rg-editor"_s)) + tabWalkFaults(desk.named(u"rg-editor"_s));
        QVERIFY2(editorFaults.isEmpty(), qPrintable(editorFaults.join(u"\n"_s)));
    }

    // Each row added here makes pictures run once more, and shotRow reads the current row back.
    void pictures_data() { addShotRows({ 390, 1280 }); }
    void pictures()
    {
        const ShotSetup shot = shotRow();
        RegisterDesk desk;
        QVERIFY(desk.openWith());
        // The row's setup goes in through place, and this one screen is then taken through all
        // three views: register, Form C and editor. Each picture waits for its view and for
        // pending work, so that no half-drawn state is saved.
        PoliceRegister *screen = desk.place(shot);
        QTRY_VERIFY(desk.loaded());
        settle();
        QVERIFY(!saveShot(picture(&desk.window), shotName(u"police-register"_s, shot)).isEmpty());
        screen->showFormC(true);
        QTRY_VERIFY(desk.named(u"rg-formc-0"_s));
        settle();
        QVERIFY(!saveShot(picture(&desk.window), shotName(u"police-register-formc"_s, shot)).isEmpty());
        // Form C is closed before the editor opens, so the last picture starts from the register
        // view again.
        screen->showFormC(false);
        screen->editLayout(false);
        QTRY_VERIFY(desk.named(u"rg-editor"_s));
        settle();
        QVERIFY(!saveShot(picture(&desk.window), shotName(u"police-register-editor"_s, shot)).isEmpty());
    }
};

// The test class with its Q_OBJECT is defined in this source file, so the moc output has to be
// included here as well, after the class.
TOLLORA_TEST_MAIN(TestPoliceRegister)
#include "tst_police_register.moc"
