#include "open_whatsapp_chat.h"

#include "core/platform/open_url.h"
#include "core/platform/platform_provider.h"
#include "core/whatsapp/mobile_number.h"
#include "core/whatsapp/whatsapp_links.h"

using namespace Qt::StringLiterals;

QCoro::Task<bool> openWhatsAppChat(ProviderContainer &container, QString mobile, QString text)
{
    UrlLauncher *launcher = platformPlugin<UrlLauncher>(container);
    if (!launcher)
        co_return false;
    if (mobile.trimmed().isEmpty())
        co_return co_await openUrl(*launcher, WhatsAppLinks::clickToChat({}, text));
    const QString cleaned = cleanMobile(mobile);
    if (!isMobile(cleaned))
        co_return false;
    const QString number = WhatsAppLinks::countryCode + cleaned;
    if (co_await canOpenScheme(*launcher, u"whatsapp"_s)) {
        if (co_await openUrl(*launcher, WhatsAppLinks::app(number, text)))
            co_return true;
    }
    co_return co_await openUrl(*launcher, WhatsAppLinks::clickToChat(number, text));
}
