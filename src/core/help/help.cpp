/*
 * Turns a guide's slug into its web address and hands that to the browser, and lists the guides as
 * command palette entries. The palette entries and direct callers share one path: open asks uri
 * for the address and openInBrowser does the rest. The language is read from the context at each
 * call, so nothing here is cached between languages.
 */
#include "help.h"

#include "core/config/app_config.h"
#include "core/format/l10n_x.h"
#include "core/help/guides.h"
#include "core/platform/open_in_browser.h"

#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

const QString bookIcon = u"menu_book"_s;

QString titleOf(const Ctx &ctx, const Guide &guide) { return L10nX::isBn(ctx) ? guide.bn : guide.en; }
QString otherTitleOf(const Ctx &ctx, const Guide &guide) { return L10nX::isBn(ctx) ? guide.en : guide.bn; }

} // namespace

namespace Help {

// A slug "a/b" becomes "a%2Fb.html", and in Bengali the path ends up as "/bn/help/a%2Fb.html".
QUrl uri(const Ctx &ctx, const QString &slug)
{
    // The slug stays one path segment, whatever it holds.
    const QString page = slug.isEmpty() ? QString() : QString::fromLatin1(QUrl::toPercentEncoding(slug)) + u".html"_s;
    return AppConfig::site((L10nX::isBn(ctx) ? u"/bn"_s : QString()) + u"/help/"_s + page);
}

// This is a plain function that returns a task: the address, and with it the language, is settled
// before the task is handed back.
QCoro::Task<> open(ProviderContainer &container, QWidget *context, QString slug)
{
    return openInBrowser(container, context, uri(Ctx::of(context), slug));
}

QList<PaletteItem> palette(ProviderContainer &container, QWidget *context)
{
    const Ctx &ctx = Ctx::of(context);
    // An entry can be chosen after the screen it was made for is gone; the pointer is then null
    // and the action does nothing.
    const QPointer<QWidget> screen(context);
    QList<PaletteItem> items;
    for (const Guide &guide : guides()) {
        items << PaletteItem { .label = titleOf(ctx, guide),
            .icon = bookIcon,
            .action =
                [&container, screen, slug = guide.slug] {
                    if (screen)
                        open(container, screen, slug);
                },
            .group = PaletteGroup::guides,
            .hint = tr2(ctx, u"Guide ↗"_s, u"গাইড ↗"_s),
            .keywords = otherTitleOf(ctx, guide) + u' ' + guide.keywords };
    }
    return items;
}

} // namespace Help

QString guideName(const Ctx &ctx, const QString &slug)
{
    if (slug.isEmpty())
        return tr2(ctx, u"All guides"_s, u"সব গাইড"_s);
    for (const Guide &guide : guides()) {
        if (guide.slug == slug)
            return titleOf(ctx, guide);
    }
    return {};
}
