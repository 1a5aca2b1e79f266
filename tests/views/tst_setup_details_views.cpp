// The setup page's details tab against the fake service: an edit brings the save bar, Ctrl+S
// saves once, a refusal keeps what was typed, a new document from another desk reaches an
// untouched form only, the checks stand under their fields, the logo goes up with its type from
// its content, and pictures of the tab for review.

#include "core/live/setup_reload.h"
#include "core/overlay/overlay.h"
#include "core/overlay/overlay_host.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/segmented.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/field_box.h"
#include "features/setup/details/details_parts.h"
#include "features/setup/details/details_tab.h"
#include "core/widgets/form/save_bar.h"
#include "features/setup/hotel_setup_page.h"
#include "features/setup/setup_data/setup_state.h"
#include "setup_json.h"
#include "shell_desk.h"
#include "shot_rows.h"
#include "test_main.h"
#include "toast_texts.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The e-mail has capitals and the payment modes start with upi, unlike what the form sends, so
// that loading alone can be shown to change nothing. The GSTIN and the logo come and go together,
// and a null logoUpdatedAt stands for no logo.
QJsonObject lodgeDetails(bool withLogo)
{
    return { { u"name"_s, u"Sagarika Sea View Lodge"_s }, { u"town"_s, u"New Digha"_s },
        { u"address"_s, u"Sea Beach Road, near Amarabati Park"_s }, { u"pinCode"_s, u"721428"_s },
        { u"state"_s, u"West Bengal"_s }, { u"phones"_s, QJsonArray { u"9733012345"_s, u"03220 266123"_s } },
        { u"email"_s, u"Stay@Sagarika.in"_s }, { u"gstin"_s, withLogo ? u"19ABCDE1234F1Z5"_s : QString() },
        { u"checkInTime"_s, u"12:00"_s }, { u"checkOutTime"_s, u"11:00"_s },
        { u"paymentModes"_s, QJsonArray { u"upi"_s, u"cash"_s, u"card"_s } },
        { u"houseRules"_s, u"Photo ID for every adult guest at check-in."_s },
        { u"logoUpdatedAt"_s, withLogo ? QJsonValue(u"2026-12-01T10:00:00"_s) : QJsonValue() } };
}

