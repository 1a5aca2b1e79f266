/*
 * Stacks the pieces in one column, each wrapped in a RiseIn that gets its index. The art and the
 * action may be null, and the gap next to each is added only together with it, so a missing piece
 * leaves no blank space.
 */
#include "empty_state.h"

#include "core/widgets/controls/text_block.h"
#include "core/widgets/rise_in.h"

#include <QVBoxLayout>

namespace {

constexpr int afterArt = 14;
constexpr int afterTitle = 6;
constexpr int beforeAction = 16;
const TextLook titleLook { .size = 18, .weight = 600, .lineHeight = 1.3 };
const TextLook textLook { .size = 14, .lineHeight = 1.5 };

} // namespace

EmptyState::EmptyState(const QString &title, const QString &text, QWidget *art, QWidget *action, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto rise = [column](QWidget *piece, int index, Qt::Alignment align) {
        column->addWidget(new RiseIn(piece, index), 0, align);
    };
    if (art) {
        rise(art, artIndex, Qt::AlignHCenter);
        column->addSpacing(afterArt);
    }
    // The empty alignment lets the text take the column's full width and centre its lines itself.
    // Its index stays 2 without art too.
    rise(new TextBlock(title, titleLook, &TolloraColors::ink, Qt::AlignHCenter, QAccessible::Heading), titleIndex, {});
    column->addSpacing(afterTitle);
    rise(new TextBlock(text, textLook, &TolloraColors::muted, Qt::AlignHCenter), textIndex, {});
    if (action) {
        column->addSpacing(beforeAction);
        rise(action, actionIndex, Qt::AlignHCenter);
    }
}
