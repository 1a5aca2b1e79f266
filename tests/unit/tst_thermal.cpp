/*
 * Checks the two forms a ThermalSheet keeps of one roll: the ESC/POS bytes for the printer and the
 * lines of text for a preview. Texts are first turned to ASCII and wrapped by the free functions,
 * which have tests of their own; then the sheet's steps are run one by one, and at last a whole
 * sheet. A sheet can be read after any step, while finish() adds the closing feeds and the cut.
 * printedLines() takes the commands out of the bytes, so what the printer would print can be
 * compared with rollLines().
 */
#include "core/print/thermal.h"
#include "test_main.h"

using namespace Qt::StringLiterals;

namespace {

// Four commands of 2, 4, 3 and 3 bytes, twelve in all. body() cuts off this many bytes, so a
// change to what a new sheet sends must be made here too.
const QByteArray start = QByteArray::fromHex("1B401D4C00001B20001B6100");
// Four line feeds and then the three-byte cut. The feeds count as printed lines, so a finished
// sheet has four empty lines at its end in rollLines() as well.
const QByteArray end = QByteArray::fromHex("0A0A0A0A1D5601");

// The sheet's bytes after its start commands.
QByteArray body(const ThermalSheet &sheet) { return sheet.bytes().mid(start.size()); }

// The text each line of an ESC/POS stream prints: every command this builder sends taken out,
// split at the line feeds.
QStringList printedLines(const QByteArray &bytes)
{
    // Each length counts the two bytes of the key and the arguments after them. A command the
    // builder starts to send needs an entry here, or its bytes would be taken for printed text.
    static const QHash<QByteArray, int> commandLengths { { "\x1b\x40", 2 }, { "\x1d\x4c", 4 }, { "\x1b\x20", 3 },
                                                         { "\x1b\x61", 3 }, { "\x1b\x45", 3 }, { "\x1d\x21", 3 },
                                                         { "\x1d\x56", 3 } };
    // One empty line to begin with, so that lines.last() is valid before the first line feed.
    QStringList lines { QString() };
    for (qsizetype i = 0; i < bytes.size();) {
        // At the last byte mid() gives a single byte, which matches no key, so it is read as text.
        const int command = commandLengths.value(bytes.mid(i, 2), 0);
        if (command) {
            i += command;
            continue;
        }
        // Arguments were skipped together with their command, so a line feed seen here is a real
        // one.
        const char byte = bytes.at(i++);
        if (byte == '\n')
            lines << QString();
        else
            lines.last() += QLatin1Char(byte);
    }
    // On a sheet not yet finished this is the empty text after its last feed, so the same call
    // serves both.
    lines.removeLast(); // what follows the last line feed is the cut
    return lines;
}

} // namespace

