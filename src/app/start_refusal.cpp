/*
 * Shows one reason text, centred on a page in the colours of the stored theme. The constructor
 * reads theme and language once, with no watch on either, and puts them in a context on this
 * widget; painting takes the page colour from that context.
 */
#include "start_refusal.h"

#include "core/motion/reduce_motion.h"
#include "core/settings/locale_controller.h"
#include "core/settings/theme_mode_controller.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "core/theme/theme.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/pane_layout.h"

#include <QPainter>
#include <QVBoxLayout>

StartRefusal::StartRefusal(ProviderContainer &container, const QString &problem, QWidget *parent)
    : QWidget(parent)
{
    const bool dark = container.read(themeModeProvider) == ThemeMode::Dark;
    new CtxRoot(this,
        Ctx { .language = container.read(localeProvider),
            .colors = dark ? TolloraColors::dark() : TolloraColors::light(),
            .reduceMotion = systemReducesMotion() });
    // Only the size and line height are used from this style, so the light palette named here does
    // not decide the text's colour.
    const TextStyle body = textStyle(TolloraColors::light(), TextRole::BodyLarge);
    reason = new TextBlock(problem, { .size = body.size, .lineHeight = body.lineHeight },
        &TolloraColors::ink, Qt::AlignHCenter, QAccessible::AlertMessage);
    reason->setObjectName(QStringLiteral("start-refusal"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    // Equal stretches above and below keep the reason in the vertical middle.
    column->addStretch();
    // Its height follows the width it is given, so every line of the reason shows.
    column->addWidget(centredAtMost(reason, maxTextWidth));
    column->addStretch();
}

QString StartRefusal::text() const { return reason->text(); }

void StartRefusal::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Ctx::of(this).colors.page);
}
