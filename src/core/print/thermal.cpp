/*
 * Builds a print twice in step: the printer's bytes in `stream` and the matching text lines in
 * `roll`. Text is turned into ASCII before it is measured, so one character counts as one printed
 * column. Lines then go through emitLine, which adds one to both sides; big writes its double-size
 * line to both itself. The constructor puts the set-up commands first, and finish has to come last
 * because it adds the feed and the cut. For a table, fit can widen the columns beforehand, and row
 * then decides whether name and numbers share a line.
 */
#include "thermal.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// ESC/POS commands.
const QByteArray initialise("\x1b\x40", 2);
// The length is passed because the command contains zero bytes; without it the array would end at
// the first one.
const QByteArray leftMarginZero("\x1d\x4c\x00\x00", 4);
const QByteArray charSpacingZero("\x1b\x20\x00", 3);
const QByteArray alignLeft("\x1b\x61\x00", 3);
const QByteArray alignCentre("\x1b\x61\x01", 3);
const QByteArray boldOn("\x1b\x45\x01", 3);
const QByteArray boldOff("\x1b\x45\x00", 3);
const QByteArray doubleSize("\x1d\x21\x11", 3);
const QByteArray normalSize("\x1d\x21\x00", 3);
const QByteArray partialCut("\x1d\x56\x01", 3);
constexpr char lineFeed = '\n';
constexpr int feedBeforeCut = 4;

// The rupee sign grows from one character to three, so a text's width is known only after
// conversion.
const QHash<char32_t, QString> &asciiLookAlikes()
{
    static const QHash<char32_t, QString> table {
        { U'\u2212', u"-"_s },   { U'\u20B9', u"Rs."_s }, { U'\u00B7', u"-"_s },  { U'\u2014', u"-"_s },
        { U'\u2013', u"-"_s },   { U'\u00D7', u"x"_s },   { U'\u2019', u"'"_s },  { U'\u2018', u"'"_s },
        { U'\u201C', u"\""_s },  { U'\u201D', u"\""_s },  { U'\u202F', u" "_s },  { U'\u00A0', u" "_s },
    };
    return table;
}

// Covers ESC and GS, which begin printer commands, as well as tab and line feed.
bool isControl(char32_t code) { return code < 32 || code == 127; }

// A negative count gives an empty string, which callers count on when a text is wider than its
// room.
QString spaces(int count) { return QString(qMax(0, count), u' '); }

// Leading whitespace of `text`, counted.
int leadingBlanks(const QString &text)
{
    int count = 0;
    while (count < text.size() && text.at(count).isSpace())
        ++count;
    return count;
}

// A word wider than the name column that would fit the whole roll: the name then takes the
// roll's width and the numbers go on a line of their own.
bool hasLongWord(const QString &text, int nameLetters, int rollRoom)
{
    const QStringList words = text.split(u' ');
    return std::any_of(words.cbegin(), words.cend(),
                       [&](const QString &word) { return word.size() > nameLetters && word.size() <= rollRoom; });
}

} // namespace

// Working on code points makes a surrogate pair one "?" instead of two. The result holds no
// look-alikes, controls or codes from 128 up, so converting it a second time in emitLine changes
// nothing.
QString thermalAscii(const QString &text)
{
    QString ascii;
    ascii.reserve(text.size());
    const auto &lookAlikes = asciiLookAlikes();
    for (const char32_t code : text.toUcs4()) {
        if (const auto it = lookAlikes.constFind(code); it != lookAlikes.constEnd())
            ascii += *it;
        else if (isControl(code))
            ascii += u' ';
        else if (code < 128)
            ascii += QChar(char16_t(code));
        else
            ascii += u'?';
    }
    return ascii;
}

// Mirrors the "?" branch of thermalAscii. Control characters do not count, since they print as
// spaces.
bool hasNonAscii(const QString &text)
{
    const auto &lookAlikes = asciiLookAlikes();
    for (const char32_t code : text.toUcs4()) {
        if (code >= 128 && !lookAlikes.contains(code))
            return true;
    }
    return false;
}

