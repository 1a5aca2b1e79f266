/*
 * Awaits the launcher's yes or no for an address and, on a no, words a toast in the screen's own
 * context, giving the host of the API address as the website.
 */
#include "open_in_browser.h"

#include "core/config/app_config.h"
#include "core/format/l10n_x.h"
#include "core/platform/open_url.h"
#include "core/widgets/toast.h"

#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

QString notOpened(const Ctx &ctx)
{
    const QString host = AppConfig::apiUrl().host();
    return tr2(
        ctx, u"The browser didn’t open. The website is "_s + host + u'.', u"ব্রাউজার খুলল না। ওয়েবসাইট "_s + host + u'।');
}

} // namespace

QCoro::Task<> openInBrowser(ProviderContainer &container, QWidget *context, QUrl url)
{
    // A QPointer turns null when its widget is destroyed, so after the await only `screen` may be
    // used, not the raw `context`.
    const QPointer<QWidget> screen(context);
    auto opening = openUrl(container, url);
    if (co_await opening)
        co_return;
    // The screen may have closed while the launcher answered.
    if (screen && screen->isVisible())
        Toast::show(screen, notOpened(Ctx::of(screen)), true);
}
