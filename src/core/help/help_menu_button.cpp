/*
 * Shows a help button and, on a tap, builds a fresh menu for the current language, slug and topic.
 * The menu pointer is the only record of whether it is open: toggleMenu sets it, the menu's closed
 * signal clears it, and a tap while it is set dismisses the menu. The entries' actions run after
 * the menu has closed, so they reach the button through a guarded pointer.
 */
#include "help_menu_button.h"

#include "core/format/l10n_x.h"
#include "core/help/help.h"
#include "core/help/help_menu.h"
#include "core/theme/ctx_root.h"
#include "core/whatsapp/tollora_whatsapp.h"
#include "core/widgets/controls/top_icon_button.h"

#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString helpWord(const Ctx &ctx) { return tr2(ctx, u"Help"_s, u"সাহায্য"_s); }

// The topic lands inside a sentence and the English one gets its full stop here, so a topic of
// "rooms" ends the message with "help on rooms."
QString whatsAppMessage(const Ctx &ctx, const QString &topic)
{
    return tr2(ctx, u"Hi Tollora, I need help on "_s + topic + u'.', u"নমস্কার Tollora, "_s + topic + u" নিয়ে সাহায্য দরকার।"_s);
}

} // namespace

// The icon button starts with an empty tooltip; its words are filled in by event, once a context
// has arrived.
HelpMenuButton::HelpMenuButton(
    ProviderContainer &container, const QString &slug, const QString &topic, bool onBand, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , slug(slug)
    , topic(topic)
    , iconButton(new TopIconButton(u"help_outline"_s, QString(), [this] { toggleMenu(); }, onBand))
{
    iconButton->setObjectName(u"help-"_s + slug);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(iconButton);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The cast holds because toggleMenu stores nothing but a HelpMenu in the pointer; a null pointer
// stays null.
HelpMenu *HelpMenuButton::openMenu() const { return static_cast<HelpMenu *>(menu.data()); }

// Takes effect with the next menu opened; one already open keeps the message it was built with.
void HelpMenuButton::setTopic(const QString &text) { topic = text; }

bool HelpMenuButton::event(QEvent *event)
{
    // Told before the button, so the button's spoken name reads the new tooltip.
    if (contextArrived(this, event)) {
        iconButton->setToolTip(helpWord(Ctx::of(this)));
        iconButton->setAccessibleName(iconButton->toolTip());
    }
    return QWidget::event(event);
}

void HelpMenuButton::toggleMenu()
{
    // The pointer is left alone here, since the closed signal clears it.
    if (menu) {
        openMenu()->dismiss();
        return;
    }
    const Ctx &ctx = Ctx::of(this);
    // Becomes null if the button is destroyed before an entry's action runs, as when its page goes
    // away; the action then does nothing.
    const QPointer<HelpMenuButton> self(this);
    // Worded while the menu is being built and copied into the action, unlike the slug, which the
    // actions read from the button when they run.
    const QString message = whatsAppMessage(ctx, topic);
    const QList<HelpMenu::Entry> entries {
        { .key = u"help-this-"_s + slug,
            .icon = u"menu_book"_s,
            .text = tr2(ctx, u"This page’s guide: "_s, u"এই পাতার গাইড: "_s) + guideName(ctx, slug),
            .action =
                [self] {
                    if (self)
                        Help::open(self->container, self, self->slug);
                } },
        { .key = u"help-all"_s,
            .icon = u"auto_stories"_s,
            .text = tr2(ctx, u"All guides"_s, u"সব গাইড"_s),
            .action =
                [self] {
                    if (self)
                        Help::open(self->container, self);
                } },
        { .key = u"help-wa"_s,
            .icon = u"chat_bubble_outline"_s,
            .iconColor = &TolloraColors::ok,
            .text = tr2(ctx, u"Help on WhatsApp"_s, u"হোয়াটসঅ্যাপে সাহায্য"_s),
            .action =
                [self, message] {
                    if (self)
                        TolloraWhatsApp::open(self->container, self, message);
                } },
    };
    auto *opened = new HelpMenu(iconButton, helpWord(ctx), entries);
    menu = opened;
    // Clears the pointer on closing, however the menu was closed, so the next tap opens a new one.
    // With this button as the receiver, the connection ends when the button is destroyed.
    connect(opened, &HelpMenu::closed, this, [this] { menu = nullptr; });
}

// The maker holds the container by reference, so the container must outlive the maker as well as
// the buttons it makes.
HelpButtonMaker headerHelp(ProviderContainer &container)
{
    return [&container](const QString &slug, const QString &topic) {
        return new HelpMenuButton(container, slug, topic, true);
    };
}