// With width 5, "ab cdefghi jk" gives "ab", "cdefg" and "hi jk": the long word is cut, and its
// rest starts a line that later words may join.
QStringList thermalWrap(const QString &text, int width)
{
    width = qMax(1, width);
    QStringList result;
    QString current;
    const auto closeCurrent = [&] {
        if (!current.isEmpty())
            result << current;
        current.clear();
    };
    static const QRegularExpression whitespace(u"\\s+"_s);
    for (QString word : text.split(whitespace, Qt::SkipEmptyParts)) {
        while (word.size() > width) {
            // The line in progress goes out before the cut pieces, or the words would change
            // order.
            closeCurrent();
            result << word.left(width);
            word = word.mid(width);
        }
        if (!current.isEmpty() && current.size() + 1 + word.size() <= width) {
            current += u' ';
            current += word;
            continue;
        }
        closeCurrent();
        current = word;
    }
    if (!current.isEmpty() || result.isEmpty())
        result << current;
    return result;
}

ThermalSheet::ThermalSheet(int rollLetters)
    : letters(rollLetters)
{
    stream = initialise + leftMarginZero + charSpacingZero + alignLeft;
}

// Bold is switched on and off around each part, so it never carries into the next one. No parts at
// all gives an empty line.
void ThermalSheet::emitLine(const QList<Part> &parts)
{
    QString preview;
    bool bold = false;
    for (const Part &part : parts) {
        const QString text = thermalAscii(part.text);
        if (text.isEmpty())
            continue;
        if (part.bold)
            stream += boldOn;
        stream += text.toLatin1();
        if (part.bold)
            stream += boldOff;
        preview += text;
        // Bold spaces look like plain ones, so they do not make the line count as bold.
        bold = bold || (part.bold && !text.trimmed().isEmpty());
    }
    stream += lineFeed;
    // Taken before the line is appended, the size is the index that line is about to get.
    if (bold)
        roll.boldLines.insert(int(roll.lines.size()));
    roll.lines << preview;
}

void ThermalSheet::line(const QString &text, bool bold) { emitLine({ { text, bold } }); }

void ThermalSheet::wrap(const QString &text, bool bold, int indent)
{
    // Wrapping the unconverted text would count a rupee sign as one letter and let lines run over.
    for (const QString &piece : thermalWrap(thermalAscii(text), letters - indent))
        emitLine({ { spaces(indent) + piece, bold } });
}

void ThermalSheet::center(const QString &text, bool bold)
{
    // An odd spare letter ends up at the right: 11 letters on a roll of 32 get 10 spaces before
    // them.
    for (const QString &piece : thermalWrap(thermalAscii(text), letters))
        emitLine({ { spaces((letters - int(piece.size())) / 2) + piece, bold } });
}

void ThermalSheet::big(const QString &text)
{
    const QString ascii = thermalAscii(text);
    // Each letter takes two columns, so a roll of 32 holds at most 16 of them.
    if (2 * ascii.size() > letters) {
        center(ascii, true);
        return;
    }
    stream += alignCentre + boldOn + doubleSize + ascii.toLatin1() + normalSize + boldOff;
    stream += lineFeed;
    // Alignment takes effect at the start of a line, so it is reset after the line feed.
    stream += alignLeft;
    // Recorded as big but not as bold. The text keeps each letter once behind the margin the
    // doubled letters leave: 10 letters on 32 get 6 spaces.
    roll.bigLines.insert(int(roll.lines.size()));
    roll.lines << spaces((letters - 2 * int(ascii.size())) / 2) + ascii;
}

void ThermalSheet::rule(QChar ch) { emitLine({ { QString(letters, ch), false } }); }

void ThermalSheet::blank(int count)
{
    for (int i = 0; i < count; ++i)
        emitLine({});
}

