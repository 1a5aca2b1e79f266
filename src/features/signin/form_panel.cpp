/*
 * Stacks the pane from top to bottom: a header pushed to the right, a scrolling page holding the
 * form, the footer links and the maker's line. The page is the one part that takes spare height,
 * so the header and the footer keep their place while the form scrolls between them.
 */
#include "form_panel.h"

#include "core/theme/ctx.h"
#include "core/widgets/brand/powered_by.h"
#include "features/signin/foot_links.h"
#include "features/signin/lang_toggle.h"
#include "core/widgets/pane_layout.h"
#include "features/signin/sign_in_form.h"
#include "features/signin/sign_in_help.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int panelSide = 40;
constexpr int top = 24;
constexpr int panelBottom = 20;
constexpr int headerGap = 8;
constexpr int footGap = 8;

// The form centred both ways in the room it has, at most 400 wide.
QWidget *centred(SignInForm *form)
{
    auto *holder = new QWidget;
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    // Equal stretches above and below share the spare height and shrink to nothing when the form
    // needs all of it.
    column->addStretch();
    column->addWidget(centredAtMost(form, FormPanel::formMaxWidth));
    column->addStretch();
    return holder;
}

} // namespace

FormPanel::FormPanel(ProviderContainer &container, SignInForm *form, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(panelSide, top, panelSide, panelBottom);
    column->setSpacing(0);

    // The desktop build has no home link before the spacer.
    auto *header = new QHBoxLayout;
    header->setSpacing(headerGap);
    header->addStretch();
    header->addWidget(new LangToggle(container, false));
    header->addWidget(signInHelpButton(container, false));
    column->addLayout(header);

    column->addWidget(scrollPage(centred(form), this), 1);
    column->addWidget(new FootLinks(container, true));
    column->addSpacing(footGap);
    column->addWidget(new PoweredBy(&TolloraColors::muted), 0, Qt::AlignHCenter);
}

void FormPanel::paintEvent(QPaintEvent *)
{
    // The temporary painter ends with the statement, and the colour is read at each paint.
    QPainter(this).fillRect(rect(), Ctx::of(this).colors.page);
}
