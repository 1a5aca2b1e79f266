/*
 * Makes form inputs from a bare editor in a self-painted box: a QLineEdit for one line, a
 * QPlainTextEdit for more. build creates the editor, wires its signals to the options' callbacks
 * and ends with fitSize, which needs no context; recolour follows once the widget stands in a
 * root. Exactly one of `line` and `lines` is set, and the accessors choose by that. MoneyInput
 * adds a digits formatter and a prefix, and moneyOf turns the text into a number.
 */
#include "setup_input.h"

#include "core/format/bidi_controls.h"
#include "core/theme/app_fonts.h"
#include "core/theme/ctx.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/theme/theme.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/form/input_formatters.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {
constexpr qreal moneySize = 15;
const TextLook prefixText { .size = moneySize, .weight = QFont::DemiBold };
constexpr qreal prefixIconSize = 18;
constexpr int prefixIconRoom = 28;

} // namespace

void makeBare(QWidget *editor)
{
    editor->setAttribute(Qt::WA_MacShowFocusRect, false);
    markBareInput(editor);
}

void colourEditor(QWidget *editor, const QColor &text, const QColor &hint)
{
    // Starts from the editor's current palette, so its other colour roles stay as they are.
    QPalette palette = editor->palette();
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::PlaceholderText, hint);
    editor->setPalette(palette);
}

SetupInput::SetupInput(SetupInputOptions options, QWidget *parent)
    : SetupInput(std::move(options), {}, parent)
{ }

SetupInput::SetupInput(SetupInputOptions given, const QString &prefix, QWidget *parent)
    : QWidget(parent)
    , options(std::move(given))
    , prefix(prefix)
{
    build();
}

void SetupInput::build()
{
    auto *row = new QHBoxLayout(this);
    row->setSpacing(0);
    QWidget *made = nullptr;
    // A count of zero or less also gives the single-line editor.
    if (options.lineCount <= 1) {
        line = new QLineEdit;
        line->setPlaceholderText(options.hintText);
        QValidator *formatter = options.inputFormatter ? options.inputFormatter : new PlainTextFormatter;
        // The line now owns the formatter and deletes it, so each input needs a formatter of its
        // own.
        formatter->setParent(line);
        line->setValidator(formatter);
        if (options.maxLength)
            line->setMaxLength(*options.maxLength);
        connect(line, &QLineEdit::textChanged, this, [this](const QString &text) {
            if (options.onChanged)
                options.onChanged(text);
        });
        connect(line, &QLineEdit::returnPressed, this, [this] {
            if (options.onSubmitted)
                options.onSubmitted(line->text());
        });
        made = line;
    } else {
        lines = new QPlainTextEdit;
        lines->setPlaceholderText(options.hintText);
        // Tab moves on to the next field and is not typed into the text.
        lines->setTabChangesFocus(true);
        lines->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // QPlainTextEdit has no length limit or validator, so the text is corrected after the
        // change. setPlainText fires this signal again: the nested call reports the corrected text
        // and the outer one returns silently. With a limit of 5, "abcdefg" becomes "abcde" and
        // onChanged runs once, with "abcde". The cursor is moved to the end because setPlainText
        // puts it at the start.
        connect(lines, &QPlainTextEdit::textChanged, this, [this] {
            QString text = lines->toPlainText();
            if (std::any_of(text.cbegin(), text.cend(), isBidiControl)) {
                lines->setPlainText(withoutBidiControls(text));
                lines->moveCursor(QTextCursor::End);
                return;
            }
            if (options.maxLength && text.size() > *options.maxLength) {
                text.truncate(*options.maxLength);
                lines->setPlainText(text);
                lines->moveCursor(QTextCursor::End);
                return;
            }
            if (options.onChanged)
                options.onChanged(text);
        });
        made = lines;
    }
    makeBare(made);
    made->setEnabled(options.enabled);
    made->installEventFilter(this);
    if (!options.key.isEmpty())
        made->setObjectName(options.key);
    if (!options.semanticsLabel.isEmpty())
        made->setAccessibleName(options.semanticsLabel);
    setFocusProxy(made);
    row->addWidget(made);
    fitSize();
}

void SetupInput::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Focus given before the input is shown would be lost: it is taken when it first shows.
    if (std::exchange(options.autofocus, false))
        editor()->setFocus(Qt::OtherFocusReason);
}

void SetupInput::mousePressEvent(QMouseEvent *event)
{
    QWidget *edit = editor();
    if (event->button() != Qt::LeftButton || !edit->isEnabled()) {
        QWidget::mousePressEvent(event);
        return;
    }
    edit->setFocus(Qt::MouseFocusReason);
    // The nearest place along the line, as a click on the text itself would give.
    const QPoint at = edit->mapFrom(this, event->position().toPoint());
    // A press in the padding is moved to the nearest point of the editor: one 8 pixels left of it
    // maps to x = -8 and becomes 0, the start of the visible text.
    const QPoint inside(std::clamp(at.x(), 0, edit->width() - 1), std::clamp(at.y(), 0, edit->height() - 1));
    if (line)
        line->setCursorPosition(line->cursorPositionAt(inside));
    else
        lines->setTextCursor(lines->cursorForPosition(lines->viewport()->mapFrom(lines, inside)));
    event->accept();
}

