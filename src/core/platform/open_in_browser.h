#pragma once
// Opening one of our web pages from a screen, with a toast on that screen when the browser did not
// open.

#include <QUrl>
#include <qcoro/qcorotask.h>

class ProviderContainer;
class QWidget;

QCoro::Task<> openInBrowser(ProviderContainer &container, QWidget *context, QUrl url);
