/*
 * Cleans and checks the mobile, then tries the links in turn, falling back to the web link when
 * the app's scheme has no handler or its link fails to open.
 */
#include "open_whatsapp_chat.h"

#include "core/platform/open_url.h"
#include "core/platform/platform_provider.h"
#include "core/whatsapp/mobile_number.h"
#include "core/whatsapp/whatsapp_links.h"

using namespace Qt::StringLiterals;

// Both texts are taken by value, so the coroutine keeps its own copies while it is suspended.
QCoro::Task<bool> openWhatsAppChat(ProviderContainer &container, QString mobile, QString text)
{
    UrlLauncher *launcher = platformPlugin<UrlLauncher>(container);
    if (!launcher)
        co_return false;
    // Named tasks: g++ 12 may destroy what a co_await expression makes twice.
    if (mobile.trimmed().isEmpty()) {
        auto opening = openUrl(*launcher, WhatsAppLinks::clickToChat({}, text));
        co_return co_await opening;
    }
    const QString cleaned = cleanMobile(mobile);
    // A text such as "abc" is not blank, so it ends here instead of opening the chat picker.
    if (!isMobile(cleaned))
        co_return false;
    const QString number = WhatsAppLinks::countryCode + cleaned;
    auto asking = canOpenScheme(*launcher, u"whatsapp"_s);
    if (co_await asking) {
        auto openingApp = openUrl(*launcher, WhatsAppLinks::app(number, text));
        if (co_await openingApp)
            co_return true;
    }
    auto opening = openUrl(*launcher, WhatsAppLinks::clickToChat(number, text));
    co_return co_await opening;
}