QWidget *SetupInput::editor() const { return line ? static_cast<QWidget *>(line) : lines; }

QString SetupInput::text() const { return line ? line->text() : lines->toPlainText(); }

// Goes through the same textChanged signals as typing, so a text that differs from the present one
// also runs onChanged.
void SetupInput::setText(const QString &text)
{
    if (line)
        line->setText(text);
    else
        lines->setPlainText(text);
}

// A repaint is enough: fitSize leaves the error out of account, so the box keeps its size.
void SetupInput::setError(bool error)
{
    options.error = error;
    update();
}

void SetupInput::fitSize()
{
    // A default Ctx stands in for the real one, which lets the size be settled before the input
    // has a parent window.
    const FieldDecoration look = fieldDecoration(Ctx(), { .prefix = prefix });
    // An explicit look wins, then the money font when there is a prefix, then the kit's field
    // font.
    const QFont font = options.textLook ? options.textLook->wholeFont()
        : prefix.isEmpty()              ? fieldText(Ctx()).font
                                        : AppFonts::text(moneySize, QFont::DemiBold);
    editor()->setFont(font);
    QMargins padding = look.padding;
    // The prefix width is rounded up and given a gap of 6, but never less than the minimum: a
    // width of 9.3 asks for 10 + 6 = 16.
    if (!prefix.isEmpty())
        padding.setLeft(padding.left() + std::max(FieldDecoration::prefixMinWidth, int(std::ceil(prefixLook().width(prefix))) + 6));
    else if (!options.prefixIcon.isEmpty())
        padding.setLeft(padding.left() + prefixIconRoom);
    layout()->setContentsMargins(padding);
    const int lineHeight = QFontMetrics(font).height();
    const int count = std::max(1, options.lineCount);
    // With a line height of 20, three lines take 60 + 8 = 68 plus the padding; a single line takes
    // 20 plus the padding.
    setFixedHeight(padding.top() + padding.bottom() + lineHeight * count + (lines ? 8 : 0));
}

TextLook SetupInput::prefixLook() const
{
    if (!options.textLook)
        return prefixText;
    // Three quarters of the text's size, but at least 15: a size of 24 gives 18, while 16 would
    // give 12 and is raised to 15.
    return { .size = std::max(moneySize, options.textLook->size * 0.75), .weight = QFont::DemiBold };
}

void SetupInput::recolour()
{
    const Ctx &ctx = Ctx::of(this);
    colourEditor(editor(), fieldText(ctx).color, ctx.colors.muted);
}

bool SetupInput::event(QEvent *event)
{
    // The colours come from the context: read only once the input is inside a root (a form is
    // built before it is placed in its window).
    if (contextArrived(this, event))
        recolour();
    return QWidget::event(event);
}

bool SetupInput::eventFilter(QObject *watched, QEvent *event)
{
    // The outline depends on the inner editor's focus and enabled state, whose changes do not
    // repaint this widget by themselves.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut || event->type() == QEvent::EnabledChange)
        update();
    return QWidget::eventFilter(watched, event);
}

void SetupInput::paintEvent(QPaintEvent *)
{
    const Ctx &ctx = Ctx::of(this);
    const FieldDecoration look = fieldDecoration(ctx, { .error = options.error, .prefix = prefix });
    const QWidget *edit = editor();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inputs are filled, as every input of the theme.
    paintFieldBox(painter, rect(), look.outlineFor(edit->isEnabled(), edit->hasFocus()), ctx.colors.fill);
    if (!prefix.isEmpty()) {
        // Spans the room fitSize reserved, from the box's own padding to where the editor begins.
        const QRectF box(look.padding.left(), 0, layout()->contentsMargins().left() - look.padding.left(), height());
        drawTextLine(painter, box, prefixLook(), prefix, ctx.colors.muted);
    } else if (!options.prefixIcon.isEmpty()) {
        const QRectF box(look.padding.left(), (height() - prefixIconSize) / 2, prefixIconSize, prefixIconSize);
        Icon::paint(painter, box, options.prefixIcon, ctx.colors.muted, prefixIconSize);
    }
}

// The new formatter passes to the line edit in build. Its limit of seven digits keeps the amount
// well inside an int.
MoneyInput::MoneyInput(Options given, QWidget *parent)
    : SetupInput(
        SetupInputOptions {
            .hintText = given.hintText,
            .error = given.error,
            .onChanged = std::move(given.onChanged),
            .onSubmitted = std::move(given.onSubmitted),
            .inputFormatter = new DigitsFormatter(maxDigits),
            .semanticsLabel = given.semanticsLabel,
            .key = given.key,
        },
        u"₹"_s, parent)
{
    // Only a hint for on-screen keyboards; what a real keyboard may enter is up to the formatter.
    lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
}

std::optional<int> moneyOf(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    // Text with other characters, such as "12a", or a number too large for an int gives none;
    // leading zeros are accepted, so "007" is 7.
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// A null input reads as none, the same as an empty one.
std::optional<int> moneyOf(const SetupInput *input) { return input ? moneyOf(input->text()) : std::nullopt; }
