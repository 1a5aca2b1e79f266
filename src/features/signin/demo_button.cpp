/*
 * Keeps one WhatsAppButton in a bare widget and makes it anew whenever contextArrived() reports,
 * since its words are given at construction. Before the first report the widget is empty and
 * button() returns null.
 */
#include "demo_button.h"

#include "core/format/l10n_x.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/form/whatsapp_button.h"
#include "demo_request.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QString bookDemoWords(const Ctx &ctx)
{
    return tr2(ctx, u"Book a free demo on WhatsApp"_s, u"হোয়াটসঅ্যাপে ফ্রি ডেমো নিন"_s);
}

DemoButton::DemoButton(ProviderContainer &container, QWidget *parent)
    : QWidget(parent)
    , container(container)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

bool DemoButton::event(QEvent *event)
{
    if (contextArrived(this, event))
        rebuild();
    return QWidget::event(event);
}

void DemoButton::rebuild()
{
    // Does nothing on the first run, when shown is null. Later it also takes the old button out of
    // the layout.
    delete shown;
    shown = new WhatsAppButton(bookDemoWords(Ctx::of(this)), [this] { showDemoRequest(container, this); }, height);
    shown->setObjectName(u"demo-button"_s);
    layout()->addWidget(shown);
}
