/*
 * Checks how a picked file becomes a photo or a named problem. A test writes sample bytes into a
 * temporary folder, sets that path as the fake file selector's answer, and runs PhotoPick::pick()
 * to its end with QCoro::waitFor(). The samples disagree with their names or sit at the edge of a
 * limit, so the outcome shows that content decides the type and which check comes first.
 */
#include "core/photo_pick/photo_pick.h"
#include "core/theme/ctx.h"
#include "platform_desk.h"
#include "test_main.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace {

// Encodes in memory through QImage. If Qt has no writer for the format, the result is empty and no
// error is raised here, so callers that need an image must check for that.
QByteArray encoded(const char *format, QSize size = { 8, 8 })
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A PNG padded after its end to `size` bytes: readers stop at the end, so it still decodes.
QByteArray pngOfSize(qint64 size)
{
    QByteArray bytes = encoded("PNG");
    // `size` must not be below the length of the encoded PNG, or there is no padding to add and
    // the result is longer than asked.
    bytes.append(QByteArray(size - bytes.size(), '\0'));
    return bytes;
}

// A small JPEG whose header says it is 12000 × 9000: the check reads no further than the header.
QByteArray jpegClaiming108Mp()
{
    QByteArray jpeg = encoded("JPEG");
    const qsizetype frame = jpeg.indexOf(QByteArray("\xff\xc0", 2));
    // Counted from the marker FF C0, two bytes of marker, two of length and one of precision come
    // before the height at 5 and the width at 7. Both are stored high byte first: 9000 is 0x2328,
    // so 0x23 then 0x28 are written.
    for (const auto &[at, side] : { std::pair(frame + 5, 9000), std::pair(frame + 7, 12000) }) {
        jpeg[at] = char(side >> 8);
        jpeg[at + 1] = char(side & 0xff);
    }
    return jpeg;
}

const QByteArray pdf = "%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n";

std::optional<QString> problemName(const PhotoPick::Result &result)
{
    return result.problem ? std::optional(toString(*result.problem)) : std::nullopt;
}

} // namespace

class PhotoPickTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PlatformDesk> desk;
    // Taken from the desk of the running test, so init() must set it again whenever it makes a new
    // desk.
    FakeFileSelector *files = nullptr;
    QTemporaryDir dir;

    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile file(dir.filePath(name));
        // Opening for writing empties an existing file, so rows may use the same name again. A
        // failure ends the run, since QVERIFY cannot return from a function that gives a value.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the sample file");
        // The file is closed and its bytes written out as this returns, before pick() reads it.
        return file.fileName();
    }

    PhotoPick::Result pickFile(const QString &name, const QByteArray &bytes)
    {
        files->answer = write(name, bytes);
        return QCoro::waitFor(PhotoPick::pick(desk->container, false));
    }

private Q_SLOTS:
    void init()
    {
        desk = std::make_unique<PlatformDesk>();
        files = desk->platform.files;
    }

    void aPhotoIsTypedByItsContent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("mime");
        QTest::newRow("PNG named .jpg") << u"receipt.jpg"_s << encoded("PNG") << u"image/png"_s;
        QTest::newRow("JPEG named .png") << u"receipt.png"_s << encoded("JPEG") << u"image/jpeg"_s;
        QTest::newRow("WebP without a name ending") << u"receipt"_s << encoded("WEBP") << u"image/webp"_s;
        QTest::newRow("exactly 4 MiB") << u"big.png"_s << pngOfSize(PhotoPick::largestBytes) << u"image/png"_s;
        QTest::newRow("a 108-MP JPEG, by its header") << u"phone.jpg"_s << jpegClaiming108Mp() << u"image/jpeg"_s;
    }
    void aPhotoIsTypedByItsContent()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, mime);
        // Catches an image format that Qt could not write, which would otherwise look like a fault
        // of the pick.
        QVERIFY(!bytes.isEmpty());
        const PhotoPick::Result result = pickFile(name, bytes);
        QCOMPARE(problemName(result), std::nullopt);
        QCOMPARE(result.photo, (PickedPhoto { bytes, mime }));
    }

    void aFileThatIsNoPhotoIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("problem");
        QTest::newRow("PDF named .png") << u"bill.png"_s << pdf << u"PhotoProblem.kind"_s;
        QTest::newRow("GIF") << u"photo.jpg"_s << encoded("GIF") << u"PhotoProblem.kind"_s;
        QTest::newRow("text named .jpg") << u"photo.jpg"_s << QByteArray("Asha Roy, room 101\n") << u"PhotoProblem.kind"_s;
        // Twenty bytes hold the 8-byte signature, the chunk's length and name at 4 bytes each, and
        // the width; the height is missing.
        QTest::newRow("PNG cut inside its header")
            << u"broken.png"_s << encoded("PNG").left(20) << u"PhotoProblem.kind"_s;
        QTest::newRow("one byte over 4 MiB")
            << u"big.png"_s << pngOfSize(PhotoPick::largestBytes + 1) << u"PhotoProblem.big"_s;
        // Breaks both rules at once, so the answer `kind` shows that the type is judged before the
        // size.
        QTest::newRow("PDF over 4 MiB: the type first")
            << u"big.png"_s << pdf + QByteArray(PhotoPick::largestBytes, ' ') << u"PhotoProblem.kind"_s;
    }
    void aFileThatIsNoPhotoIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, problem);
        const PhotoPick::Result result = pickFile(name, bytes);
        QCOMPARE(result.photo, std::nullopt);
        QCOMPARE(problemName(result), problem);
    }

    void aCancelledDialogGivesNeitherPhotoNorProblem()
    {
        files->answer = std::nullopt;
        const PhotoPick::Result result = QCoro::waitFor(PhotoPick::pick(desk->container, true));
        QCOMPARE(result.photo, std::nullopt);
        QCOMPARE(problemName(result), std::nullopt);
        // The dialog was really asked, and only once; the empty result does not come from skipping
        // it.
        QCOMPARE(files->picks.size(), 1);
    }

    void aFileThatCannotBeReadFails()
    {
        files->answer = dir.filePath(u"gone.jpg"_s);
        QCOMPARE(problemName(QCoro::waitFor(PhotoPick::pick(desk->container, false))), u"PhotoProblem.failed"_s);
    }

    void withoutAFileSelectorThePickFails()
    {
        // Made without the PlatformDesk, so nothing has supplied a file selector to this
        // container.
        ProviderContainer bare;
        QCOMPARE(problemName(QCoro::waitFor(PhotoPick::pick(bare, false))), u"PhotoProblem.failed"_s);
    }

    void theCameraIsOfferedOnPhoneWidthsOnly()
    {
        QVERIFY(cameraHere(Ctx { .width = 599 }));
        QVERIFY(!cameraHere(Ctx { .width = 600 }));
    }
};

TOLLORA_TEST_MAIN(PhotoPickTest)
#include "tst_photo_pick.moc"