// Qt Test runs a slot ending in _data first, then the slot of the same name once for each row.
// QFETCH finds a column by its name and type, so both must match addColumn.
class ThermalTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void asciiFormOfTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ascii");
        // One character becomes three, so a width must be counted on the ASCII form and not on the
        // text given.
        QTest::newRow("rupee sign") << u"₹ 1,200"_s << u"Rs. 1,200"_s;
        QTest::newRow("em and en dash, minus") << u"a—b–c−d"_s << u"a-b-c-d"_s;
        QTest::newRow("quotes, times, middle dot") << u"‘a’ “b” 2×3 x·y"_s << u"'a' \"b\" 2x3 x-y"_s;
        QTest::newRow("no-break spaces") << u"10\u00A0AM\u202Fto"_s << u"10 AM to"_s;
        // The word is five code points, vowel signs included, and gives five question marks.
        QTest::newRow("Bengali word, one ? a code point") << u"হোটেল"_s << u"?????"_s;
        // The emoji is two QChars but one code point, so going through the text QChar by QChar
        // would give two question marks.
        QTest::newRow("emoji outside the BMP") << u"ok 😀"_s << u"ok ?"_s;
        QTest::newRow("accented letter") << u"Café"_s << u"Caf?"_s;
        QTest::newRow("plain ASCII unchanged") << u"Room 101 - Rs.500"_s << u"Room 101 - Rs.500"_s;
        // Only the control byte is replaced. The letter after it stays and prints as a plain
        // letter.
        QTest::newRow("escape, cut and drawer bytes become spaces")
            << u"Ravi\x1bp\x1dV Das"_s << u"Ravi p V Das"_s;
        // A newline inside a text becomes a space too, so a text cannot start a line the sheet has
        // not counted.
        QTest::newRow("tab, newline, DEL") << u"a\tb\nc\x7f"_s << u"a b c "_s;
        QTest::newRow("NUL") << (u"a"_s + QChar(0) + u"b"_s) << u"a b"_s;
    }
    void asciiFormOfTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, ascii);
        QCOMPARE(thermalAscii(text), ascii);
    }

    // A question mark in the ASCII form proves nothing, since the text may have held one itself.
    // The answer has to come from the source text, and characters with a replacement of their own,
    // such as the rupee sign and the long dash, do not count as found.
    void nonAsciiIsFoundWhereARollWouldPrintAQuestionMark_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        QTest::newRow("plain English") << u"Total due?"_s << false;
        QTest::newRow("look-alikes only") << u"₹ 500 — “paid”"_s << false;
        QTest::newRow("Bengali without ?") << u"Room রুম"_s << true;
        QTest::newRow("Bengali beside a ?") << u"Paid? রুম"_s << true;
        QTest::newRow("emoji") << u"😀"_s << true;
        QTest::newRow("empty") << QString() << false;
    }
    void nonAsciiIsFoundWhereARollWouldPrintAQuestionMark()
    {
        QFETCH(QString, text);
        QFETCH(bool, found);
        QCOMPARE(hasNonAscii(text), found);
    }

    void wordWrap_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("lines");
        // Nothing to wrap still gives one empty line, not an empty list.
        QTest::newRow("empty") << QString() << 5 << QStringList { QString() };
        QTest::newRow("only spaces") << u"   \t  "_s << 5 << QStringList { QString() };
        QTest::newRow("twelve letters in 5") << u"abcdefghijkl"_s << 5 << QStringList { u"abcde"_s, u"fghij"_s, u"kl"_s };
        QTest::newRow("2 + 1 + 2 fit 5") << u"ab cd"_s << 5 << QStringList { u"ab cd"_s };
        // Runs of blanks count as one: ab, a space and cd make 5, and ef would make 8, so it goes
        // to the next line.
        QTest::newRow("blanks vanish") << u"  ab   cd  ef "_s << 5 << QStringList { u"ab cd"_s, u"ef"_s };
        // The long word does not fill up the line of ab but starts its own. Its rest, fgh, stays
        // open, and with a space and c it is exactly 5.
        QTest::newRow("long word closes the line")
            << u"ab abcdefgh c"_s << 5 << QStringList { u"ab"_s, u"abcde"_s, u"fgh c"_s };
        QTest::newRow("width 1") << u"ab c"_s << 1 << QStringList { u"a"_s, u"b"_s, u"c"_s };
        // Widths below 1 must still take a letter a line. An indent wider than the roll leads to
        // such a width.
        QTest::newRow("width 0 counts as 1") << u"ab"_s << 0 << QStringList { u"a"_s, u"b"_s };
        QTest::newRow("negative width counts as 1") << u"ab"_s << -4 << QStringList { u"a"_s, u"b"_s };
    }
    void wordWrap()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QStringList, lines);
        QCOMPARE(thermalWrap(text, width), lines);
    }

    void freshSheetFinishedAtOnce()
    {
        ThermalSheet sheet(32);
        QCOMPARE(sheet.bytes(), start);
        QVERIFY(sheet.rollLines().lines.isEmpty());
        QCOMPARE(sheet.finish(), start + end);
        // The four empty lines are the feeds of finish(); neither set marks any of them.
        QCOMPARE(sheet.rollLines(), (RollLines { QStringList(4, QString()), {}, {} }));
    }

    void bigTitleThenBoldTotal()
    {
        ThermalSheet sheet(32);
        sheet.big(u"HOTEL"_s);
        sheet.line(u"Total"_s, true);
        // Centring, bold and double size are switched on before the title and off after it. The
        // alignment goes back only after the line feed, because ESC/POS takes an alignment at the
        // start of a line.
        QCOMPARE(sheet.finish(), start + QByteArray::fromHex("1B61011B45011D2111484F54454C1D21001B45000A1B6100")
                                     + QByteArray::fromHex("1B4501546F74616C1B45000A") + end);
        // The first set holds the bold lines, the second the big ones. HOTEL is sent bold but
        // listed only as big. Its pad is (32 - 2 * 5) / 2 = 11 spaces, which stand in the preview
        // alone, as the printer does its own centring.
        const RollLines expected { { QString(11, u' ') + u"HOTEL"_s, u"Total"_s, {}, {}, {}, {} }, { 1 }, { 0 } };
        QCOMPARE(sheet.rollLines(), expected);
    }

    void boldLineOfSpacesIsSentBoldButNotMarked()
    {
        ThermalSheet sheet(32);
        sheet.line(u"   "_s, true);
        QCOMPARE(body(sheet), QByteArray::fromHex("1B4501202020" "1B45000A"));
        // The bytes follow the bold flag, while the preview marks a line only if it has something
        // visible to embolden.
        QVERIFY(sheet.rollLines().boldLines.isEmpty());
        QCOMPARE(sheet.rollLines().lines, QStringList { u"   "_s });
    }

    void bigLineFitsOnlyAtHalfTheRoll()
    {
        ThermalSheet sheet(32);
        sheet.big(u"ABCDEFGHIJKLMNOP"_s);  // 16 letters: double size, no pad
        sheet.big(u"ABCDEFGHIJKLMNOPQ"_s); // 17: a centred bold line of normal size
        const RollLines &roll = sheet.rollLines();
        // Sixteen letters of double width fill the 32 columns, and seventeen would need 34. The
        // fallback is padded by (32 - 17) / 2, rounded down to 7.
        QCOMPARE(roll.lines, (QStringList { u"ABCDEFGHIJKLMNOP"_s, u"       ABCDEFGHIJKLMNOPQ"_s }));
        QCOMPARE(roll.bigLines, QSet<int> { 0 });
        QCOMPARE(roll.boldLines, QSet<int> { 1 });
        // Unlike a big line, the fallback carries its pad in the bytes, since no centring command
        // is sent for it.
        QVERIFY(body(sheet).endsWith("\x1b\x45\x01       ABCDEFGHIJKLMNOPQ\x1b\x45\x00\n"_ba));
    }

    void everyStepPrintsItsLines_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("center of 7 letters") << u"center"_s << QStringList { QString(12, u' ') + u"Welcome"_s };
        // The indent leaves 32 - 2 = 30 letters, and the first line uses exactly 30.
        QTest::newRow("wrap with indent")
            << u"wrap"_s
            << QStringList { u"  Deluxe room with a view of the"_s, u"  river, breakfast and dinner"_s };
        // Here 32 - 40 leaves -8, which the wrap takes as 1, so each letter gets a line and keeps
        // its full indent.
        QTest::newRow("indent wider than the roll")
            << u"indent"_s << QStringList { QString(40, u' ') + u"a"_s, QString(40, u' ') + u"b"_s };
        QTest::newRow("rule") << u"rule"_s << QStringList { QString(32, u'=') };
        QTest::newRow("blank 3") << u"blank"_s << QStringList(3, QString());
        QTest::newRow("line not wrapped")
            << u"line"_s << QStringList { u"A line longer than the thirty-two letters of the roll"_s };
    }
    void everyStepPrintsItsLines()
    {
        QFETCH(QString, step);
        QFETCH(QStringList, lines);
        ThermalSheet sheet(32);
        if (step == u"center")
            sheet.center(u"Welcome"_s);
        else if (step == u"wrap")
            sheet.wrap(u"Deluxe room with a view of the river, breakfast and dinner"_s, false, 2);
        else if (step == u"indent")
            sheet.wrap(u"ab"_s, false, 40);
        else if (step == u"rule")
            sheet.rule(u'=');
        else if (step == u"blank")
            sheet.blank(3);
        else
            sheet.line(u"A line longer than the thirty-two letters of the roll"_s);
        // The same lines are expected of both forms, so a step that changes only one of them fails
        // here.
        QCOMPARE(sheet.rollLines().lines, lines);
        QCOMPARE(printedLines(sheet.bytes()), lines);
    }

    void rowsLayOutTheirColumns_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("nameWidth");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("indented name on one line")
            << u"  Tea"_s << 16 << QStringList { u"1"_s, u"12345"_s } << QList<int> { 6, 10 }
            << QStringList { u"  Tea           "_s + u"     1"_s + u"     12345"_s };
        // The first 16 letters fill the name column exactly. The numbers stand beside the first
        // line, and the rest of the name follows without them.
        QTest::newRow("long name wraps under its first line")
            << u"Breakfast buffet for two"_s << 16 << QStringList { u"2"_s, u"900.00"_s } << QList<int> { 6, 10 }
            << QStringList { u"Breakfast buffet     2    900.00"_s, u"for two"_s };
        // The amount has 11 letters for a column of 10, so the name gets a line to itself. Below
        // it 14 + 6 + 1 + 11 = 32: the numbers still end at the right edge, with a space kept
        // before the wide cell.
        QTest::newRow("cell wider than its column")
            << u"Room rent"_s << 16 << QStringList { u"2"_s, u"1,23,456.00"_s } << QList<int> { 6, 10 }
            << QStringList { u"Room rent"_s, QString(14, u' ') + u"     2 1,23,456.00"_s };
        // The line is 15 + 2 + 18 = 35 letters, longer than the roll: digits are never cut off to
        // make a row fit.
        QTest::newRow("columns wider than the roll")
            << u"Hall"_s << 16 << QStringList { u"123456789012345"_s, QString(), u"123456789012345678"_s }
            << QList<int> { 6, 4, 10 } << QStringList { u"Hall"_s, u"123456789012345  123456789012345678"_s };
        QTest::newRow("word wider than the name column")
            << u"Extraordinarily-long-item"_s << 16 << QStringList { u"1"_s } << QList<int> { 16 }
            << QStringList { u"Extraordinarily-long-item"_s, QString(31, u' ') + u"1"_s };
        // The numbers line fills all 32 columns, though the name column and the cell make only 20.
        QTest::newRow("empty cells still give a numbers line")
            << u"Xtraordinarily-long-item"_s << 16 << QStringList { QString() } << QList<int> { 4 }
            << QStringList { u"Xtraordinarily-long-item"_s, QString(32, u' ') };
        QTest::newRow("empty name") << QString() << 26 << QStringList { u"5"_s } << QList<int> { 6 }
                                    << QStringList { QString(26, u' ') + u"     5"_s };
        // A name column of no width does not split the name letter by letter; the name takes its
        // own line.
        QTest::newRow("columns take the whole roll")
            << u"Tea"_s << 0 << QStringList { u"1"_s } << QList<int> { 32 }
            << QStringList { u"Tea"_s, QString(31, u' ') + u"1"_s };
    }
    void rowsLayOutTheirColumns()
    {
        QFETCH(QString, name);
        QFETCH(int, nameWidth);
        QFETCH(QStringList, cells);
        QFETCH(QList<int>, widths);
        QFETCH(QStringList, lines);
        ThermalSheet sheet(32);
        sheet.row(name, nameWidth, cells, widths);
        QCOMPARE(sheet.rollLines().lines, lines);
        QCOMPARE(printedLines(sheet.bytes()), lines);
    }

    void boldRowMarksEveryPart()
    {
        ThermalSheet sheet(32);
        sheet.row(u"Due"_s, 26, { u"500"_s }, { 6 }, true);
        // The lengths are given because the second command ends in a zero byte, where a plain C
        // string would stop.
        const QByteArray on("\x1b\x45\x01", 3), off("\x1b\x45\x00", 3);
        // Name, gap and number are each switched on and off by themselves, yet the preview has one
        // line to mark.
        QCOMPARE(body(sheet), on + "Due" + QByteArray(23, ' ') + off + on + "   " + off + on + "500" + off + "\n");
        QCOMPARE(sheet.rollLines().boldLines, QSet<int> { 0 });
    }

    void fitWidensColumnsWhileTheNameKeepsItsRoom_data()
    {
        QTest::addColumn<int>("minName");
        QTest::addColumn<QList<int>>("widths");
        QTest::newRow("room left") << 8 << QList<int> { 6, 12 };
        QTest::newRow("too little room") << 16 << QList<int> { 6, 10 };
    }
    void fitWidensColumnsWhileTheNameKeepsItsRoom()
    {
        QFETCH(int, minName);
        QFETCH(QList<int>, widths);
        // The rows differ in length on purpose: a missing cell and a third one without a column
        // must both be accepted.
        const QList<QStringList> rows { { u"12"_s, u"1,23,456.00"_s }, { u"1"_s }, { u"1"_s, u"₹5"_s, u"extra"_s } };
        // The longest amount has 11 letters and asks for 12, one more as a gap. That leaves the
        // name 32 - 6 - 12 = 14, enough for a minimum of 8 but not of 16, where the widths stay as
        // they were.
        QCOMPARE(ThermalSheet::fit({ 6, 10 }, rows, 32, minName), widths);
    }

    void guestNameCannotDriveThePrinter()
    {
        ThermalSheet sheet(32);
        const QString name = u"Ravi"_s + QChar(0x1b) + u"p"_s + QChar(0) + u"2"_s + QChar(0x1d) + u"V"_s + QChar(1);
        sheet.line(name);
        QCOMPARE(body(sheet), "Ravi p 2 V \n"_ba);
    }

    void previewSaysWhatTheBytesPrint()
    {
        ThermalSheet sheet(48);
        sheet.big(u"Hotel Nadi"_s);
        sheet.center(u"Ghat Road, Siliguri — 734001"_s, true);
        sheet.rule();
        sheet.wrap(u"Guest: Anita Roy (রায়)"_s, false, 1);
        // The amount grows from 9 letters to 11 in ASCII and still fits its 12 columns; 30 + 6 +
        // 12 is the whole roll of 48.
        sheet.row(u"Room 101 × 2 nights"_s, 30, { u"2"_s, u"₹3,000.00"_s }, { 6, 12 });
        sheet.row(u"  CGST 6%"_s, 30, { QString(), u"180.00"_s }, { 6, 12 }, true);
        sheet.blank(2);
        sheet.line(u"Thank you"_s, true);
        // Finished before the comparison, so that the closing feeds are in the bytes and in the
        // lines alike.
        const QByteArray bytes = sheet.finish();
        const RollLines &roll = sheet.rollLines();
        QStringList expected = roll.lines;
        for (const int big : roll.bigLines)
            expected[big] = expected[big].trimmed(); // the pad of a big line is the printer's centring
        QCOMPARE(printedLines(bytes), expected);
        for (const QString &line : roll.lines)
            QVERIFY2(line.size() <= 48, qPrintable(line));
        QVERIFY(bytes.endsWith(end));
    }
};

TOLLORA_TEST_MAIN(ThermalTest)
#include "tst_thermal.moc"
