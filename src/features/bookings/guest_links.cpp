/*
 * Turns a guest's mobile into a WhatsApp chat link or a tel: link and asks the platform to open
 * it. Both entry points pass the mobile through validMobile first; a number that fails the check
 * gives no link, and openOrTell then toasts at once. With a link, launchOrTell waits for the
 * opening and toasts only if it failed and the view is still there.
 */
#include "guest_links.h"

#include "core/async/alive.h"
#include "core/format/l10n_x.h"
#include "core/platform/open_url.h"
#include "core/whatsapp/mobile_number.h"
#include "core/whatsapp/whatsapp_links.h"
#include "core/widgets/toast.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// `url` and `failure` are taken by value because openOrTell returns without awaiting; references
// to its locals would dangle after the first suspension.
QCoro::Task<> launchOrTell(QWidget *view, ProviderContainer &container, QUrl url, QString failure, bool error)
{
    // Made before the await, since the view can be destroyed while the opening is pending.
    const Alive alive(view);
    bool opened = false;
    try {
        auto opening = openUrl(container, url);
        opened = co_await opening;
    } catch (...) {
        // A throw counts as not opened, so it ends in the same toast as a plain refusal.
        opened = false;
    }
    if (!opened && alive)
        Toast::show(view, failure, error);
}

// Opens `link` when there is one; `failure` is toasted when nothing opened.
void openOrTell(ProviderContainer &container, QWidget *context, std::optional<QUrl> link, QString failure, bool error)
{
    if (!link) {
        Toast::show(context, failure, error);
        return;
    }
    launchOrTell(context, container, *link, std::move(failure), error);
}

std::optional<QString> validMobile(const QString &mobile)
{
    const QString cleaned = cleanMobile(mobile);
    return isMobile(cleaned) ? std::optional(cleaned) : std::nullopt;
}

} // namespace

void chatWithGuest(ProviderContainer &container, QWidget *context, const QString &mobile, const QString &message)
{
    const std::optional<QString> number = validMobile(mobile);
    const std::optional<QUrl> link
        = number ? std::optional(WhatsAppLinks::clickToChat(WhatsAppLinks::countryCode + *number, message)) : std::nullopt;
    openOrTell(container, context, link,
        tr2(Ctx::of(context), u"WhatsApp did not open on this device."_s, u"এই ডিভাইসে হোয়াটসঅ্যাপ খুলল না।"_s), true);
}

void callGuest(ProviderContainer &container, QWidget *context, const QString &mobile)
{
    std::optional<QUrl> link;
    if (const std::optional<QString> number = validMobile(mobile)) {
        QUrl tel;
        tel.setScheme(u"tel"_s);
        tel.setPath(u"+"_s + WhatsAppLinks::countryCode + *number);
        link = tel;
    }
    // Worded from the mobile as given, so the toast can name it even when no link was made.
    const QString shown = showMobile(mobile);
    openOrTell(container, context, link,
        tr2(Ctx::of(context), u"Call "_s + shown + u" from your phone"_s, u"ফোন থেকে "_s + shown + u"-এ কল করুন"_s), false);
}
