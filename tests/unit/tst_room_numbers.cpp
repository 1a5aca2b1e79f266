/*
 * Checks the handling of room numbers as text: turning Bengali digits into Latin ones, cleaning,
 * expanding a first and last number into a range, natural ordering and writing runs compactly. The
 * second half checks the input formatters, first by calling format directly and then as validators
 * of a real QLineEdit fed by typing, input method and clipboard. Most tests are table driven, with
 * a _data method giving the rows that the method of the same name reads. The helpers at the top
 * build expected lists, pick a formatter by name and send the input.
 */
#include "core/format/room_numbers.h"
#include "core/widgets/form/input_formatters.h"
#include "test_main.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSignalSpy>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

// Needed for the error column of the range table, since addColumn refuses a type that is not
// declared to Qt.
Q_DECLARE_METATYPE(std::optional<RoomRangeError>)

namespace {

// An empty optional: the range was accepted and there is no error.
const std::optional<RoomRangeError> accepted;

// A row's values must have exactly the type of their column. A bare RoomRangeError would be
// streamed as the enum, so it is wrapped into the optional here.
std::optional<RoomRangeError> refusedFor(RoomRangeError error) { return error; }

// Both ends are included, and a first above last gives an empty list. Padding only lengthens:
// numbersFrom(9, 11, 3) gives 009, 010, 011, while width 0 leaves 9, 10, 11.
QStringList numbersFrom(int first, int last, int width = 0)
{
    QStringList numbers;
    for (int n = first; n <= last; ++n)
        numbers.append(QString::number(n).rightJustified(width, u'0'));
    return numbers;
}

// A comparison promises only the sign of its result, so a value such as 7 becomes 1 and -7 becomes
// -1 before it is checked.
int sign(int value) { return (value > 0) - (value < 0); }

// Data rows hold a name because a formatter object cannot be a column value. A name not listed
// here falls through to the upper-case formatter, so a misspelt one in a row tests that instead of
// failing.
std::unique_ptr<InputFormatter> formatterNamed(const QString &name)
{
    if (name == u"digits 7")
        return std::make_unique<DigitsFormatter>(7);
    if (name == u"digits 10")
        return std::make_unique<DigitsFormatter>(10);
    if (name == u"room")
        return std::make_unique<RoomNumberFormatter>();
    return std::make_unique<UpperCaseFormatter>();
}

// Each character as its own key press, as a keyboard layout sends it.
void typeInto(QLineEdit &field, const QString &text)
{
    // Goes by UTF-16 units, so a character outside the basic plane would arrive as two key
    // presses. The key code is unknown on purpose: the text of the event is what gets inserted.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Text committed at once, as an input method sends it.
void commitInto(QLineEdit &field, const QString &text)
{
    // The whole text arrives in one step, so the validator sees all of it at once and not
    // character by character. sendEvent delivers it before returning, which lets the event live on
    // the stack.
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(&field, &commit);
}

// Goes through the real clipboard and replaces what it held. The text lands at the field's cursor.
void pasteInto(QLineEdit &field, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    field.paste();
}

} // namespace

class RoomNumbersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Bengali digits are the only ones replaced: letters, Latin digits and the digits of another
    // Indian script stay. The row with emoji checks that replacing one unit leaves the surrogate
    // pairs around it whole.
    void latinDigitsReplacesOnlyBengaliDigits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("latin");
        QTest::newRow("room word") << u"রুম ১০২"_s << u"রুম 102"_s;
        QTest::newRow("all ten") << u"০১২৩৪৫৬৭৮৯"_s << u"0123456789"_s;
        QTest::newRow("latin") << u"A-101"_s << u"A-101"_s;
        QTest::newRow("devanagari digits") << u"कमरा १२"_s << u"कमरा १२"_s;
        QTest::newRow("beside a surrogate pair") << u"😀১😀"_s << u"😀1😀"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void latinDigitsReplacesOnlyBengaliDigits()
    {
        QFETCH(QString, text);
        QFETCH(QString, latin);
        QCOMPARE(latinDigits(text), latin);
    }

