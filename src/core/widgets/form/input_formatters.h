#pragma once
// Input filters for the text fields. Each is a validator that rewrites the field's new value in
// place, so the field never holds, shows or signals an unfiltered text, and typing, pasting,
// dropping and setText are filtered alike. Install with QLineEdit::setValidator before any text
// is set.

#include <QValidator>

// A field's value: its text and the caret (a collapsed selection).
struct EditValue {
    QString text;
    int caret = 0;

    bool operator==(const EditValue &) const = default;
};

// The value without the marks that turn a text's direction, the caret where it stood among the
// letters kept: what every formatter is given.
EditValue withoutBidiControls(const EditValue &edited);

class InputFormatter : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    // The value to show in place of the value the user's edit produced.
    virtual EditValue format(const EditValue &edited) const = 0;

    // Always Acceptable: the text is rewritten rather than refused, first without the marks that
    // turn a text's direction.
    State validate(QString &input, int &pos) const final;
};

// Any text as typed (but for the marks every formatter drops): the formatter of inputs that keep
// no shape of their own.
class PlainTextFormatter final : public InputFormatter {
    Q_OBJECT

public:
    using InputFormatter::InputFormatter;

    EditValue format(const EditValue &edited) const override { return edited; }
};

// Latin digits only, at most |maxDigits| of them; the caret goes to the end.
class DigitsFormatter final : public InputFormatter {
    Q_OBJECT

public:
    explicit DigitsFormatter(int maxDigits, QObject *parent = nullptr);

    EditValue format(const EditValue &edited) const override;

private:
    int maxDigits;
};

// Bengali digits made Latin and at most roomNumberMaxLength characters; an edit that needs no
// change keeps its caret, any other puts it at the end.
class RoomNumberFormatter final : public InputFormatter {
    Q_OBJECT

public:
    using InputFormatter::InputFormatter;

    EditValue format(const EditValue &edited) const override;
};

// Upper case as typed, blanks kept; the caret stays where the edit left it.
class UpperFormatter final : public InputFormatter {
    Q_OBJECT

public:
    using InputFormatter::InputFormatter;

    EditValue format(const EditValue &edited) const override;
};

// Bengali digits made Latin, upper case, no blanks (GSTINs, codes); the caret goes to the end.
class UpperCaseFormatter final : public InputFormatter {
    Q_OBJECT

public:
    using InputFormatter::InputFormatter;

    EditValue format(const EditValue &edited) const override;
};
