// The phone page of a photo code, served on the demo's own loopback address: it names the
// expense and takes one picture, sent from its form (multipart) or as the raw bytes. The code is
// the only key, so the page says nothing once the code has ended; the picture's type is read
// from its bytes, never from what the phone claims.

#include "core/async/clock.h"
#include "demo_bookings.h"
#include "demo_service.h"

#include <QRegularExpression>

namespace {

// The picture's type by its first bytes; empty for anything else.
QByteArray photoTypeOf(const QByteArray &bytes)
{
    // The whole eight-byte PNG signature, line endings included.
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return QByteArrayLiteral("image/png");
    if (bytes.startsWith("\xff\xd8\xff"))
        return QByteArrayLiteral("image/jpeg");
    // RIFF also holds other formats, such as WAV sound; bytes 4 to 7 are the size and the next
    // four name the format.
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return QByteArrayLiteral("image/webp");
    return {};
}

// The file of a multipart form's "photo" field; the body itself when it is not a form.
QByteArray sentPicture(const FakeRequest &request)
{
    // The boundary may stand in quotes or be followed by another parameter; the group stops before
    // either.
    static const QRegularExpression boundaryIn(QStringLiteral("boundary=\"?([^\";]+)\"?"));
    const QRegularExpressionMatch boundary = boundaryIn.match(QString::fromLatin1(request.header("content-type")));
    // A form type that names no boundary is treated as raw bytes too.
    if (!request.header("content-type").startsWith("multipart/form-data") || !boundary.hasMatch())
        return request.body;
    // In the body each boundary is written with two dashes before it.
    const QByteArray mark = "--" + boundary.captured(1).toLatin1();
    // Each turn takes what lies between one mark and the next. After the closing mark there is no
    // next, so the rest is looked at once and the loop ends at -1.
    for (qsizetype at = request.body.indexOf(mark); at >= 0;) {
        const qsizetype next = request.body.indexOf(mark, at + mark.size());
        const QByteArray part = request.body.mid(at + mark.size(), next < 0 ? -1 : next - at - mark.size());
        const qsizetype headEnd = part.indexOf("\r\n\r\n");
        // A blank line parts the headers from the file, hence the 4. The line break before the
        // next mark belongs to the form, not the picture, so those 2 bytes are cut.
        if (headEnd > 0 && part.left(headEnd).contains("name=\"photo\""))
            return part.mid(headEnd + 4).chopped(part.endsWith("\r\n") ? 2 : 0);
        at = next;
    }
    // A form without the field gives empty bytes, which photoTypeOf does not recognise, so the
    // phone gets the "Not a photo" page.
    return {};
}

// The title is escaped here but the body goes in as HTML, so a caller must escape any text of the
// books it puts there. The three values are filled in by one call, so a "%3" inside a title is not
// taken for a place to fill.
QByteArray photoPageHtml(const QString &title, const QString &body, bool bengali)
{
    return QStringLiteral("<!doctype html><html lang=\"%1\"><head><meta charset=\"utf-8\">"
                          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>%2</title>"
                          "<style>body{font-family:sans-serif;margin:24px;max-width:420px}"
                          "button{font-size:18px;padding:10px 18px}</style></head><body><h1>%2</h1>%3</body></html>")
        .arg(bengali ? QStringLiteral("bn") : QStringLiteral("en"), title.toHtmlEscaped(), body)
        .toUtf8();
}

FakeAnswer photoPage(const QString &title, const QString &body, bool bengali, int status = 200)
{
    return FakeAnswer::bytes(photoPageHtml(title, body, bengali), QByteArrayLiteral("text/html; charset=utf-8"), status);
}

QString tr2Page(bool bengali, const char *en, const char *bn) { return QString::fromUtf8(bengali ? bn : en); }

} // namespace

// The address without the code, which follows as one more path segment to match the route in
// servePhotoPage. The trailing slash is stripped so that two never meet.
QString DemoService::photoPageOf(const QString &hotelId) const
{
    return service.baseUrl().toString(QUrl::StripTrailingSlash) + QStringLiteral("/photo/") + hotelId;
}

