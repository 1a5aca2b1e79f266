#pragma once
// What other features call of the reports' screens. Until today's summary lands it is not
// offered.

#include <functional>

class ProviderContainer;
class QWidget;

// Opens today's summary from `context`; none while it is not offered.
std::function<void()> todaySummaryOpener(ProviderContainer &container, QWidget *context);
