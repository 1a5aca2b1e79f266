/*
 * Picks the address of a website page in the screen's language and hands it to the system browser
 * opener.
 */
#include "site_pages.h"

#include "core/config/app_config.h"
#include "core/format/l10n_x.h"
#include "core/platform/open_in_browser.h"

using namespace Qt::StringLiterals;

QString sitePath(const Ctx &ctx, const QString &page) { return (L10nX::isBn(ctx) ? u"/bn/"_s : u"/"_s) + page; }

QCoro::Task<> openSite(ProviderContainer &container, QWidget *context, QString path)
{
    return openInBrowser(container, context, AppConfig::site(path));
}
