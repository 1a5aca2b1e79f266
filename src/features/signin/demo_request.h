#pragma once
// The free-demo request: a short form whose answers go to the support chat on WhatsApp.

#include <qcoro/qcorotask.h>

class ProviderContainer;
class QWidget;

// Completes when the form closes.
QCoro::Task<> showDemoRequest(ProviderContainer &container, QWidget *context);
