#include "page_placeholder.h"

#include "core/format/l10n_x.h"
#include "core/theme/ctx_root.h"
#include "core/theme/theme.h"
#include "core/widgets/band/band_background.h"
#include "core/widgets/controls/text_look.h"

#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int margin = 24;
constexpr int spacing = 8;

// Both colour sets write with the same fonts.
TextLook lookOf(TextRole role)
{
    const TextStyle style = textStyle(TolloraColors::light(), role);
    return { .size = style.size, .weight = style.font.weight(), .letterSpacing = style.font.letterSpacing() };
}

int lineHeight(TextRole role) { return int(std::ceil(lookOf(role).lineBox())); }

// The white of page headers on the band, and of their second lines.
const QColor bandInk = Qt::white;
const QColor bandMuted = QColor::fromRgba(0xC7FFFFFF);

} // namespace

PagePlaceholder::PagePlaceholder(
    QString name, Arguments arguments, std::function<void()> back, QWidget *content, QWidget *parent)
    : QWidget(parent)
    , pageName(std::move(name))
    , pageArguments(std::move(arguments))
{
    setObjectName(pageName);
    setAccessibleName(pageName);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(spacing);
    if (back) {
        backButton = new QPushButton(this);
        connect(backButton, &QPushButton::clicked, this, std::move(back));
        layout->addWidget(backButton, 0, Qt::AlignLeft);
    }
    if (content)
        layout->addWidget(content, 1);
    else
        layout->addStretch(1);
    makeRoomForLines();
}

QString PagePlaceholder::argumentsText() const
{
    QStringList pairs;
    for (const auto &[key, value] : pageArguments)
        pairs << key + QStringLiteral(": ") + value;
    return pairs.join(QStringLiteral(" · "));
}

QString PagePlaceholder::caption() const
{
    return tr2(
        Ctx::of(this), QStringLiteral("This page is still being built."), QStringLiteral("এই পাতাটি এখনও তৈরি হচ্ছে।"));
}

QString PagePlaceholder::shown(const std::optional<QString> &value) { return value.value_or(QStringLiteral("none")); }

QString PagePlaceholder::shown(bool value) { return value ? QStringLiteral("yes") : QStringLiteral("no"); }

void PagePlaceholder::setArguments(Arguments arguments)
{
    pageArguments = std::move(arguments);
    makeRoomForLines();
    update();
}

QStringList PagePlaceholder::lines() const
{
    QStringList texts;
    if (!pageArguments.isEmpty())
        texts << argumentsText();
    return texts << caption();
}

void PagePlaceholder::makeRoomForLines()
{
    // The caption's line is there from the start; only the arguments' line comes and goes.
    const int lineCount = pageArguments.isEmpty() ? 1 : 2;
    const int texts = lineHeight(TextRole::TitleLarge) + (lineHeight(TextRole::BodyMedium) + spacing) * lineCount;
    layout()->setContentsMargins(margin, margin + texts + spacing, margin, margin);
}

bool PagePlaceholder::event(QEvent *event)
{
    // Words are read once the page is in its window, and again in place when the language
    // changes: what the page holds (input, focus, scroll) stays.
    const bool newWords = event->type() == QEvent::Polish
        || (event->type() == CtxChangeEvent::type()
            && static_cast<CtxChangeEvent *>(event)->what().testFlag(CtxChange::Language));
    if (newWords && backButton)
        backButton->setText(tr2(Ctx::of(this), QStringLiteral("Back"), QStringLiteral("ফিরে যান")));
    return QWidget::event(event);
}

namespace {

// Under the shell's band, with no panel between that paints itself whole (a side drawer).
bool standsOnBand(const QWidget *view)
{
    for (const QWidget *above = view->parentWidget(); above; above = above->parentWidget()) {
        if (qobject_cast<const BandBackground *>(above))
            return true;
        if (above->testAttribute(Qt::WA_OpaquePaintEvent))
            return false;
    }
    return false;
}

} // namespace

void PagePlaceholder::paintEvent(QPaintEvent *)
{
    const TolloraColors &colors = Ctx::of(this).colors;
    // On the shell's band the page lets the band show and writes as page headers do.
    const bool onBand = standsOnBand(this);
    QPainter painter(this);
    if (!onBand)
        painter.fillRect(rect(), colors.page);
    int top = margin;
    const auto paintLine = [&](TextRole role, const QColor &colour, const QString &text) {
        const QRect line(margin, top, width() - 2 * margin, lineHeight(role));
        drawTextLine(painter, line, lookOf(role), text, colour);
        top += line.height() + spacing;
    };
    paintLine(TextRole::TitleLarge, onBand ? bandInk : colors.ink, pageName);
    for (const QString &text : lines())
        paintLine(TextRole::BodyMedium, onBand ? bandMuted : colors.muted, text);
}
