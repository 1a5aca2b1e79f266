#pragma once
// One print for a thermal roll printer: the ESC/POS bytes sent raw and, line for line, the plain
// text those bytes print, which the roll preview draws. A roll is 7-bit ASCII text only: no code
// page, picture or barcode is ever sent.

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// What a roll prints, as text: one entry per printed line (spaces included, control bytes left
// out), with the indexes of the bold lines and of the double-size lines.
struct RollLines {
    QStringList lines;
    QSet<int> boldLines;
    QSet<int> bigLines;

    bool operator==(const RollLines &other) const = default;
};

class ThermalSheet {
public:
    // `rollLetters`: letters a printed line holds (32 on 58 mm paper, 42 or 48 on 80 mm).
    explicit ThermalSheet(int rollLetters);

    int rollLetters() const { return letters; }
    const QByteArray &bytes() const { return stream; }
    const RollLines &rollLines() const { return roll; }

    // One line, not wrapped: a longer text is sent whole and the printer folds it.
    void line(const QString &text, bool bold = false);
    // Word-wrapped to the letters left after `indent` spaces, each line indented.
    void wrap(const QString &text, bool bold = false, int indent = 0);
    // Word-wrapped to the roll, each line centred with leading spaces.
    void center(const QString &text, bool bold = false);
    // One double-width, double-height, bold, centred line; a text too long for that is
    // centred bold at normal size instead.
    void big(const QString &text);
    // A line of `ch` across the roll.
    void rule(QChar ch = u'-');
    void blank(int count = 1);
    // A table row: the name at the left in `nameWidth` letters, the cells right-aligned in their
    // `widths` (one per cell, each counting the cell and its separating space).
    void row(const QString &name, int nameWidth, const QStringList &cells, const QList<int> &widths,
             bool bold = false);
    // Four empty lines and a partial cut; the finished stream. The sheet is not used after.
    QByteArray finish();

    // `widths` widened so every row's cells fit with a space before them; the given widths
    // when that would leave the name fewer than `minName` letters.
    static QList<int> fit(const QList<int> &widths, const QList<QStringList> &rows, int rollLetters, int minName);

private:
    struct Part {
        QString text;
        bool bold = false;
    };
    void emitLine(const QList<Part> &parts);
    void rowOnOneLine(const QStringList &nameLines, int nameWidth, const QStringList &cells,
                      const QList<int> &widths, bool bold);
    void rowWithNumbersBelow(const QStringList &nameLines, const QStringList &cells, const QList<int> &widths,
                             bool bold);

    int letters;
    QByteArray stream;
    RollLines roll;
};

// The ASCII form a roll prints: typographic marks become their ASCII look-alikes, the rupee
// sign "Rs.", control characters a space (so no text can drive the printer), and any other
// character from 128 up one "?" per code point.
QString thermalAscii(const QString &text);

// Greedy word wrap at whitespace; a word longer than the line is cut. An empty or blank text
// gives one empty line. A width below 1 counts as 1.
QStringList thermalWrap(const QString &text, int width);

// Whether the text holds a character a roll cannot print (it would come out as "?").
bool hasNonAscii(const QString &text);
