/*
 * Paints the QR code widget and the WhatsApp icon into images and judges them by their pixels. The
 * code's text is proved by saving the picture and letting the separate zbarimg program read it
 * back; where that program is missing, this one test is skipped. The remaining tests look at the
 * matrix, at single pixels, at whole pictures compared with each other, and at what a screen
 * reader is told. The sample points are tied to the sizes given to the widgets, so a change of
 * size or padding means working them out again.
 */
#include "core/qr/qr_code_view.h"
#include "core/whatsapp/whatsapp_icon.h"
#include "shoot.h"
#include "test_main.h"

#include <QAccessible>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// What zbarimg reads from the picture; none when it reads nothing.
std::optional<QString> scanned(const QImage &image)
{
    // The folder is removed when the function returns, so it has to outlive the reader's run.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"code.png"_s);
    if (!image.save(path))
        return std::nullopt;
    QProcess zbar;
    zbar.start(u"zbarimg"_s, { u"--quiet"_s, u"--raw"_s, path });
    // A reader that does not start, takes over 20 seconds or finds no code gives no value, which
    // differs from an empty text.
    if (!zbar.waitForFinished(20000) || zbar.exitCode() != 0)
        return std::nullopt;
    QByteArray out = zbar.readAllStandardOutput();
    // The reader ends its output with a line break of its own; just that one is taken off, so the
    // text can be compared whole.
    if (out.endsWith('\n'))
        out.chop(1);
    return QString::fromUtf8(out);
}

} // namespace

class QrCodeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aPaintedCodeScansBackToItsText_data()
    {
        QTest::addColumn<QString>("text");
        // One long ASCII address and one Bengali text, whose letters take several UTF-8 bytes
        // each.
        QTest::newRow("long address")
            << u"https://app.tollora.example/p/receipt?hotel=h_7f3a9c21&code=Qm9vay1yb29tLTIwNC1hbmQtbW9yZQ&lang=bn&from=desk-2"_s;
        QTest::newRow("Bengali") << u"অতিথির আইডি: রুম ২০৪, চেক-ইন সকাল ১০টা — ধন্যবাদ"_s;
    }
    void aPaintedCodeScansBackToItsText()
    {
        if (QStandardPaths::findExecutable(u"zbarimg"_s).isEmpty())
            QSKIP("zbarimg (zbar-tools) is not installed");
        QFETCH(QString, text);
        QrCodeView view(text, 240, u"Photo code"_s);
        const QImage image = picture(&view);
        saveShot(image, u"qr-"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
        QCOMPARE(scanned(image), text);
    }

    void theCodeIsTheSmallestVersionAtLevelM_data()
    {
        // Level M holds 14 bytes in version 1 and 26 in version 2.
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("version");
        // The rows stand on both sides of each limit: 14 bytes fill version 1 and the 15th needs
        // version 2.
        QTest::newRow("14 bytes") << 14 << 1;
        QTest::newRow("15 bytes") << 15 << 2;
        QTest::newRow("26 bytes") << 26 << 2;
        QTest::newRow("27 bytes") << 27 << 3;
    }
    void theCodeIsTheSmallestVersionAtLevelM()
    {
        QFETCH(int, bytes);
        QFETCH(int, version);
        const QrCodeView view(QString(bytes, u'a'), 200, {});
        QVERIFY(view.matrix());
        QCOMPARE(view.matrix()->version(), version);
        // A QR code has 21 modules a side in version 1 and 4 more for each version after it: 25 in
        // version 2, 29 in version 3.
        QCOMPARE(view.matrix()->width(), 17 + 4 * version);
    }

    void aCardIsWhiteWithTheDarkModulesInNavy()
    {
        const QrCodeView view(u"https://tollora.example"_s, 200, u"Photo code"_s);
        const QImage image = picture(const_cast<QrCodeView *>(&view));
        QCOMPARE(image.size(), QSize(200, 200));
        // The padding is 6 % of the card; the finder pattern's corner starts right after it.
        QCOMPARE(QColor(image.pixel(8, 100)), QColor(Qt::white));
        // 6 % of 200 is 12, so (15, 15) lies 3 pixels inside the finder's dark corner, while x = 8
        // above is still padding.
        QCOMPARE(QColor(image.pixel(15, 15)), QColor::fromRgba(QrCodeView::moduleColor));
    }

    void newTextRepaintsTheCodeAndTheSameTextKeepsIt()
    {
        QrCodeView view(u"first"_s, 200, {});
        const QImage first = picture(&view);
        view.setData(u"first"_s);
        // The same text must give the same picture, pixel for pixel.
        QCOMPARE(picture(&view), first);
        view.setData(u"https://tollora.example/p/second"_s);
        QVERIFY(picture(&view) != first);
    }

    void theCodeIsAnImageNamedByItsLabel()
    {
        QrCodeView view(u"x"_s, 120, u"Scan to add the receipt"_s);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&view);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Graphic);
        QCOMPARE(accessible->text(QAccessible::Name), u"Scan to add the receipt"_s);
    }

    void theWhatsAppIconIsGreenOrAWhiteOutline()
    {
        WhatsAppIcon icon(42, false);
        const QImage filled = picture(&icon);
        QCOMPARE(filled.size(), QSize(42, 42));
        // Inside the bubble, away from the phone: WhatsApp green.
        QCOMPARE(QColor(filled.pixel(21, 6)), QColor::fromRgba(WhatsAppIcon::green));
        icon.setWhite(true);
        const QImage outline = picture(&icon);
        // Here the inside of the bubble is see-through, so the colour of the button behind it
        // shows.
        QCOMPARE(qAlpha(outline.pixel(21, 9)), 0);
        // The outline at the top of the circle.
        QCOMPARE(QColor(outline.pixel(21, 3)).rgb(), QColor(Qt::white).rgb());
    }

    void whatsAppIconsForReview()
    {
        // Both looks at 96, the outline on a green button as buttons show it.
        WhatsAppIcon filled(96, false), outline(96, true);
        QImage sheet(200, 100, QImage::Format_ARGB32_Premultiplied);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        painter.drawImage(0, 2, picture(&filled));
        painter.fillRect(QRect(100, 0, 100, 100), QColor::fromRgba(WhatsAppIcon::green));
        painter.drawImage(102, 2, picture(&outline));
        // The painter has to let go of the image before it is saved.
        painter.end();
        QVERIFY(!saveShot(sheet, u"whatsapp-icon"_s).isEmpty());
    }
};

TOLLORA_TEST_MAIN(QrCodeTest)
#include "tst_qr_code.moc"
