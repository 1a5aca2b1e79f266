// Every input formatter on any text, typed, pasted or set with the caret anywhere in it, as a
// line edit asks it. Each keeps its promise: the text it gives holds only what it allows and no
// more of it than its limit, the caret lies within the text where the formatter says, and a
// formatted value needs no further change.

#include "fuzz_input.h"

#include "core/format/bidi_controls.h"
#include "core/format/room_numbers.h"
#include "core/widgets/desk/clock_formatter.h"
#include "core/widgets/form/input_formatters.h"
#include "features/not_added/signup_inputs.h"
#include "features/setup/details/phone_formatter.h"

#include <algorithm>
#include <array>
#include <functional>

namespace {

using namespace Qt::StringLiterals;

bool isLatinDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isBengaliDigit(QChar c) { return c >= u'\u09E6' && c <= u'\u09EF'; }

// An empty text passes, so a formatter may always answer with nothing as far as this test goes.
bool onlyOf(const QString &text, const std::function<bool(QChar)> &allowed)
{
    return std::all_of(text.begin(), text.end(), allowed);
}

struct Formatted {
    EditValue before;
    EditValue after;
    QString shown() const { return before.text + u" @"_s + QString::number(before.caret) + u" -> "_s + after.text; }
    bool caretAtEnd() const { return after.caret == after.text.size(); }
    bool unchanged() const { return after == before; }
};

// What one formatter must keep to. The formatter is not owned, and rule is the text printed when
// holds returns false.
struct Promise {
    InputFormatter *formatter;
    const char *rule;
    std::function<bool(const Formatted &)> holds;
};

// These live as long as the program, because the promises below keep bare pointers to them. The
// same objects serve every input of a run.
DigitsFormatter digits7(7);
DigitsFormatter digits10(10);
RoomNumberFormatter roomNumber;
UpperCaseFormatter upperCase;
PhoneFormatter phone;
MobileFormatter mobile;
UpperFormatter upper;
ClockFormatter clock;

// The first input byte picks an entry modulo the list's size: with eight entries, byte 10 gives
// index 2, the room number. Adding or moving an entry therefore changes which formatter a kept
// input reaches.
const std::array promises {
    Promise { &digits7, "digits: at most 7 Latin digits, caret at the end",
        [](const Formatted &f) {
            return f.after.text.size() <= 7 && onlyOf(f.after.text, isLatinDigit) && f.caretAtEnd();
        } },
    Promise { &digits10, "digits: at most 10 Latin digits, caret at the end",
        [](const Formatted &f) {
            return f.after.text.size() <= 10 && onlyOf(f.after.text, isLatinDigit) && f.caretAtEnd();
        } },
    Promise { &roomNumber,
        "room number: at most 12 characters, no Bengali digit, no half pair cut; caret kept unless changed",
        [](const Formatted &f) {
            // The result must be the start of this text, so the formatter may turn digits into
            // Latin ones and cut the end, but not drop or change anything in between.
            const QString latin = latinDigits(f.before.text);
            const qsizetype kept = f.after.text.size();
            // With 11 plain characters and then a surrogate pair, the halves sit at 11 and 12.
            // Keeping 12 units would split them, so the cut has to fall at 11. A lone high
            // surrogate with no low one after it does not count as a cut pair.
            const bool pairCut = kept > 0 && kept < latin.size() && latin.at(kept - 1).isHighSurrogate()
                && latin.at(kept).isLowSurrogate();
            return f.after.text.size() <= roomNumberMaxLength && latin.startsWith(f.after.text)
                && !std::any_of(f.after.text.begin(), f.after.text.end(), isBengaliDigit) && !pairCut
                && (f.unchanged() || f.caretAtEnd());
        } },
    Promise { &upperCase, "upper case: no blank, no Bengali digit, nothing left to upper-case, caret at the end",
        [](const Formatted &f) {
            // The result is compared with its own upper case, not with that of the input, as
            // blanks and digits may have changed too.
            return !f.after.text.contains(u' ')
                && !std::any_of(f.after.text.begin(), f.after.text.end(), isBengaliDigit)
                && f.after.text.toUpper() == f.after.text && f.caretAtEnd();
        } },
    Promise { &phone, "phone: at most 20 digits, blanks, + and -; caret kept unless changed",
        [](const Formatted &f) {
            return f.after.text.size() <= PhoneFormatter::maxLength && onlyOf(f.after.text, [](QChar c) {
                return isLatinDigit(c) || isBengaliDigit(c) || c == u' ' || c == u'+' || c == u'-';
            }) && (f.unchanged() || f.caretAtEnd());
        } },
    Promise { &mobile, "mobile: Latin digits, blanks and +; caret kept unless changed",
        [](const Formatted &f) {
            return onlyOf(f.after.text, [](QChar c) { return isLatinDigit(c) || c == u' ' || c == u'+'; })
                && (f.unchanged() || f.caretAtEnd());
        } },
    Promise { &upper, "upper: the text upper-cased, caret where it was within the text",
        [](const Formatted &f) {
            // Upper-casing can change the length ("ß" becomes "SS"), so the old caret is limited
            // to the new size and not moved along with the letters.
            return f.after.text == f.before.text.toUpper()
                && f.after.caret == std::min<qsizetype>(f.before.caret, f.after.text.size());
        } },
    Promise { &clock, "clock: at most 5 digits and colons; caret kept unless changed",
        [](const Formatted &f) {
            return f.after.text.size() <= ClockFormatter::maxLength
                && onlyOf(f.after.text, [](QChar c) { return isLatinDigit(c) || c == u':'; })
                && (f.unchanged() || f.caretAtEnd());
        } },
};

// As a line edit asks: validate, and fixup only for a value that is not acceptable.
EditValue asTheFieldAsks(const InputFormatter &formatter, const EditValue &edited)
{
    // validate rewrites the text and the caret in place, so it works on a copy and the edited
    // value stays whole for the report.
    EditValue value = edited;
    const QValidator::State state = formatter.validate(value.text, value.caret);
    if (state != QValidator::Acceptable)
        formatter.fixup(value.text);
    // Any state but Acceptable ends the run here, even after fixup, so a value that is returned
    // was shaped by validate alone.
    fuzzCheck(state == QValidator::Acceptable, "a formatter rewrites rather than refuses", edited.text);
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The bytes are taken in a fixed order: the formatter, the caret, then restAsText's own byte
    // for the encoding and the text itself.
    FuzzInput input(data, size);
    const Promise &promise = promises.at(input.takeByte() % promises.size());
    const quint8 caretByte = input.takeByte();
    const QString text = input.restAsText();
    // The extra 1 allows the place after the last character and keeps the divisor above zero. A
    // text of 3 with byte 7 puts the caret at 3; an empty text puts it at 0.
    const EditValue edited { text, int(caretByte % (text.size() + 1)) };

    // Each promise is judged against what the formatter is given: the marks that turn a text's
    // direction never reach it, nor the field.
    const Formatted once { withoutBidiControls(edited), asTheFieldAsks(*promise.formatter, edited) };
    fuzzCheck(std::none_of(once.after.text.cbegin(), once.after.text.cend(), isBidiControl), "no mark turns the direction",
        once.shown());
    // Checked before the promise, so a caret out of range is reported under this rule and not
    // under the formatter's own.
    fuzzCheck(once.after.caret >= 0 && once.after.caret <= once.after.text.size(), "the caret lies within the text",
        once.shown());
    fuzzCheck(promise.holds(once), promise.rule, once.shown());
    // The second pass starts from the first result, caret included, so a caret that moves again
    // fails just as a changed text does.
    const EditValue twice = asTheFieldAsks(*promise.formatter, once.after);
    fuzzCheck(twice == once.after, "a formatted value needs no further change", once.shown() + u" -> "_s + twice.text);
    return 0;
}
