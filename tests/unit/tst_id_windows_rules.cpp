/*
 * Tests the arithmetic and decisions behind the ID windows without opening a window: fitting and
 * cropping an image, covering parts of it, pairing shots into IDs and giving those to guests, and
 * turning a guest into form fields and a JSON body. The functions are called with plain values and
 * compared with results worked out by hand. Crops are in image pixels, and a pointer position on
 * screen is divided by the scale before it is used. The crop tests build on each other's rules: a
 * start inset, a minimum side, and limits at the image's edges.
 */
#include "features/guests/guest_sheet/guest_sheet_rules.h"
#include "features/guests/id_windows/crop_geometry.h"
#include "features/guests/take_all/take_all_plan.h"
#include "test_languages.h"
#include "test_main.h"

#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

StayGuest guestWith(const QString &id, const QStringList &sides)
{
    // Only the id and the sides are set, which is what the placing test tells guests apart by.
    StayGuest guest;
    guest.id = id;
    guest.sides = sides;
    return guest;
}

// A crop is inside the image and never turned over.
bool sound(const QRectF &crop, const QSizeF &image)
{
    // Edges may touch the image's border or each other, so an empty crop passes; one with left
    // past right fails.
    return crop.left() >= 0 && crop.top() >= 0 && crop.right() <= image.width() && crop.bottom() <= image.height()
           && crop.left() <= crop.right() && crop.top() <= crop.bottom();
}

} // namespace

class IdWindowsRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fitCentresTheWholeImage()
    {
        // Width would allow 800 / 2000 = 0.4 and height 400 / 1500 = 0.267; the smaller wins, so
        // the height is filled and the spare width is split in two.
        const ImageFit fit = ImageFit::of({ 800, 400 }, { 2000, 1500 });
        QCOMPARE(fit.scale, 0.2 * 4 / 3);
        QCOMPARE(fit.offset, QPointF((800 - 2000 * fit.scale) / 2, 0));
        const QPointF point(700, 300);
        QCOMPARE(fit.toImage(fit.toScreen(point)), point);
        // A small image is enlarged: the scale is 3, the image becomes 300 × 300, and (600 - 300)
        // / 2 = 150 is left above it.
        QCOMPARE(ImageFit::of({ 300, 600 }, { 100, 100 }).offset, QPointF(0, 150));
    }

    void minimumSide()
    {
        QCOMPARE(CropGeometry::minimumSide({ 2000, 1500 }), 120.0);
        // This image is a fifth as wide and high, yet 120 / 5 would be 24, so the minimum is not a
        // fixed share of the image.
        QCOMPARE(CropGeometry::minimumSide({ 400, 300 }), 40.0);
    }

    void handles_data()
    {
        QTest::addColumn<QPointF>("screen");
        QTest::addColumn<int>("handle");
        // The crop is (100, 100) to (1100, 800) on a 2000 × 1500 image shown at half size.
        QTest::newRow("25 px from the top-left") << QPointF(50 + 25, 50) << int(CropHandle::topLeft);
        QTest::newRow("inside, far from the corners") << QPointF(300, 200) << int(CropHandle::move);
        QTest::newRow("outside, away from the corners") << QPointF(700, 600) << int(CropHandle::none);
        QTest::newRow("near the bottom-right") << QPointF(550 + 20, 400) << int(CropHandle::bottomRight);
    }
    void handles()
    {
        QFETCH(QPointF, screen);
        QFETCH(int, handle);
        const qreal scale = 0.5;
        const QRectF crop(QPointF(100, 100), QPointF(1100, 800));
        // At half size, 25 px on screen are 50 px in the image. The scale is passed along with the
        // image point so that the reach of a corner can be judged as the user sees it.
        QCOMPARE(int(CropGeometry::handleAt(crop, screen / scale, scale)), handle);
    }

    void twoCornersInReachTakeTheEarlier()
    {
        const QRectF tiny(100, 100, 20, 20);
        // The point is about 5 px from the top-right corner and 19 from the top-left, and still
        // the top-left wins: corners are tried in a fixed order and the first in reach is taken,
        // not the nearest.
        QCOMPARE(CropGeometry::handleAt(tiny, { 118, 105 }, 1), CropHandle::topLeft);
        QCOMPARE(CropGeometry::handleAt(tiny, { 112, 118 }, 1), CropHandle::topLeft);
        // The top-left is now some 53 px away and out of reach, so the top-right is taken, though
        // the bottom-right is nearer.
        QCOMPARE(CropGeometry::handleAt(QRectF(100, 100, 60, 20), { 150, 118 }, 1), CropHandle::topRight);
    }

    void aCornerStopsAtTheMinimumSide()
    {
        const QSizeF image(2000, 1500);
        const QRectF crop(100, 75, 1800, 1350);
        // The pointer goes past the opposite corner (1900, 1425). The dragged corner stops 120
        // short of it on both axes, so the crop never turns over.
        const QRectF dragged = CropGeometry::dragged(crop, CropHandle::topLeft, { 1990, 1490 }, {}, image);
        QCOMPARE(dragged, QRectF(QPointF(1900 - 120, 1425 - 120), QPointF(1900, 1425)));
        // Each axis is limited by itself: x stops at the image's edge, 2000, while y stops 120
        // below the fixed top of 75.
        const QRectF out = CropGeometry::dragged(crop, CropHandle::bottomRight, { 2600, -80 }, {}, image);
        QCOMPARE(out, QRectF(QPointF(100, 75), QPointF(2000, 75 + 120)));
    }

    void aMoveStopsAtTheEdgeWithItsSize()
    {
        const QSizeF image(400, 300);
        const QRectF crop(20, 15, 200, 100);
        // The grab is the pointer's offset from the crop's top-left, not a point in the image: a
        // pointer at (150, 100) puts the crop at (100, 50).
        const QPointF grab(50, 50);
        // The wanted place is (850, -90); x is held to 400 - 200 = 200 and y to 0, so the size is
        // kept.
        QCOMPARE(CropGeometry::dragged(crop, CropHandle::move, { 900, -40 }, grab, image), QRectF(200, 0, 200, 100));
        QCOMPARE(CropGeometry::dragged(crop, CropHandle::move, { 150, 100 }, grab, image), QRectF(100, 50, 200, 100));
        QCOMPARE(CropGeometry::dragged(crop, CropHandle::none, { 150, 100 }, grab, image), crop);
    }

    void imagesSmallerThanTheHandlesStayInside_data()
    {
        QTest::addColumn<QSizeF>("image");
        QTest::addColumn<int>("handle");
        QTest::addColumn<QPointF>("to");
        // The 40 px minimum seen above can't fit into these images in at least one direction, so
        // it has to give way to the image's own size.
        for (const QSizeF image : { QSizeF(30, 20), QSizeF(12, 300), QSizeF(1, 1) }) {
            const QByteArray size = QByteArray::number(image.width()) + " x " + QByteArray::number(image.height());
            QTest::newRow(size + ", top-left past the far corner") << image << int(CropHandle::topLeft) << QPointF(999, 999);
            QTest::newRow(size + ", bottom-right before the origin") << image << int(CropHandle::bottomRight) << QPointF(-9, -9);
            QTest::newRow(size + ", top-right") << image << int(CropHandle::topRight) << QPointF(5, 5);
            QTest::newRow(size + ", move") << image << int(CropHandle::move) << QPointF(50, 50);
        }
    }
    void imagesSmallerThanTheHandlesStayInside()
    {
        QFETCH(QSizeF, image);
        QFETCH(int, handle);
        QFETCH(QPointF, to);
        QRectF crop = CropGeometry::startCrop(image);
        // Each drag starts from the result of the last one, so a small drift out of the image
        // would show up by the third.
        for (int step = 0; step < 3; ++step) {
            crop = CropGeometry::dragged(crop, CropHandle(handle), to, { 1, 1 }, image);
            QVERIFY2(sound(crop, image), qPrintable(u"%1 %2 %3 %4"_s.arg(crop.left()).arg(crop.top()).arg(crop.right()).arg(crop.bottom())));
        }
    }

    void aTurnedImageStartsInsetAgain()
    {
        // The inset is 5% of each side: 75 of 1500 and 100 of 2000.
        QCOMPARE(CropGeometry::startCrop({ 1500, 2000 }), QRectF(QPointF(75, 100), QPointF(1425, 1900)));
    }

    void coversSpanEitherWay()
    {
        QCOMPARE(CoverGeometry::spanned({ 300, 200 }, { 100, 50 }), CoverGeometry::spanned({ 100, 50 }, { 300, 200 }));
        QCOMPARE(CoverGeometry::spanned({ 300, 200 }, { 100, 50 }), QRectF(100, 50, 200, 150));
        // For this image the cover starts 20% across and 74% down, and takes 38% of the width and
        // 13% of the height.
        QCOMPARE(CoverGeometry::firstEight({ 1000, 600 }), QRectF(200, 444, 380, 78));
    }

    void pairing_data()
    {
        QTest::addColumn<int>("shots");
        QTest::addColumn<int>("ids");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("a front") << 1 << 1;
        QTest::newRow("front and back") << 2 << 1;
        // Shots pair up in the order taken, and a last one without a partner still makes an ID, so
        // the count is rounded up.
        QTest::newRow("three shots") << 3 << 2;
        QTest::newRow("four shots") << 4 << 2;
    }
    void pairing()
    {
        QFETCH(int, shots);
        QFETCH(int, ids);
        QCOMPARE(TakeAll::idCount(shots), ids);
    }

    void aLastFrontIsSentAsTheFirstSide()
    {
        // The ID at index 1 owns shots 2 and 3, but with three shots only index 2 exists, so just
        // its front is sent.
        QCOMPARE(TakeAll::photosOf(1, u"aadhaar"_s, 3), (QList<IdPhotoSend> { { 2, u"front"_s } }));
        QCOMPARE(TakeAll::photosOf(0, u"passport"_s, 3), (QList<IdPhotoSend> { { 0, u"photo"_s }, { 1, u"visa"_s } }));
        QVERIFY(TakeAll::isFront(2) && !TakeAll::isFront(3));
        QCOMPARE(TakeAll::idOf(3), 1);
    }

    void theFirstPlacingGoesToGuestsWithoutPhotos()
    {
        GuestsInfo info;
        // g1 already has a photo and is passed over. Three IDs for two remaining guests leave the
        // third with no guest.
        info.guests = { guestWith(u"g1"_s, { u"front"_s }), guestWith(u"g2"_s, {}), guestWith(u"g3"_s, {}) };
        QCOMPARE(TakeAll::firstPlacing(3, info),
            (QList<PlacedId> { { u"g2"_s, u"aadhaar"_s }, { u"g3"_s, u"aadhaar"_s }, { std::nullopt, u"aadhaar"_s } }));
        info.guests = { guestWith(u"g1"_s, { u"front"_s }) };
        // The only guest has a photo, so the ID stays unplaced rather than going to them.
        QCOMPARE(TakeAll::firstPlacing(1, info), (QList<PlacedId> { { std::nullopt, u"aadhaar"_s } }));
    }

    void fieldsOfAGuest()
    {
        StayGuest guest;
        guest.name = u"Rina Sen"_s;
        guest.age = 34;
        guest.dob = QDateTime(QDate(1992, 5, 2), QTime(0, 0));
        guest.kind = u"child"_s;
        guest.idType = u"voter"_s;
        const SheetFields fields = GuestSheetRules::fieldsOf(guest);
        QCOMPARE(fields.age, u"34"_s);
        QCOMPARE(fields.dob, u"02-05-1992"_s);
        // The test sets no nationality, so this value comes from a default.
        QCOMPARE(fields.nationality, u"Indian"_s);
        QCOMPARE(fields.kind, u"child"_s);
        QCOMPARE(fields.idKind, u"voter"_s);
    }

    void theBodySendsAnAgeOnlyWhenItIsANumber_data()
    {
        QTest::addColumn<QString>("age");
        QTest::addColumn<QJsonValue>("sent");
        // QJsonObject::value gives Undefined for a key that is not there, so this stands for a
        // body without an age.
        QTest::newRow("letters") << u"ab"_s << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("spaces around") << u" 41 "_s << QJsonValue(41);
        QTest::newRow("empty") << QString() << QJsonValue(QJsonValue::Undefined);
    }
    void theBodySendsAnAgeOnlyWhenItIsANumber()
    {
        QFETCH(QString, age);
        QFETCH(QJsonValue, sent);
        SheetFields fields;
        fields.age = age;
        fields.name = u" Rina "_s;
        const QJsonObject body = GuestSheetRules::body(fields);
        QCOMPARE(body.value(u"age"_s), sent);
        // The name keeps its spaces, while " 41 " is sent as the number 41.
        QCOMPARE(body.value(u"name"_s), u" Rina "_s);
        // The size shows that an unusable age drops the key itself instead of sending a null or an
        // empty text.
        QCOMPARE(body.size(), sent.isUndefined() ? 11 : 12);
    }

    void numberHintsAndWarnings_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("warned");
        // Nothing typed yet is no mistake, so only a started number can be warned about.
        QTest::newRow("aadhaar, nothing") << u"aadhaar"_s << QString() << false;
        QTest::newRow("aadhaar, two digits") << u"aadhaar"_s << u"12"_s << true;
        // All twelve digits pass here, and so does a lower-case voter number below, though
        // IdKind::looksRight refuses both forms as they stand.
        QTest::newRow("aadhaar, all twelve") << u"aadhaar"_s << u"1234 5678 4821"_s << false;
        QTest::newRow("voter, lower case") << u"voter"_s << u"abc1234567"_s << false;
        QTest::newRow("driving, hyphens") << u"driving"_s << u"wb-01 2019-1234567"_s << false;
        QTest::newRow("passport, wrong") << u"passport"_s << u"12"_s << true;
        QTest::newRow("no kind") << QString() << u"12"_s << false;
    }
    void numberHintsAndWarnings()
    {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(bool, warned);
        QCOMPARE(GuestSheetRules::numberWarning(english, kind, typed).has_value(), warned);
    }

    void theAadhaarHintShowsTheLastFour()
    {
        // The no-break spaces keep the three groups on one line, and dots hold the place of digits
        // not typed yet.
        QCOMPARE(GuestSheetRules::aadhaarHint(english, {}), u"Only the last 4 are kept: XXXX\u00A0XXXX\u00A0····"_s);
        QCOMPARE(GuestSheetRules::aadhaarHint(english, u"1234 5678 4821"_s),
            u"Only the last 4 are kept: XXXX\u00A0XXXX\u00A04821"_s);
        // Reading through the optional needs a warning to be there; two digits for an aadhaar give
        // one, as in the table above.
        QCOMPARE(*GuestSheetRules::numberWarning(bengali, u"aadhaar"_s, u"12"_s),
            u"এটা আধার-এর নম্বরের মতো লাগছে না। একবার মিলিয়ে নিন।"_s);
    }
};

TOLLORA_TEST_MAIN(IdWindowsRulesTest)
#include "tst_id_windows_rules.moc"
