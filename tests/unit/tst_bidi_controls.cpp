// A mark that turns the direction of a text (U+202E and its kin) hidden in a name: dropped where
// the name is read, typed, sent as a WhatsApp message and made a file's name.

#include "core/format/bidi_controls.h"
#include "core/net/json_fields.h"
#include "core/print/report_file.h"
#include "core/whatsapp/whatsapp_links.h"
#include "core/widgets/form/input_formatters.h"
#include "test_main.h"

#include <QJsonObject>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

// "Ravi" with the rest of the name turned around: it would read "Ravi fdp.exe".
const QString turned = u"Ravi \u202Eexe.pdf"_s;
const QString plain = u"Ravi exe.pdf"_s;

} // namespace

class BidiControlsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyMarkThatTurnsDirectionIsDropped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        for (const char16_t mark : { 0x202A, 0x202B, 0x202C, 0x202D, 0x202E, 0x2066, 0x2067, 0x2068, 0x2069 })
            QTest::addRow("U+%04X", unsigned(mark)) << (u"a"_s + QChar(mark) + u"b"_s) << u"ab"_s;
        QTest::newRow("the marks of Bengali and of reading order stay")
            << u"রবি\u200E দাস\u200F"_s << u"রবি\u200E দাস\u200F"_s;
    }

    void everyMarkThatTurnsDirectionIsDropped()
    {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        QCOMPARE(withoutBidiControls(text), kept);
    }

    void aNameReadFromTheServiceComesWithoutThem()
    {
        const QJsonObject booking { { u"name"_s, turned }, { u"tags"_s, QJsonArray { turned } } };
        QCOMPARE(json_fields::requiredText(booking, u"name"_s), plain);
        QCOMPARE(json_fields::textList(booking, u"tags"_s), QStringList { plain });
    }

    void aNameTypedOrPastedComesWithoutThemAndTheCaretStaysAfterWhatWasTyped()
    {
        PlainTextFormatter formatter;
        QString typed = turned;
        int caret = int(turned.size());
        QCOMPARE(formatter.validate(typed, caret), QValidator::Acceptable);
        QCOMPARE(typed, plain);
        QCOMPARE(caret, int(plain.size()));
    }

    void aWhatsAppMessageCarriesNone()
    {
        const QString message = u"Dear "_s + turned + u", your bill is ready."_s;
        for (const QUrl &link : { WhatsAppLinks::clickToChat(u"919830012345"_s, message),
                 WhatsAppLinks::app(u"919830012345"_s, message) }) {
            // The web link writes a blank as "+".
            const QString sent = QUrlQuery(link).queryItemValue(u"text"_s, QUrl::FullyDecoded).replace(u'+', u' ');
            QCOMPARE(sent, u"Dear "_s + plain + u", your bill is ready."_s);
        }
    }

    void aFileNameCarriesNone() { QCOMPARE(safeFileName(u"Bill "_s + turned), u"Bill "_s + plain); }
};

TOLLORA_TEST_MAIN(BidiControlsTest)
#include "tst_bidi_controls.moc"
