#include "accounts_screens.h"

#include "core/format/l10n_x.h"
#include "core/theme/ctx_root.h"
#include "core/theme/theme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>

const Provider<std::optional<QString>> selectedVoucherProvider([](Ref &) { return std::optional<QString>(); });

namespace {

constexpr int barInset = 16;

} // namespace

AccountsBar::AccountsBar(const QString &location, AccPerms perms, std::function<void()> leave, QWidget *parent)
    : QWidget(parent)
    , arguments(QStringLiteral("location: %1 · view: %2 · expense: %3")
              .arg(location, PagePlaceholder::shown(perms.view), PagePlaceholder::shown(perms.expense)))
    , leaveButton(new QPushButton(this))
{
    setObjectName(QStringLiteral("AccountsBar"));
    setAccessibleName(QStringLiteral("AccountsBar"));
    setFixedHeight(height);
    leaveButton->setObjectName(QStringLiteral("accbar-leave"));
    connect(leaveButton, &QPushButton::clicked, this, std::move(leave));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(barInset, 0, barInset, 0);
    row->addWidget(leaveButton, 0, Qt::AlignVCenter);
    row->addStretch(1);
}

bool AccountsBar::event(QEvent *event)
{
    if (contextArrived(this, event)
        || (event->type() == CtxChangeEvent::type()
            && static_cast<CtxChangeEvent *>(event)->what().testFlag(CtxChange::Language)))
        leaveButton->setText(tr2(Ctx::of(this), QStringLiteral("Home"), QStringLiteral("হোম")));
    return QWidget::event(event);
}

void AccountsBar::paintEvent(QPaintEvent *)
{
    const TolloraColors &colors = Ctx::of(this).colors;
    QPainter painter(this);
    painter.fillRect(rect(), colors.surface);
    painter.fillRect(QRect(0, 0, width(), 1), colors.line);
    const int left = leaveButton->geometry().right() + 1 + barInset;
    const QRect text(left, 0, width() - left - barInset, height);
    painter.setPen(colors.muted);
    painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, objectName() + QStringLiteral(" · ") + arguments);
}
