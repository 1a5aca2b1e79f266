#pragma once
// A labelled field: the label, the input, and under it the error or else the help text. The label
// is also what screen readers call the input, unless the input was given a name of its own.

#include <QWidget>

class KitLabel;

class FieldBox final : public QWidget {
public:
    FieldBox(const QString &label, QWidget *child, const QString &helpText = {}, const QString &error = {},
        QWidget *parent = nullptr);

    // A label that follows the language or the form's state.
    void setLabel(const QString &text);
    // The small line under the input: the error when there is one, else the help text.
    QString noteShown() const;
    bool showsError() const { return errorShown; }
    // A note that follows what was typed.
    void setNote(const QString &helpText, const QString &error = {});

private:
    void nameField();

    KitLabel *label;
    QWidget *field;
    KitLabel *note = nullptr;
    bool errorShown = false;
};

// A line of a form that names a fault on its own, outside a field box (a row's check).
void markAsError(QWidget *line);
// Once `form` has drawn the errors of a failed check (a later turn), scrolls the first field
// marked with one into view and gives it the focus, so a check failing out of sight is seen.
void revealFirstError(QWidget *form);
