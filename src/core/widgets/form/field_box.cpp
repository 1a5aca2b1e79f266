/*
 * Stacks a label, an input and an optional note, and brings the first faulty field of a form into
 * view. A field counts as faulty when its box shows an error or, for a lone line, when markAsError
 * has set a property on it. revealFirstError queues a search on the event loop, which sorts the
 * marked widgets by position, focuses the first that accepts and scrolls to it.
 */
#include "field_box.h"

#include "kit_text.h"

#include "core/layout/focus_order.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char *const namedByBox = "tolloraNamedByFieldBox";
const char *const errorMark = "tolloraFormError";

} // namespace

FieldBox::FieldBox(const QString &text, QWidget *child, const QString &helpText, const QString &error, QWidget *parent)
    : QWidget(parent)
    , label(new KitLabel(text, 12.5, QFont::DemiBold, &TolloraColors::muted))
    , field(child)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(label);
    column->addWidget(child);
    setNote(helpText, error);
    nameField();
}

void FieldBox::setLabel(const QString &text)
{
    label->setText(text);
    nameField();
}

// The editor a field box holds (an input's line editor), named after the label.
void FieldBox::nameField()
{
    QWidget *editor = field;
    // An input may pass its focus on to an inner widget, so the name goes to the last widget of
    // that chain, the one that really gets the focus.
    while (editor->focusProxy())
        editor = editor->focusProxy();
    // A name given by other code is kept. The property marks names set here, so that a later
    // setLabel can replace them.
    if (!editor->accessibleName().isEmpty() && !editor->property(namedByBox).toBool())
        return;
    editor->setAccessibleName(label->text());
    editor->setProperty(namedByBox, true);
}

void FieldBox::setNote(const QString &helpText, const QString &error)
{
    // Deleting the old note also takes it out of the layout, so the new one is again added last,
    // under the input.
    delete note;
    note = nullptr;
    errorShown = !error.isEmpty();
    if (!error.isEmpty())
        note = new KitLabel(error, 12.5, QFont::Medium, &TolloraColors::danger);
    else if (!helpText.isEmpty())
        note = new KitLabel(helpText, 12, QFont::Normal, &TolloraColors::muted);
    if (note)
        layout()->addWidget(note);
}

QString FieldBox::noteShown() const { return note ? note->text() : QString(); }

namespace {

bool marked(const QWidget *widget)
{
    if (const auto *box = dynamic_cast<const FieldBox *>(widget))
        return box->showsError();
    return widget->property(errorMark).toBool();
}

// The marked fields of `form`, from the top, the leftmost of a row first.
QList<QWidget *> markedInPlace(QWidget *form)
{
    QList<QWidget *> found;
    // isVisibleTo leaves out fields hidden within the form, but does not need the form itself to
    // be on screen.
    for (QWidget *each : form->findChildren<QWidget *>())
        if (marked(each) && each->isVisibleTo(form))
            found << each;
    std::sort(found.begin(), found.end(), [form](const QWidget *a, const QWidget *b) {
        // Fields can have different parents, so their corners are compared in the form's
        // coordinates.
        const QPoint at = a->mapTo(form, QPoint());
        const QPoint bt = b->mapTo(form, QPoint());
        return at.y() != bt.y() ? at.y() < bt.y() : at.x() < bt.x();
    });
    return found;
}

void scrollTo(QWidget *widget)
{
    // The walk goes on past the first scroll area found, so nested ones are scrolled too.
    for (QWidget *up = widget->parentWidget(); up; up = up->parentWidget())
        if (auto *scroll = qobject_cast<QScrollArea *>(up))
            scroll->ensureWidgetVisible(widget);
}

} // namespace

void markAsError(QWidget *line) { line->setProperty(errorMark, true); }

namespace {

// Fields placed in a shown form show a turn later, so the search waits a few turns for them.
constexpr int turnsToShow = 3;

// Starting with 3 turns left, an empty result is retried at 2, 1 and 0, so at most four searches
// run.
void revealWhenShown(const QPointer<QWidget> &form, int turnsLeft)
{
    QMetaObject::invokeMethod(
        form,
        [form, turnsLeft] {
            if (!form)
                return;
            const QList<QWidget *> found = markedInPlace(form);
            if (found.isEmpty()) {
                if (turnsLeft > 0)
                    revealWhenShown(form, turnsLeft - 1);
                return;
            }
            // The first that takes the focus; a line naming a fault of no field is only shown.
            for (QWidget *each : found)
                if (focusInReadingOrder(each, nullptr, true)) {
                    scrollTo(each);
                    return;
                }
            scrollTo(found.first());
        },
        Qt::QueuedConnection);
}

} // namespace

void revealFirstError(QWidget *form) { revealWhenShown(form, turnsToShow); }