// A real encoded picture, since the upload goes by the content. It is drawn anew at each call, and
// the upload test relies on the bytes coming out the same.
QByteArray pngBytes()
{
    QImage image(120, 120, QImage::Format_ARGB32);
    image.fill(QColor(0xFD, 0x88, 0x20));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The setup page alone on the fake service, signed in with h1 open, on its details tab.
struct DetailsDesk {
    // The page is declared last and so destroyed first, while the container it uses is still
    // alive. The service's answers hold `this`, so a desk must stay where it was built.
    ShellDesk shell;
    QJsonObject doc;
    std::unique_ptr<HotelSetupPage> page;

    explicit DetailsDesk(bool withLogo = true, bool owner = true)
        : doc(setupSampleJson({ { { u"f0"_s, u"Ground"_s } }, { { u"f0"_s, { u"101"_s } } } }))
    {
        doc.insert(u"hotel"_s, lodgeDetails(withLogo));
        // The rights are cut down before shell.open(), so that the hotel is opened with them
        // already reduced to booking.create.
        if (!owner) {
            QJsonObject hotel = shell.hotels.first().toObject();
            hotel.insert(u"permissions"_s, QJsonArray { u"booking.create"_s });
            shell.hotels.replace(0, hotel);
        }
        QVERIFY(shell.open());
        // Answers with `doc` as it is at the time of the request. A test that changes `doc` and
        // then bumps the reload plays the part of another desk.
        service().on("GET", u"/api/v1/hotels/:id/setup"_s, [this](const FakeRequest &) { return FakeAnswer::json(doc); });
        service().on("GET", u"/api/v1/hotels/:id/logo"_s, FakeAnswer::bytes(pngBytes(), "image/png"));
        // Stores what was sent as the new hotel. The form does not send logoUpdatedAt, so it is
        // carried over from the old document; without that, each save would also take the logo
        // away.
        service().on("PUT", u"/api/v1/hotels/:id/details"_s, [this](const FakeRequest &request) {
            QJsonObject hotel = request.json();
            hotel.insert(u"logoUpdatedAt"_s, doc.value(u"hotel"_s).toObject().value(u"logoUpdatedAt"_s));
            doc.insert(u"hotel"_s, hotel);
            return FakeAnswer::json(doc);
        });
    }

    FakeService &service() { return shell.desk.service; }
    ProviderContainer &container() { return shell.desk.container; }
    DetailsTab *tab() const { return page->detailsTab(); }

    // Brings the page up on the details tab and returns when it has come to rest. Answers a test
    // wants in place for the first load have to be set before this call.
    void show(ShotSetup setup = {})
    {
        // A height of 0 means that none was asked for, and then the window is made tall: 2600
        // below a width of 600, otherwise 1500.
        if (!setup.height)
            setup.height = setup.width < 600 ? 2600 : 1500;
        page = std::make_unique<HotelSetupPage>(container(), [] {});
        // The page stands here without the app around it, so it gets an overlay host of its own
        // before it is shown.
        OverlayHost::install(page.get());
        showWithContext(page.get(), setup);
        // The first tab's body is awaited before the click, and then the change of key from 0 to
        // 2, so the fields are looked for only on the right tab.
        QTRY_COMPARE(page->bodyKey(), u"0"_s);
        QTest::mouseClick(page->findChild<Segmented *>(u"setup-tabs"_s)->segment(2), Qt::LeftButton);
        QTRY_COMPARE(page->bodyKey(), u"2"_s);
        QTRY_VERIFY(tab());
        settle();
    }

    template <typename T = QWidget> T *find(const QString &key) const { return page->findChild<T *>(key); }
    QLineEdit *field(const QString &key) const { return find<QLineEdit>(key); }
    // What a one-line or several-line field holds.
    QString textOf(const QString &key) const
    {
        if (auto *lines = find<QPlainTextEdit>(key))
            return lines->toPlainText();
        // A missing field reads as empty text, so compare with text that is not empty when the
        // field itself must be there.
        return field(key) ? field(key)->text() : QString();
    }
    // Puts the whole text in at once and does not go key by key. QLineEdit::setText sends
    // textChanged but not textEdited, so what the tests see of the form must hang on the former.
    void type(const QString &key, const QString &text)
    {
        if (auto *lines = find<QPlainTextEdit>(key)) {
            lines->setPlainText(text);
        } else {
            QLineEdit *edit = field(key);
            QVERIFY2(edit, qPrintable(key));
            edit->setText(text);
        }
        settle();
    }
    qsizetype meReads() { return service().requestsTo("GET", u"/api/v1/me"_s).size(); }
    // Calls the control directly with no mouse event, so its place in the window does not matter.
    // A missing control fails with its key as the message.
    void tap(const QString &key)
    {
        auto *control = find<PaintedControl>(key);
        QVERIFY2(control, qPrintable(key));
        control->tap();
        settle();
    }
    // Null while there is nothing to save, though the floating holder around it stays. Ask again
    // after each step and do not keep the pointer.
    SaveBar *bar() const { return page->saveBar()->bar(); }
    QList<FakeRequest> saves() { return service().requestsTo("PUT", u"/api/v1/hotels/:id/details"_s); }
    // Climbs from the line edit through its parents to the nearest FieldBox, where the note is
    // kept. Empty when the field is missing or stands in no such box.
    QString noteOf(const QString &fieldKey) const
    {
        for (QWidget *box = field(fieldKey); box; box = box->parentWidget())
            if (auto *fieldBox = dynamic_cast<FieldBox *>(box))
                return fieldBox->noteShown();
        return {};
    }
};

// Builds the event by hand in order to set the auto-repeat flag, which marks a key held down.
// sendEvent delivers it at once to the given object, whether a widget or the window handle, with
// no need of focus.
void pressSave(QObject *target, bool held = false)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, u"s"_s, held);
    QApplication::sendEvent(target, &press);
}

} // namespace

class SetupDetailsViewsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void anUntouchedFormShowsNoBarAndAnEditShowsIt()
    {
        DetailsDesk desk;
        desk.show();
        // The stored e-mail has capitals and the modes another order: nothing is changed yet.
        QVERIFY(!desk.tab()->isDirty());
        QVERIFY(!desk.bar());
        desk.type(u"details-address"_s, u"Sea Beach Road"_s);
        QTRY_VERIFY(desk.bar());
        // It rises into place over the page, its top 12 above the page's bottom edge.
        desk.shell.finishTransitions();
        QTRY_VERIFY(desk.bar()->isVisible());
        QCOMPARE(desk.page->saveBar()->shownShare(), 1.0);
        // The bar's place is relative to its holder, so it is moved into the page's coordinates
        // before it is compared.
        const QRect barBox = desk.bar()->geometry().translated(desk.page->saveBar()->pos());
        // QRect::bottom() is the last row inside, hence the 1. The bar's box is larger than the
        // bar by the room for its shadow, which is taken off here at the bottom and below on both
        // sides, leaving 1280 - 64 = 1216.
        QCOMPARE(barBox.bottom() + 1 - SaveBar::shadowRoom, desk.page->height() - FloatingSaveBar::bottomGap);
        QCOMPARE(barBox.width() - 2 * SaveBar::shadowRoom, 1280 - 2 * 32);
        // Typing the stored text back takes the bar away: the form compares its values with the
        // stored ones and does not merely remember that it was touched.
        desk.type(u"details-address"_s, u"Sea Beach Road, near Amarabati Park"_s);
        QTRY_VERIFY(!desk.bar());
    }

    void ctrlSSavesOnceAndAHeldKeySendsNoMore()
    {
        DetailsDesk desk;
        desk.show();
        // The blanks at both ends are there to be trimmed, in what is sent and in the field after
        // the save.
        desk.type(u"details-address"_s, u"  Old Digha Road "_s);
        QTRY_VERIFY(desk.bar());
        // Counted before the save, so the last check sees only reads that the save caused.
        const qsizetype reads = desk.meReads();
        QWidget *address = desk.find(u"details-address"_s);
        pressSave(address);
        for (int i = 0; i < 5; ++i)
            pressSave(address, true);
        QTRY_COMPARE(desk.saves().size(), 1);
        QTRY_VERIFY(toastTexts(*desk.page).contains(u"Hotel details saved"_s));
        settle();
        // The count is taken again after the toast and a settle, as the wait above ends at the
        // first request and would miss a second one coming later.
        QCOMPARE(desk.saves().size(), 1);
        // The key still held once the save is done, as the window hears it, sends no more.
        for (int i = 0; i < 5; ++i)
            pressSave(desk.page->window()->windowHandle(), true);
        settle();
        QCOMPARE(desk.saves().size(), 1);
        const QJsonObject body = desk.saves().first().json();
        // The stored hotel has 13 entries; the body has all but logoUpdatedAt, which makes 12.
        QCOMPARE(body.keys().size(), 12);
        QCOMPARE(body.value(u"address"_s).toString(), u"Old Digha Road"_s);
        // The e-mail goes out in small letters and the modes in the form's own order, whatever
        // order they were stored in.
        QCOMPARE(body.value(u"email"_s).toString(), u"stay@sagarika.in"_s);
        QCOMPARE(body.value(u"paymentModes"_s).toArray(), QJsonArray({ u"cash"_s, u"upi"_s, u"card"_s }));
        QCOMPARE(desk.textOf(u"details-address"_s), u"Old Digha Road"_s);
        QTRY_VERIFY(!desk.bar());
        // Only the address changed: the signed-in user is not read again.
        QCOMPARE(desk.meReads(), reads);
    }

    void whileASaveRunsTheBarIsBusyAndNoSecondSaveStarts()
    {
        DetailsDesk desk;
        // An answer that is held back keeps the save running for the rest of the test. It takes
        // the place of the one set by the constructor.
        desk.service().on("PUT", u"/api/v1/hotels/:id/details"_s, FakeAnswer::hold());
        desk.show();
        desk.type(u"details-town"_s, u"Old Digha"_s);
        QTRY_VERIFY(desk.bar());
        pressSave(desk.field(u"details-town"_s));
        QTRY_VERIFY(desk.bar() && desk.bar()->model().busy);
        QVERIFY(desk.bar()->saveButton()->isBusy());
        QVERIFY(!desk.bar()->discardButton()->isEnabled());
        // Both ways of saving are tried again while the first save runs, the keys and the button.
        pressSave(desk.field(u"details-town"_s));
        QTest::mouseClick(desk.bar()->saveButton(), Qt::LeftButton);
        settle();
        QTRY_COMPARE(desk.saves().size(), 1);
        settle();
        QCOMPARE(desk.saves().size(), 1);
    }

    void ctrlSIsPassedOnWhileAWindowIsOpenAbove()
    {
        DetailsDesk desk;
        desk.show();
        auto panel = std::make_unique<QWidget>();
        // The overlay takes the panel over, so a plain pointer is kept to close it by.
        QWidget *opened = panel.get();
        auto showing = Overlay::open(desk.page.get(), std::move(panel));
        settle();
        pressSave(desk.field(u"details-name"_s));
        settle();
        QCOMPARE(desk.saves().size(), 0);
        Overlay::close(opened);
        // The result becomes ready once the window has closed. Only then is the shortcut expected
        // to reach the form again.
        QTRY_VERIFY(showing.isReady());
        desk.type(u"details-town"_s, u"Old Digha"_s);
        pressSave(desk.field(u"details-name"_s));
        QTRY_COMPARE(desk.saves().size(), 1);
    }

    void ctrlSSavesOnlyWhenSomethingChanged()
    {
        DetailsDesk desk;
        desk.show();
        // Nothing has been edited yet, so the keys send nothing.
        pressSave(desk.field(u"details-name"_s));
        settle();
        QCOMPARE(desk.saves().size(), 0);
        desk.type(u"details-town"_s, u"Old Digha"_s);
        pressSave(desk.field(u"details-name"_s));
        QTRY_COMPARE(desk.saves().size(), 1);
        // The toast marks the end of the save. Pressed any earlier, the keys might be ignored
        // because a save is running and not because nothing has changed.
        QTRY_VERIFY(toastTexts(*desk.page).contains(u"Hotel details saved"_s));
        pressSave(desk.field(u"details-name"_s));
        settle();
        // What was saved has become the new base for comparison, so the form counts as unchanged
        // again.
        QCOMPARE(desk.saves().size(), 1);
    }

    void aNewNameOrTownReadsTheOpenHotelAgain_data()
    {
        // The first column names the field on the form, the second the entry of the same value in
        // the signed-in user's hotel list.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("summaryField");
        QTest::newRow("name") << u"details-name"_s << u"name"_s;
        QTest::newRow("town") << u"details-town"_s << u"town"_s;
    }
    void aNewNameOrTownReadsTheOpenHotelAgain()
    {
        QFETCH(QString, field);
        QFETCH(QString, summaryField);
        DetailsDesk desk;
        desk.show();
        // The new answer of /me is in place before the save, since the read it triggers comes
        // right after. Only the first hotel, the open one, is renamed; the other goes back as it
        // was.
        QJsonObject renamed = desk.shell.hotels.first().toObject();
        renamed.insert(summaryField, u"Old Digha"_s);
        desk.service().on("GET", u"/api/v1/me"_s, FakeAnswer::json(meJson({ renamed, desk.shell.hotels.last() })));
        desk.type(field, u"Old Digha"_s);
        QTRY_VERIFY(desk.bar());
        const qsizetype reads = desk.meReads();
        QTest::mouseClick(desk.bar()->saveButton(), Qt::LeftButton);
        QTRY_COMPARE(desk.saves().size(), 1);
        // Exactly one more read. An edit of the address alone causes none, as the Ctrl+S test
        // shows.
        QTRY_COMPARE(desk.meReads(), reads + 1);
        // Reads the open hotel from its provider, so the test sees the new value arrive there and
        // not just in the form.
        const auto shown = [&] {
            const std::optional<HotelSummary> open = desk.container().read(currentHotelProvider);
            return open ? (summaryField == u"name"_s ? open->name() : open->town()) : QString();
        };
        QTRY_COMPARE(shown(), u"Old Digha"_s);
    }

    void aRefusalKeepsWhatWasTyped()
    {
        DetailsDesk desk;
        // The second text is the one the user is shown, and the toast is looked up by it.
        desk.service().on("PUT", u"/api/v1/hotels/:id/details"_s,
            FakeAnswer::problem(400, u"Bad Request"_s, u"The desk is closed for changes"_s, u"refused"_s));
        desk.show();
        desk.type(u"details-town"_s, u"Old Digha"_s);
        QTRY_VERIFY(desk.bar());
        QTest::mouseClick(desk.bar()->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(toastTexts(*desk.page).contains(u"The desk is closed for changes"_s));
        QCOMPARE(desk.field(u"details-town"_s)->text(), u"Old Digha"_s);
        // The bar is still there and no longer busy, so the same edit can be sent again.
        QTRY_VERIFY(desk.bar() && !desk.bar()->model().busy);
        QVERIFY(!desk.tab()->isSaving());
    }

    void theChecksStandUnderTheirFieldsAndNothingIsSent()
    {
        DetailsDesk desk;
        desk.show();
        // Trimmed, this leaves a single letter, which is not accepted as a name.
        desk.type(u"details-name"_s, u" S "_s);
        // The field turns Bengali digits into Latin ones as they come in. There are five of them,
        // one short of a PIN code.
        desk.type(u"details-pin"_s, u"৭২১৪২"_s);
        QCOMPARE(desk.field(u"details-pin"_s)->text(), u"72142"_s);
        // Apart from its small letters, this differs from the stored number only in the fourteenth
        // place, x in place of Z, so its length alone gives no reason to refuse it.
        desk.type(u"details-gstin"_s, u"19abcde1234f1x5"_s);
        // Fifteen characters that do not fit are named while typing.
        QCOMPARE(desk.noteOf(u"details-gstin"_s), u"A GSTIN has 15 letters and numbers, like 27PQRST6789K1Z3"_s);
        // All three modes are stored as on, so one tap on each leaves none.
        desk.tap(u"details-pay-cash"_s);
        desk.tap(u"details-pay-upi"_s);
        desk.tap(u"details-pay-card"_s);
        pressSave(desk.field(u"details-name"_s));
        settle();
        // The errors come in the order of the form: name, PIN, GSTIN, payment.
        QCOMPARE(desk.tab()->errorKeys(), QStringList({ u"name"_s, u"pin"_s, u"gstin"_s, u"pay"_s }));
        QCOMPARE(desk.noteOf(u"details-name"_s), u"Enter the hotel name"_s);
        QCOMPARE(desk.noteOf(u"details-pin"_s), u"A PIN code has 6 digits"_s);
        QCOMPARE(desk.find<QLabel>(u"details-pay-line"_s)->text(), u"Keep at least one"_s);
        QCOMPARE(desk.saves().size(), 0);
        QVERIFY(desk.bar());
        // Picking a mode clears its own error only; typing clears them all.
        desk.tap(u"details-pay-cash"_s);
        QCOMPARE(desk.tab()->errorKeys(), QStringList({ u"name"_s, u"pin"_s, u"gstin"_s }));
        // The PIN and the GSTIN are still wrong here. Their errors go because typing clears the
        // whole list, and they would return at the next try to save.
        desk.type(u"details-name"_s, u"Sagarika"_s);
        QVERIFY(desk.tab()->errorKeys().isEmpty());
    }

    void aNewDocumentReachesAnUntouchedFormAndLeavesATouchedOneAlone()
    {
        DetailsDesk desk;
        desk.show();
        QJsonObject hotel = desk.doc.value(u"hotel"_s).toObject();
        hotel.insert(u"name"_s, u"Sagarika Sea View"_s);
        desk.doc.insert(u"hotel"_s, hotel);
        // Makes the setup load again, and the service answers with the changed `doc`.
        desk.container().notifier(setupReloadProvider).bump();
        QTRY_COMPARE(desk.field(u"details-name"_s)->text(), u"Sagarika Sea View"_s);
        QVERIFY(!desk.bar());

        desk.type(u"details-address"_s, u"Old Digha Road"_s);
        hotel.insert(u"name"_s, u"Sagarika Grand"_s);
        hotel.insert(u"town"_s, u"Digha"_s);
        desk.doc.insert(u"hotel"_s, hotel);
        desk.container().notifier(setupReloadProvider).bump();
        // Waits until the new document has really arrived at the provider. Without this, the
        // unchanged fields below would prove nothing.
        QTRY_COMPARE(desk.container().read(setupProvider).value().hotel().name, u"Sagarika Grand"_s);
        settle();
        // The name was not edited, yet it stays too: one edit holds back the new document from the
        // whole form and not just from the edited field.
        QCOMPARE(desk.field(u"details-name"_s)->text(), u"Sagarika Sea View"_s);
        QCOMPARE(desk.textOf(u"details-address"_s), u"Old Digha Road"_s);
        QVERIFY(desk.bar());
    }

    void leavingTheTabDropsTheBarAndTheEdits()
    {
        DetailsDesk desk;
        desk.show();
        desk.type(u"details-address"_s, u"Old Digha Road"_s);
        QTRY_VERIFY(desk.bar());
        auto *tabs = desk.page->findChild<Segmented *>(u"setup-tabs"_s);
        QTest::mouseClick(tabs->segment(0), Qt::LeftButton);
        // The bar goes without a question, and coming back fills the form from the stored
        // document.
        QTRY_VERIFY(!desk.bar());
        QTest::mouseClick(tabs->segment(2), Qt::LeftButton);
        QTRY_VERIFY(desk.tab());
        QTRY_COMPARE(desk.textOf(u"details-address"_s), u"Sea Beach Road, near Amarabati Park"_s);
        settle();
        QVERIFY(!desk.bar());
    }

    void aUserWithoutTheRightSeesNoBarAndCannotSave()
    {
        DetailsDesk desk(true, false);
        desk.show();
        QVERIFY(!desk.field(u"details-name"_s)->isEnabled());
        QVERIFY(!desk.find(u"details-logo-pick"_s));
        // The button may be missing or merely hidden; either will do.
        QVERIFY(!desk.find(u"details-add-phone"_s) || !desk.find(u"details-add-phone"_s)->isVisible());
        // Sent to the page itself, because the fields are disabled for this user.
        pressSave(desk.page.get());
        settle();
        QVERIFY(!desk.bar());
        QCOMPARE(desk.saves().size(), 0);
    }

    void phonesGrowToThreeAndAnEmptyOneIsNotSent()
    {
        DetailsDesk desk;
        desk.show();
        // The two stored numbers give two fields. Adding one makes three, and the add button then
        // hides.
        QVERIFY(desk.field(u"details-phone-2"_s));
        QVERIFY(desk.find(u"details-add-phone"_s)->isVisible());
        desk.tap(u"details-add-phone"_s);
        QTRY_VERIFY(desk.field(u"details-phone-3"_s));
        QVERIFY(!desk.find(u"details-add-phone"_s)->isVisible());
        // Letters cannot be typed; Bengali digits are sent in Latin.
        desk.type(u"details-phone-3"_s, u"৯৪৩৪abc 01234"_s);
        // Unlike the PIN field, this one leaves the Bengali digits on the screen and drops only
        // the letters. They are turned into Latin digits on the way out.
        QCOMPARE(desk.field(u"details-phone-3"_s)->text(), u"৯৪৩৪ 01234"_s);
        desk.tap(u"details-remove-phone-2"_s);
        // The second number is removed but it is the third field that goes: the later number moves
        // up into its place, so the first and the added one are sent.
        QTRY_VERIFY(!desk.field(u"details-phone-3"_s));
        pressSave(desk.field(u"details-phone-1"_s));
        QTRY_COMPARE(desk.saves().size(), 1);
        QCOMPARE(desk.saves().first().json().value(u"phones"_s).toArray(), QJsonArray({ u"9733012345"_s, u"9434 01234"_s }));
    }

    void aPickedPngGoesUpWithItsTypeAndATextFileIsRefused()
    {
        DetailsDesk desk(false);
        // Stamps the document with a logo time, as a service that had stored the picture would.
        // The form then finds a logo to show and to remove.
        desk.service().on("PUT", u"/api/v1/hotels/:id/logo"_s, [&desk](const FakeRequest &) {
            QJsonObject hotel = desk.doc.value(u"hotel"_s).toObject();
            hotel.insert(u"logoUpdatedAt"_s, u"2026-12-02T09:00:00"_s);
            desk.doc.insert(u"hotel"_s, hotel);
            return FakeAnswer::json(desk.doc);
        });
        desk.show();
        QTemporaryDir folder;
        // The names are crossed on purpose: logo.jpg holds a PNG and logo.png holds plain text, so
        // a check by the name would get both wrong.
        const QString picture = folder.filePath(u"logo.jpg"_s);
        const QString words = folder.filePath(u"logo.png"_s);
        {
            // The files close at the end of this block, so their contents are written out before
            // either is picked.
            QFile file(picture);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(pngBytes());
            QFile text(words);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("Sagarika Sea View Lodge\n");
        }
        // What the fake file dialog will give back when the pick button opens it.
        desk.shell.desk.platform.files->answer = words;
        desk.tap(u"details-logo-pick"_s);
        QTRY_VERIFY(toastTexts(*desk.page).contains(u"PNG or JPG, up to 1 MB."_s));
        QCOMPARE(desk.service().requestsTo("PUT", u"/api/v1/hotels/:id/logo"_s).size(), 0);
        QCOMPARE(desk.shell.desk.platform.files->picks.last().nameFilters, QStringList({ u"Pictures (*.png *.jpg *.jpeg)"_s }));

        // The name says JPEG; the content says PNG.
        desk.shell.desk.platform.files->answer = picture;
        desk.tap(u"details-logo-pick"_s);
        QTRY_COMPARE(desk.service().requestsTo("PUT", u"/api/v1/hotels/:id/logo"_s).size(), 1);
        const FakeRequest upload = desk.service().requestsTo("PUT", u"/api/v1/hotels/:id/logo"_s).first();
        QCOMPARE(upload.header("content-type"), QByteArray("image/png"));
        // The picture goes up byte for byte, not encoded again.
        QCOMPARE(upload.body, pngBytes());
        QTRY_VERIFY(toastTexts(*desk.page).contains(u"Logo saved"_s));
        QTRY_VERIFY(desk.find(u"details-logo-remove"_s));
        QTRY_VERIFY(desk.find<LogoTile>(u"details-logo-tile"_s)->showsPicture());
    }

    void theLogoIsRemovedWithoutAQuestion()
    {
        DetailsDesk desk;
        // Writes null where the time of the logo stood, which is how the document says that there
        // is none.
        desk.service().on("DELETE", u"/api/v1/hotels/:id/logo"_s, [&desk](const FakeRequest &) {
            QJsonObject hotel = desk.doc.value(u"hotel"_s).toObject();
            hotel.insert(u"logoUpdatedAt"_s, QJsonValue::Null);
            desk.doc.insert(u"hotel"_s, hotel);
            return FakeAnswer::json(desk.doc);
        });
        desk.show();
        // The picture has to be there first, or its absence at the end would say nothing about the
        // removal.
        QTRY_VERIFY(desk.find<LogoTile>(u"details-logo-tile"_s)->showsPicture());
        desk.tap(u"details-logo-remove"_s);
        QTRY_VERIFY(toastTexts(*desk.page).contains(u"Logo removed"_s));
        // The single tap was enough to send the request, with no window to confirm in between.
        QCOMPARE(desk.service().requestsTo("DELETE", u"/api/v1/hotels/:id/logo"_s).size(), 1);
        QTRY_VERIFY(!desk.find(u"details-logo-remove"_s));
        QTRY_VERIFY(!desk.find<LogoTile>(u"details-logo-tile"_s)->showsPicture());
    }

    void pictures_data() { addShotRows({ 1280, 900, 390 }); }
    // Two pictures for each width: the stored details with a logo in full length, then a form
    // without one, edited and refused.
    void pictures()
    {
        const ShotSetup setup = shotRow();
        for (const bool withLogo : { true, false }) {
            DetailsDesk desk(withLogo);
            ShotSetup shot = setup;
            // The whole tab; edited, a window of common height with the bar at its bottom.
            const int tall = setup.width < 600 ? 2700 : (setup.width < 1024 ? 2000 : 1500);
            shot.height = withLogo ? tall : (setup.width < 600 ? 844 : 900);
            desk.show(shot);
            if (withLogo) {
                QTRY_VERIFY(desk.find<LogoTile>(u"details-logo-tile"_s)->showsPicture());
                settle();
                QVERIFY(!saveShot(picture(desk.page.get()), shotName(u"setup-details"_s, shot)).isEmpty());
                continue;
            }
            // Without a GSTIN or logo, edited and checked: the errors and the bar.
            desk.type(u"details-pin"_s, u"7214"_s);
            desk.type(u"details-email"_s, u"stay@"_s);
            pressSave(desk.field(u"details-email"_s));
            QTRY_VERIFY(desk.bar());
            // Brings the bar's rise to its end, so the picture does not catch it halfway.
            desk.shell.finishTransitions();
            QTRY_VERIFY(desk.bar()->isVisible());
            QVERIFY(!saveShot(picture(desk.page.get()), shotName(u"setup-details-checked"_s, shot)).isEmpty());
        }
    }
};

TOLLORA_TEST_MAIN(SetupDetailsViewsTest)
#include "tst_setup_details_views.moc"
