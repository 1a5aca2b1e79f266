/*
 * Stacks a label, an input and at most one note in a column. Changing the note replaces its
 * widget, so the note needs the column to exist first.
 */
#include "field_box.h"

#include "kit_text.h"

#include <QVBoxLayout>

FieldBox::FieldBox(const QString &label, QWidget *child, const QString &helpText, const QString &error, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(new KitLabel(label, 12.5, QFont::DemiBold, &TolloraColors::muted));
    column->addWidget(child);
    setNote(helpText, error);
}

void FieldBox::setNote(const QString &helpText, const QString &error)
{
    delete note;
    // Cleared at once, since with both texts empty no new note is made and noteShown tests this
    // pointer.
    note = nullptr;
    // An error hides the help text; passing an empty error later brings the help back.
    if (!error.isEmpty())
        note = new KitLabel(error, 12.5, QFont::Medium, &TolloraColors::danger);
    else if (!helpText.isEmpty())
        note = new KitLabel(helpText, 12, QFont::Normal, &TolloraColors::muted);
    if (note)
        layout()->addWidget(note);
}

QString FieldBox::noteShown() const { return note ? note->text() : QString(); }
