/*
 * Turns a struct of values and callbacks into a finished widget tree in one pass. The parts are
 * read once and no handle to the inner widgets is kept, so this code shows a changed mobile, link
 * or flag only by building the box anew. User actions leave through the callbacks in the parts.
 */
#include "whatsapp_box.h"

#include "core/format/l10n_x.h"
#include "core/layout/screen_size.h"
#include "core/share_link/link_status_line.h"
#include "core/theme/ctx.h"
#include "core/whatsapp/mobile_number.h"
#include "core/whatsapp/whatsapp_icon.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/print_sheet/link_send_button.h"
#include "core/widgets/print_sheet/sheet_parts.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int waBoxPadding = 14;
constexpr int waLineGap = 8;
constexpr int headIconSize = 22;

} // namespace

QWidget *whatsAppBox(const Ctx &ctx, const WhatsAppBoxParts &parts)
{
    // Created without a parent; the caller places the box and thereby settles who deletes it.
    auto *box = new SheetTint(&TolloraColors::greenSoft);
    box->setObjectName(parts.key);
    auto *inside = new QVBoxLayout(box);
    inside->setContentsMargins(waBoxPadding, waBoxPadding, waBoxPadding, waBoxPadding);
    inside->setSpacing(waLineGap);
    auto *head = new QHBoxLayout;
    head->addWidget(new WhatsAppIcon(headIconSize, false));
    const QString to = mobileWords(parts.mobile);
    // The number ends the English sentence but begins the Bangla one, so each is composed whole.
    // Stretch 1 gives the heading the width that the icon leaves.
    head->addWidget(new TextBlock(tr2(ctx, u"Send on WhatsApp to "_s + to, to + u"-এ হোয়াটসঅ্যাপে পাঠান"_s),
                        { .size = 15, .weight = QFont::Bold }, &TolloraColors::ink), 1);
    inside->addLayout(head);
    if (!parts.detail.isEmpty())
        inside->addWidget(new TextBlock(parts.detail, { .size = 13 }, &TolloraColors::muted));
    auto *send = new LinkSendButton(tr2(ctx, u"Send the link on WhatsApp"_s, u"WhatsApp-এ লিংক পাঠান"_s), parts.canSend,
        parts.onSend);
    send->setObjectName(parts.sendKey);
    inside->addWidget(send);
    // The wording is chosen once, when the box is built: a phone is told to tap send, any other
    // screen to press Enter.
    inside->addWidget(new TextBlock(ScreenSizeX::isPhone(ctx)
            ? tr2(ctx, u"WhatsApp opens on this chat with the message and the link typed. Tap send."_s,
                  u"WhatsApp এই চ্যাটে খোলে, মেসেজ আর লিংক লেখা থাকে। পাঠান চাপুন।"_s)
            : tr2(ctx, u"WhatsApp opens on this chat with the message and the link typed. Press Enter. The same in the web app and on phones."_s,
                  u"WhatsApp এই চ্যাটে খোলে, মেসেজ আর লিংক লেখা থাকে। Enter চাপুন। ওয়েব আর ফোনেও একই।"_s),
        { .size = 12 }, &TolloraColors::muted));
    // The lambda copies the callback and the link because `parts` is only a reference and may be
    // gone by the time the user presses stop. onStop thus receives the link this line was built
    // with. It must be set whenever a link is, as calling an empty std::function throws.
    if (parts.link)
        inside->addWidget(new LinkStatusLine(
            *parts.link, [onStop = parts.onStop, shown = *parts.link] { onStop(shown); }, parts.stopping));
    return box;
}
