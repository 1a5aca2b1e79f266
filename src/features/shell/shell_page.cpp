#include "shell_page.h"

#include "core/widgets/pane_layout.h"
#include "refresh_button.h"
#include "core/layout/screen_size.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/band/band_header.h"
#include "core/widgets/band/band_reach.h"
#include "core/widgets/band/band_scope.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QShortcut>

using namespace Qt::StringLiterals;

namespace {

constexpr int refreshGap = 8;

// As wide as it may be, up to its cap, and centred in its own row: the page's column then asks
// its height at the width it really gets, so text that wraps there is given room.
class Capped final : public QWidget {
public:
    Capped(QWidget *child, int maxWidth)
    {
        auto *inner = new QWidget;
        inner->setMaximumWidth(maxWidth);
        fillWith(inner, child);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->addStretch(0);
        row->addWidget(inner, 1);
        row->addStretch(0);
    }
};

} // namespace

ShellPage::ShellPage(QWidget *header, QWidget *body, Refresh onRefresh, int maxWidth, QWidget *parent)
    : QWidget(parent)
{
    QWidget *top = header;
    if (onRefresh) {
        refresh = new RefreshButton(std::move(onRefresh));
        top = new QWidget;
        auto *row = new QHBoxLayout(top);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(refreshGap);
        row->addWidget(header, 1);
        // In line with the header's own buttons, which sit on its last line.
        row->addWidget(refresh, 0, Qt::AlignBottom);
        auto *key = new QShortcut(QKeySequence(Qt::Key_F5), this);
        connect(key, &QShortcut::activated, refresh, &RefreshButton::run);
    }
    auto *content = new QWidget;
    content->setObjectName(u"shell-page-content"_s);
    column = new QVBoxLayout(content);
    column->setSpacing(0);
    column->addWidget(new Capped(new BandHeader(top), maxWidth));
    column->addSpacing(gap);
    column->addWidget(new Capped(body, maxWidth));
    column->addStretch(1);
    scroll = scrollPage(content);
    fillWith(this, new BandReach(scroll));
}

QMargins ShellPage::paddingFor(const Ctx &ctx)
{
    switch (ScreenSizeX::screen(ctx)) {
    case ScreenSize::Desktop:
        return { 32, 20, 32, 40 };
    case ScreenSize::Tablet:
        return { 20, 14, 20, 32 };
    case ScreenSize::Phone:
        break;
    }
    return { 16, 8, 16, 28 };
}

bool ShellPage::event(QEvent *event)
{
    if (contextArrived(this, event))
        fitToScreen();
    return QWidget::event(event);
}

void ShellPage::fitToScreen()
{
    const Ctx &ctx = Ctx::of(this);
    column->setContentsMargins(paddingFor(ctx));
    // The gap is the spacer item after the header.
    if (QSpacerItem *spacer = column->itemAt(1)->spacerItem()) {
        const int wanted = ScreenSizeX::isPhone(ctx) ? phoneGap : gap;
        spacer->changeSize(0, wanted, QSizePolicy::Fixed, QSizePolicy::Fixed);
        column->invalidate();
    }
}
