#include "demo_request.h"

QCoro::Task<> showDemoRequest(ProviderContainer &, QWidget *) { co_return; }
