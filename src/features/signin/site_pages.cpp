#include "site_pages.h"

#include "core/config/app_config.h"
#include "core/format/l10n_x.h"
#include "core/platform/open_url.h"
#include "core/widgets/toast.h"

#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

QString sitePath(const Ctx &ctx, const QString &page) { return (L10nX::isBn(ctx) ? u"/bn/"_s : u"/"_s) + page; }

QCoro::Task<> openSite(ProviderContainer &container, QWidget *context, QString path)
{
    const QPointer<QWidget> screen(context);
    if (co_await openUrl(container, AppConfig::site(path)))
        co_return;
    if (!screen)
        co_return;
    const QString host = AppConfig::apiUrl().host();
    Toast::show(screen,
        tr2(Ctx::of(screen), u"The browser didn’t open. The website is "_s + host + u'.',
            u"ব্রাউজার খুলল না। ওয়েবসাইট "_s + host + u'।'),
        true);
}
