#include "activity_row.h"

#include "action_words.h"
#include "core/format/labels.h"
#include "core/format/relative_time.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/controls/text_block.h"

#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int rowPadding = 10;
const TextLook sentenceLook { .size = 14, .weight = QFont::Medium };
const TextLook whoLook { .size = 12.5 };

} // namespace

ActivityRow::ActivityRow(const ActivityItem &item, bool divider, const QHash<QString, QString> &, bool, bool,
    QWidget *parent)
    : QWidget(parent)
    , entry(item)
    , divider(divider)
    , sentence(new TextBlock({}, sentenceLook, &TolloraColors::ink))
    , who(new TextBlock({}, whoLook, &TolloraColors::muted))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, rowPadding, 0, rowPadding);
    column->setSpacing(2);
    column->addWidget(sentence);
    column->addWidget(who);
}

bool ActivityRow::event(QEvent *event)
{
    if (contextArrived(this, event))
        retranslate();
    return QWidget::event(event);
}

void ActivityRow::retranslate()
{
    const Ctx &ctx = Ctx::of(this);
    // English keeps the service's own sentence, which says more; in Bengali the app's words tell
    // the actions it knows, and the rest stay as the service wrote them.
    const std::optional<QString> words = ctx.language == Language::Bn ? actionWords(ctx, entry.action) : std::nullopt;
    sentence->setText(words ? actorOf(entry.userName) + *words : entry.summary);
    who->setText(entry.userName + u" · "_s + roleLabel(ctx, entry.roleName, std::nullopt) + u" · "_s
        + relativeTime(ctx, entry.createdAt));
}

void ActivityRow::paintEvent(QPaintEvent *)
{
    if (!divider)
        return;
    QPainter painter(this);
    painter.fillRect(QRectF(0, 0, width(), 1), Ctx::of(this).colors.line);
}