    void cleanRoomNumberTrimsAndJoinsWhiteSpace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clean");
        QTest::newRow("blanks") << u"  A   101  "_s << u"A 101"_s;
        // Four rules in one row: the leading tab and the trailing no-break space are trimmed, the
        // two line breaks become one blank, and the Bengali digit becomes 2.
        QTest::newRow("tabs, breaks, no-break space") << u"\tB\n\n২\u00A0"_s << u"B 2"_s;
        // A text of blanks cleans to an empty one, which the range test below sees refused as
        // Empty.
        QTest::newRow("only blanks") << u"   "_s << QString();
    }
    void cleanRoomNumberTrimsAndJoinsWhiteSpace()
    {
        QFETCH(QString, text);
        QFETCH(QString, clean);
        QCOMPARE(cleanRoomNumber(text), clean);
    }

    // The rows fix the order of the checks as well as their results. For the row expanded past 12
    // characters, the first number has 11 characters and the last has 12, so both pass alone. The
    // prefix of the first takes 10 of them, and with 100 that makes 13. Its 92 rooms are under the
    // limit of 100, so the refusal can come from the length only.
    void expandRoomNumbersGivesTheRangeOrWhyNot_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<std::optional<RoomRangeError>>("error");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("101 to 105") << u"101"_s << u"105"_s << accepted << numbersFrom(101, 105);
        QTest::newRow("no last number") << u"101"_s << QString() << accepted << QStringList { u"101"_s };
        QTest::newRow("same number") << u"101"_s << u"101"_s << accepted << QStringList { u"101"_s };
        // The prefixes are compared without regard to case, and the spelling of the first number
        // is used for the whole range.
        QTest::newRow("first number's prefix")
            << u"A-1"_s << u"a-3"_s << accepted << QStringList { u"A-1"_s, u"A-2"_s, u"A-3"_s };
        // Only the digits at the very end count up: the prefix is B1C and the number goes from 2
        // to 4.
        QTest::newRow("prefix before the last digit run")
            << u"B1C2"_s << u"b1c4"_s << accepted << QStringList { u"B1C2"_s, u"B1C3"_s, u"B1C4"_s };
        QTest::newRow("other prefix") << u"101"_s << u"B105"_s << refusedFor(RoomRangeError::Prefix) << QStringList();
        QTest::newRow("no digits") << u"G"_s << u"H"_s << refusedFor(RoomRangeError::Prefix) << QStringList();
        // Both end in a letter, so there is no number at the end to count with.
        QTest::newRow("digits not at the end")
            << u"12B"_s << u"14B"_s << refusedFor(RoomRangeError::Prefix) << QStringList();
        // Two equal texts, case aside, mean a single room. That holds without digits too, unlike G
        // to H above, and the first spelling is kept.
        QTest::newRow("same letter, other case") << u"G"_s << u"g"_s << accepted << QStringList { u"G"_s };
        // The width comes from the first number: 009 makes three digits, so 10 is written 010. In
        // the next row the first is plain 9, and the zeros of the last are ignored.
        QTest::newRow("leading zeros keep the width") << u"009"_s << u"011"_s << accepted << numbersFrom(9, 11, 3);
        QTest::newRow("zeros only in the last") << u"9"_s << u"011"_s << accepted << numbersFrom(9, 11);
        QTest::newRow("no first number") << QString() << u"105"_s << refusedFor(RoomRangeError::Empty) << QStringList();
        QTest::newRow("blank first number")
            << u"   "_s << QString() << refusedFor(RoomRangeError::Empty) << QStringList();
        QTest::newRow("downwards") << u"110"_s << u"101"_s << refusedFor(RoomRangeError::Order) << QStringList();
        // Both ends count, so 1 to 100 is exactly 100 rooms and still accepted, while 1 to 101
        // below is one over.
        QTest::newRow("largest range") << u"1"_s << u"100"_s << accepted << numbersFrom(1, 100);
        QTest::newRow("largest padded range") << u"001"_s << u"100"_s << accepted << numbersFrom(1, 100, 3);
        QTest::newRow("one room too many")
            << u"1"_s << u"101"_s << refusedFor(RoomRangeError::TooMany) << QStringList();
        // Refused before any count, though the two are neighbours.
        QTest::newRow("ten digits") << u"1000000000"_s << u"1000000001"_s << refusedFor(RoomRangeError::TooMany)
                                    << QStringList();
        // Ten letters and three digits make 13, one over the limit of 12. The check also applies
        // when there is no last number.
        QTest::newRow("first of 13 characters")
            << u"ABCDEFGHIJ101"_s << QString() << refusedFor(RoomRangeError::TooLong) << QStringList();
        // The prefixes differ as well, yet the answer is TooLong, so the length is checked before
        // the prefixes are compared.
        QTest::newRow("last of 13 characters")
            << u"101"_s << u"ABCDEFGHIJ105"_s << refusedFor(RoomRangeError::TooLong) << QStringList();
        // "İ" lower-cases to two characters, so the longer number stays within 12 only as the last.
        QTest::newRow("expanded past 12 characters")
            << u"i\u0307ABCDEFGH9"_s << u"\u0130ABCDEFGH100"_s << refusedFor(RoomRangeError::TooLong) << QStringList();
        QTest::newRow("blanks cleaned") << u"  A   101  "_s << QString() << accepted << QStringList { u"A 101"_s };
        QTest::newRow("bengali digits") << u"১০১"_s << u"১০৩"_s << accepted << numbersFrom(101, 103);
    }
    void expandRoomNumbersGivesTheRangeOrWhyNot()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(std::optional<RoomRangeError>, error);
        QFETCH(QStringList, numbers);
        const RoomRange range = expandRoomNumbers(first, last);
        // The error is compared first, so a wrong refusal is reported as such. In the refused rows
        // the list must be empty, with no part of the range left in it.
        QCOMPARE(range.error, error);
        QCOMPARE(range.numbers, numbers);
    }

    // A number is split into a prefix and the digits at its end. Prefixes are compared first
    // without case, then the digits by value, and texts decide what is left.
    void compareRoomNumbersIsNaturalOrder_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<int>("order");
        QTest::newRow("9 before 10") << u"9"_s << u"10"_s << -1;
        QTest::newRow("numeric within a prefix") << u"A-9"_s << u"A-101"_s << -1;
        QTest::newRow("prefix case ignored") << u"A2"_s << u"a10"_s << -1;
        QTest::newRow("prefix before number") << u"A10"_s << u"B1"_s << -1;
        QTest::newRow("mixed prefixes as texts") << u"B-1"_s << u"A-20"_s << 1;
        // 101A does not end in digits, so it has no number to compare, and the shorter 101 comes
        // first.
        QTest::newRow("digits before letters") << u"101"_s << u"101A"_s << -1;
        QTest::newRow("no digits as texts") << u"G"_s << u"H"_s << -1;
        // Spellings that differ only in case are equal, so a sort must be stable to give a fixed
        // order.
        QTest::newRow("no digits, case ignored") << u"G"_s << u"g"_s << 0;
        // Both have the value 9, so the tie is broken by text, where 0 comes before 9.
        QTest::newRow("009 before 9 by text") << u"009"_s << u"9"_s << -1;
        QTest::newRow("prefix B1C") << u"B1C2"_s << u"B1C10"_s << -1;
        // Both values are above 18446744073709551615, the largest in 64 bits, so converting them
        // to an integer would not do. Comparing them as plain texts would give the opposite, since
        // 1 comes before 9.
        QTest::newRow("beyond 64 bits") << u"123456789012345678901"_s << u"99999999999999999999"_s << 1;
        QTest::newRow("equal") << u"101"_s << u"101"_s << 0;
    }
    void compareRoomNumbersIsNaturalOrder()
    {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(int, order);
        QCOMPARE(sign(compareRoomNumbers(x, y)), order);
        // Swapping the two must turn the sign around, or std::sort and its kin could not rely on
        // the comparison. For equal numbers, 0 stays 0.
        QCOMPARE(sign(compareRoomNumbers(y, x)), -order);
    }

    // Keys made once per number sort as the comparison orders, and numbers it holds equal keep
    // the order they came in.
    void sortingByKeysOrdersAsTheComparisonDoes()
    {
        // The list mixes prefixes, padding, numbers without digits and the equal pair g and G,
        // with g first.
        const QStringList numbers { u"B-1"_s, u"10"_s, u"g"_s, u"A10"_s, u"009"_s, u"G"_s, u"a2"_s, u"9"_s, u"101A"_s,
            u"A-9"_s, u"101"_s, u"A-101"_s, u"B1C10"_s, u"B1C2"_s };
        QStringList compared = numbers;
        // The stable sort is what makes this list a fair measure: it keeps equal numbers in the
        // order they came in.
        std::stable_sort(compared.begin(), compared.end(),
            [](const QString &x, const QString &y) { return compareRoomNumbers(x, y) < 0; });
        QStringList keyed = numbers;
        // The function tells the sort which text of an item is its room number. The written return
        // type keeps it a reference; without it the lambda would return a copy.
        sortByRoomNumber(keyed, [](const QString &number) -> const QString & { return number; });
        QCOMPARE(keyed, compared);
        // Comparing with the other list would hold even if both sorts swapped equals, so the order
        // of the pair is checked by itself.
        QVERIFY(keyed.indexOf(u"g"_s) < keyed.indexOf(u"G"_s));
    }

    // A run needs the same prefix, the same count of digits and values that rise by one. In the
    // first row 101 to 103 join, while 105 stands alone because 104 is missing.
    void roomRangesWritesRunsCompactly_data()
    {
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("text");
        QTest::newRow("runs and gaps") << QStringList { u"101"_s, u"102"_s, u"103"_s, u"105"_s, u"201"_s }
                                       << u"101\u2013103, 105, 201"_s;
        // From 9 to 10 the value rises by one but the number grows a digit, so the run is cut
        // there. In the next row 09 and 10 both have two digits and join.
        QTest::newRow("digit count changes") << QStringList { u"8"_s, u"9"_s, u"10"_s, u"11"_s } << u"8–9, 10–11"_s;
        QTest::newRow("zero-padded run") << QStringList { u"09"_s, u"10"_s } << u"09–10"_s;
        // Sorting ignores the case of a prefix, but a run does not: a3 follows A2 and still starts
        // a new entry.
        QTest::newRow("prefix case counts") << QStringList { u"A1"_s, u"A2"_s, u"a3"_s } << u"A1–A2, a3"_s;
        QTest::newRow("prefixed runs") << QStringList { u"A-101"_s, u"A-102"_s, u"B-1"_s, u"B-2"_s }
                                       << u"A-101–A-102, B-1–B-2"_s;
        QTest::newRow("prefix B1C") << QStringList { u"B1C2"_s, u"B1C3"_s } << u"B1C2–B1C3"_s;
        QTest::newRow("digits not at the end") << QStringList { u"12B"_s, u"13B"_s } << u"12B, 13B"_s;
        // The same number twice is no step of one, so both are written and neither is dropped.
        QTest::newRow("duplicates") << QStringList { u"101"_s, u"101"_s } << u"101, 101"_s;
        // The caller need not sort: the numbers are put in order before runs are looked for.
        QTest::newRow("sorted first") << QStringList { u"102"_s, u"101"_s } << u"101–102"_s;
        QTest::newRow("no digits last") << QStringList { u"G"_s, u"101"_s } << u"101, G"_s;
        QTest::newRow("carry across digits") << QStringList { u"1099"_s, u"1100"_s } << u"1099–1100"_s;
        QTest::newRow("empty") << QStringList() << QString();
    }
    void roomRangesWritesRunsCompactly()
    {
        QFETCH(QStringList, numbers);
        QFETCH(QString, text);
        QCOMPARE(roomRanges(numbers), text);
    }

    // Each row gives a text with its caret and the text and caret to show. The digits and
    // upper-case formatters put the caret at the end, while the room formatter leaves it alone as
    // long as the text is unchanged.
    void formatterGivesTheValueToShow_data()
    {
        QTest::addColumn<QString>("formatter");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("shownCaret");
        QTest::newRow("digits: bengali") << u"digits 7"_s << u"১২৩"_s << 3 << u"123"_s << 3;
        QTest::newRow("digits: comma dropped") << u"digits 7"_s << u"12,345"_s << 6 << u"12345"_s << 5;
        QTest::newRow("digits: cut to 7") << u"digits 7"_s << u"123456789"_s << 9 << u"1234567"_s << 7;
        // Nothing is filtered out of 152, yet the caret moves from 2 to the end at 3.
        QTest::newRow("digits: typed in the middle") << u"digits 7"_s << u"152"_s << 2 << u"152"_s << 3;
        // The plus sign and the blanks go first, which leaves twelve digits. The cut then keeps
        // the first ten, country code included, not the last ten.
        QTest::newRow("digits: mobile") << u"digits 10"_s << u"+91 98765 43210"_s << 15 << u"9198765432"_s << 10;
        QTest::newRow("room: blank kept as typed") << u"room"_s << u"A 101"_s << 2 << u"A 101"_s << 2;
        QTest::newRow("room: lower case kept") << u"room"_s << u"a101"_s << 1 << u"a101"_s << 1;
        QTest::newRow("room: 13th character dropped")
            << u"room"_s << u"ABCDEFGHIJKLM"_s << 13 << u"ABCDEFGHIJKL"_s << 12;
        // The digits were replaced, so the caret goes from 1 to the end at 3, unlike in the rows
        // where the room text stays as typed.
        QTest::newRow("room: bengali digit") << u"room"_s << u"১০১"_s << 1 << u"101"_s << 3;
        // Eleven letters and an emoji of two units make 13. A cut at 12 would split the pair, so
        // the whole emoji is dropped and 11 remain.
        QTest::newRow("room: no half of a pair") << u"room"_s << u"ABCDEFGHIJK😀"_s << 13 << u"ABCDEFGHIJK"_s << 11;
        // A pasted text may hold a lone half; the pair before it ends the twelve whole.
        QTest::newRow("room: a pair at the limit, a lone half after")
            << u"room"_s << (u"ABCDEFGHIJ😀"_s + QChar(0xDDDD)) << 13 << u"ABCDEFGHIJ😀"_s << 12;
        QTest::newRow("upper: blanks removed") << u"upper"_s << u"27ab cd"_s << 3 << u"27ABCD"_s << 6;
        QTest::newRow("upper: bengali digits") << u"upper"_s << u"২৭ab"_s << 4 << u"27AB"_s << 4;
        QTest::newRow("upper: caret to the end") << u"upper"_s << u"27AB"_s << 1 << u"27AB"_s << 4;
    }
    void formatterGivesTheValueToShow()
    {
        QFETCH(QString, formatter);
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, shown);
        QFETCH(int, shownCaret);
        QCOMPARE(formatterNamed(formatter)->format({ text, caret }), (EditValue { shown, shownCaret }));
    }

    // These rows run the same formatters inside a real field. The input goes in at the caret of
    // the text before it, and how names the way it arrives.
    void fieldShowsFilteredInput_data()
    {
        QTest::addColumn<QString>("formatter");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("shownCaret");
        QTest::newRow("digits: bengali typed")
            << u"digits 7"_s << QString() << 0 << u"type"_s << u"১২৩"_s << u"123"_s << 3;
        QTest::newRow("digits: bengali committed")
            << u"digits 7"_s << QString() << 0 << u"commit"_s << u"১২৩"_s << u"123"_s << 3;
        QTest::newRow("digits: money pasted")
            << u"digits 7"_s << QString() << 0 << u"paste"_s << u"₹1,200"_s << u"1200"_s << 4;
        QTest::newRow("digits: 8 digits pasted")
            << u"digits 7"_s << QString() << 0 << u"paste"_s << u"12345678"_s << u"1234567"_s << 7;
        QTest::newRow("digits: typed in the middle")
            << u"digits 7"_s << u"12"_s << 1 << u"type"_s << u"5"_s << u"152"_s << 3;
        // The text ends up as it was, but the caret does not: it moves from 1 to the end at 2, as
        // the digits formatter sets it.
        QTest::newRow("digits: letter refused") << u"digits 7"_s << u"12"_s << 1 << u"type"_s << u"x"_s << u"12"_s << 2;
        QTest::newRow("room: blank typed in the middle")
            << u"room"_s << u"A101"_s << 1 << u"type"_s << u" "_s << u"A 101"_s << 2;
        QTest::newRow("room: 13th character typed")
            << u"room"_s << u"ABCDEFGHIJKL"_s << 12 << u"type"_s << u"M"_s << u"ABCDEFGHIJKL"_s << 12;
        // The pasted digits are changed to Latin ones, so the caret goes to the end at 5 and not
        // to 4, just behind the pasted part.
        QTest::newRow("room: bengali pasted in the middle")
            << u"room"_s << u"A-1"_s << 2 << u"paste"_s << u"০১"_s << u"A-011"_s << 5;
        QTest::newRow("upper: lower case typed")
            << u"upper"_s << QString() << 0 << u"type"_s << u"27ab cd"_s << u"27ABCD"_s << 6;
        QTest::newRow("upper: pasted in the middle")
            << u"upper"_s << u"27AB"_s << 2 << u"paste"_s << u"x y"_s << u"27XYAB"_s << 6;
    }
    void fieldShowsFilteredInput()
    {
        QFETCH(QString, formatter);
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(QString, how);
        QFETCH(QString, input);
        QFETCH(QString, shown);
        QFETCH(int, shownCaret);
        // A field does not own its validator. The filter is declared before the field, so it is
        // destroyed after it.
        const auto filter = formatterNamed(formatter);
        QLineEdit field;
        field.setValidator(filter.get());
        field.setText(before);
        // Must follow setText, which moves the cursor to the end.
        field.setCursorPosition(caret);
        field.show();
        // Input is sent once the window is really on screen; the wait ends the test if that does
        // not happen.
        QVERIFY(QTest::qWaitForWindowExposed(&field));

        if (how == u"type")
            typeInto(field, input);
        else if (how == u"commit")
            commitInto(field, input);
        else
            pasteInto(field, input);
        QCOMPARE(field.text(), shown);
        QCOMPARE(field.cursorPosition(), shownCaret);
        QVERIFY(!field.hasSelectedText());
    }

    // Filtering must happen before the field tells anyone. If it were done in reaction to
    // textChanged, listeners would first see the raw character.
    void fieldNeverSignalsUnfilteredText()
    {
        QLineEdit field;
        DigitsFormatter digits(7);
        field.setValidator(&digits);
        QSignalSpy changed(&field, &QLineEdit::textChanged);
        QSignalSpy edited(&field, &QLineEdit::textEdited);
        // The letter between the two digits would show up in a signal if it passed through even
        // for a moment.
        typeInto(field, u"১a২"_s);
        for (const QSignalSpy *spy : { &changed, &edited }) {
            // Without this the loop below would pass on an empty spy, and constLast would have
            // nothing to return.
            QVERIFY(!spy->isEmpty());
            for (const QList<QVariant> &signal : *spy) {
                const QString text = signal.constFirst().toString();
                QVERIFY2(std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }),
                    qPrintable(text));
            }
            QCOMPARE(spy->constLast().constFirst().toString(), u"12"_s);
        }
    }

    // setText goes through the validator as typed text does, so values loaded by code obey the
    // same rules, and the field then counts as acceptable.
    void textSetByCodeIsFilteredToo()
    {
        QLineEdit field;
        UpperCaseFormatter upper;
        field.setValidator(&upper);
        field.setText(u"২৭ab cd"_s);
        QCOMPARE(field.text(), u"27ABCD"_s);
        QVERIFY(field.hasAcceptableInput());
    }
};

TOLLORA_TEST_MAIN(RoomNumbersTest)
#include "tst_room_numbers.moc"