// `widths` needs an entry for each cell, as it is read by the cell's index.
void ThermalSheet::row(const QString &name, int nameWidth, const QStringList &givenCells, const QList<int> &widths,
                       bool bold)
{
    // The indent is set aside because wrapping drops leading whitespace; it is put back on each
    // piece.
    const int indent = leadingBlanks(name);
    const QString text = thermalAscii(name.mid(indent));
    const bool longWord = hasLongWord(text, nameWidth - indent, letters - indent);
    QStringList nameLines;
    if (text.isEmpty())
        nameLines << QString();
    else
        for (const QString &piece : thermalWrap(text, (longWord ? letters : nameWidth) - indent))
            nameLines << spaces(indent) + piece;

    QStringList cells;
    for (const QString &cell : givenCells)
        cells << thermalAscii(cell);
    bool fitsOneLine = !longWord;
    // Strictly less, so a space is left before the number: a width of 8 takes at most 7 letters.
    for (int i = 0; fitsOneLine && i < cells.size(); ++i)
        fitsOneLine = cells.at(i).size() < widths.at(i);

    if (fitsOneLine)
        rowOnOneLine(nameLines, nameWidth, cells, widths, bold);
    else
        rowWithNumbersBelow(nameLines, cells, widths, bold);
}

// The numbers stand beside the first name line; the rest of the name follows below them.
void ThermalSheet::rowOnOneLine(const QStringList &nameLines, int nameWidth, const QStringList &cells,
                                const QList<int> &widths, bool bold)
{
    QList<Part> parts { { nameLines.first().leftJustified(nameWidth, u' '), bold } };
    for (int i = 0; i < cells.size(); ++i)
        parts << Part { spaces(widths.at(i) - int(cells.at(i).size())), bold } << Part { cells.at(i), bold };
    emitLine(parts);
    for (const QString &more : nameLines.mid(1))
        emitLine({ { more, bold } });
}

void ThermalSheet::rowWithNumbersBelow(const QStringList &nameLines, const QStringList &cells,
                                       const QList<int> &widths, bool bold)
{
    for (const QString &nameLine : nameLines) {
        if (!nameLine.trimmed().isEmpty())
            emitLine({ { nameLine, bold } });
    }
    QList<int> widened;
    int sum = 0;
    for (int i = 0; i < cells.size(); ++i) {
        const int length = int(cells.at(i).size());
        // A cell that fills its width grows to its length plus one space: 8 letters in a width of
        // 8 take 9. Empty cells keep their width.
        widened << ((length > 0 && length >= widths.at(i)) ? length + 1 : widths.at(i));
        sum += widened.last();
    }
    if (sum <= letters) {
        QList<Part> parts { { spaces(letters - sum), bold } };
        for (int i = 0; i < cells.size(); ++i)
            parts << Part { spaces(widened.at(i) - int(cells.at(i).size())), bold } << Part { cells.at(i), bold };
        emitLine(parts);
        return;
    }
    // The columns do not fit even on a line of their own, so they are given up: the cells that
    // hold text are joined by two spaces and pushed to the right edge.
    QStringList filled = cells;
    filled.removeAll(QString());
    const QString joined = filled.join(u"  "_s);
    emitLine({ { spaces(letters - int(joined.size())), bold }, { joined, bold } });
}

// The fed lines enter the preview text too, while the cut exists only in the bytes.
QByteArray ThermalSheet::finish()
{
    blank(feedBeforeCut);
    stream += partialCut;
    return stream;
}

QList<int> ThermalSheet::fit(const QList<int> &widths, const QList<QStringList> &rows, int rollLetters, int minName)
{
    QList<int> widened = widths;
    for (const QStringList &cells : rows) {
        for (int i = 0; i < cells.size() && i < widened.size(); ++i)
            widened[i] = qMax(widened.at(i), int(thermalAscii(cells.at(i)).size()) + 1);
    }
    int sum = 0;
    for (const int width : widened)
        sum += width;
    // All or nothing: on a roll of 32, widths 6 and 8 with a 7-letter cell in the first become 8
    // and 8, leaving 16 for the name. If `minName` is above 16, the original 6 and 8 come back.
    return rollLetters - sum < minName ? widths : widened;
}
