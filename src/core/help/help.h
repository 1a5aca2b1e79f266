#pragma once
// Opening the help guides of the product's website in the system browser, in the screen's
// language; nothing is shown inside the program.

#include "core/palette/palette_item.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <qcoro/qcorotask.h>

class ProviderContainer;
class QWidget;
struct Ctx;

namespace Help {

// The guide's page on the site: "/help/<slug>.html", with "/bn" in front in Bengali; without a
// slug the list of all guides, "/help/" or "/bn/help/".
QUrl uri(const Ctx &ctx, const QString &slug = {});
// Opens the guide (or the list of all guides) in the browser; when it does not open and
// `context` is still on screen, an error toast names the website. Never throws.
QCoro::Task<> open(ProviderContainer &container, QWidget *context, QString slug = {});
// One palette entry per guide, in order, in the guides group; found by words of either language.
QList<PaletteItem> palette(ProviderContainer &container, QWidget *context);

} // namespace Help

// The guide's title in the context's language; "All guides" for the empty slug, empty for an
// unknown one.
QString guideName(const Ctx &ctx, const QString &slug);
