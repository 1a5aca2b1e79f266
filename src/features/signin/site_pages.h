#pragma once
// The website's own pages (terms, privacy), opened in the system browser in the screen's language.

#include <QString>
#include <qcoro/qcorotask.h>

class ProviderContainer;
class QWidget;
struct Ctx;

// "/bn/" + page in Bengali, else "/" + page.
QString sitePath(const Ctx &ctx, const QString &page);
// Opens `path` on the website; when the browser does not open and `context` is still there, an
// error toast names the website's host.
QCoro::Task<> openSite(ProviderContainer &container, QWidget *context, QString path);