void DemoService::servePhotoPage()
{
    // Opening the page and sending the picture share every check on the hotel and the code;
    // `sending` only decides what follows them.
    const auto answerFor = [this](const FakeRequest &request, bool sending) {
        const QString hotelId = request.param(QStringLiteral("hotelId"));
        const QString code = request.param(QStringLiteral("code"));
        const bool bengali = request.queryValue(QStringLiteral("lang")) == QLatin1String("bn");
        // One page for a hotel without books, a code with no expense and a refusal with status
        // 410, so the phone sees the same words for each.
        const FakeAnswer ended = photoPage(tr2Page(bengali, "This code has ended", "এই কোডের সময় শেষ"),
            tr2Page(bengali, "<p>Make a new code on the desk.</p>", "<p>ডেস্কে নতুন কোড বানান।</p>"), bengali, 410);
        // A code is made only in books a member has opened.
        if (!bookings.holdsBooks(hotelId))
            return ended;
        try {
            DemoSetup &setup = setups.of(hotelId, {}, {});
            const QJsonObject document = setup.document();
            DemoBookings &held = bookings.of(hotelId, document);
            // Read once, so the bills and the code are judged at the same moment.
            const QDateTime now = Clock::current().now();
            const DemoBookFacts facts { bookings.billsOf(hotelId, document).everyBill(held, now.date()), held, now,
                document.value(QLatin1String("hotel")).toObject().value(QLatin1String("gstin")).toString(),
                photoPageOf(hotelId) };
            DemoBooks &books = bookings.booksOf(hotelId, document);
            const std::optional<QJsonObject> expense = books.photoCodeEntry(facts, code);
            if (!expense)
                return ended;
            if (!sending) {
                // The payee names the expense; without one its narration does.
                const QString what = expense->value(QLatin1String("payee")).toString().isEmpty()
                    ? expense->value(QLatin1String("narration")).toString()
                    : expense->value(QLatin1String("payee")).toString();
                // The form names no action, so the browser posts back to the page's own address,
                // which keeps the code and the language. The field must stay "photo", the name
                // sentPicture looks for.
                return photoPage(tr2Page(bengali, "Photo of the paper bill", "কাগজের বিলের ছবি"),
                    QStringLiteral("<p>%1 · ₹%2</p><form method=\"post\" enctype=\"multipart/form-data\">"
                                   "<p><input type=\"file\" name=\"photo\" accept=\"image/*\" capture=\"environment\"></p>"
                                   "<button type=\"submit\">%3</button></form>")
                        .arg(what.toHtmlEscaped(), QString::number(expense->value(QLatin1String("amount")).toDouble(), 'f', 2),
                            tr2Page(bengali, "Send the photo", "ছবি পাঠান")),
                    bengali);
            }
            // The type is settled before photoByCode is called, so a wrong file never reaches the
            // books.
            const QByteArray picture = sentPicture(request);
            const QByteArray type = photoTypeOf(picture);
            if (type.isEmpty())
                return photoPage(tr2Page(bengali, "Not a photo", "এটা ছবি নয়"),
                    tr2Page(bengali, "<p>Pick a JPEG, PNG or WebP picture.</p>", "<p>JPEG, PNG বা WebP ছবি বাছুন।</p>"),
                    bengali, 415);
            const DemoBookChange change = books.photoByCode(facts, code, picture, type);
            // The change is announced only after photoByCode returns; when it throws, the catch
            // below answers and nothing is announced.
            announce(QJsonObject { { QStringLiteral("kind"), QStringLiteral("accounts") },
                         { QStringLiteral("bookingId"), QJsonValue() }, { QStringLiteral("roomIds"), QJsonArray() },
                         { QStringLiteral("by"), change.answer.toObject().value(QLatin1String("madeBy")) },
                         { QStringLiteral("action"), change.action } },
                hotelId);
            return photoPage(tr2Page(bengali, "Photo sent", "ছবি পাঠানো হয়েছে"),
                tr2Page(bengali, "<p>The desk has it now. You can close this page.</p>",
                    "<p>ডেস্কে পৌঁছে গেছে। এই পাতা বন্ধ করতে পারেন।</p>"),
                bengali);
        } catch (const DemoRefusal &refusal) {
            // A code refused as ended only at the sending still gets the page above; other
            // refusals go out as the service's usual answer.
            return refusal.status == 410 ? ended : answerOf(refusal);
        } catch (const DemoDataError &failure) {
            return unreadable(failure);
        }
    };
    // Both handlers hold their own copy of answerFor, because the local one is gone once this
    // method returns; the copies still point to this service.
    const QString path = QStringLiteral("/photo/:hotelId/:code");
    service.on("GET", path, [answerFor](const FakeRequest &request) { return answerFor(request, false); });
    service.on("POST", path, [answerFor](const FakeRequest &request) { return answerFor(request, true); });
}
