#pragma once
// The help line under the title of windows and panels: a HowLink to the guide, by default
// "How to: " and the guide's title in the current language.

#include "core/help/how_link.h"

class WindowHelp final : public HowLink {
    Q_OBJECT
public:
    // An empty `text` gives the standard wording.
    WindowHelp(ProviderContainer &container, const QString &slug, const QString &text = {}, QWidget *parent = nullptr);
};

// "How to: " + the guide's title ("কীভাবে: " in Bengali).
QString howToWords(const Ctx &ctx, const QString &slug);

class QHBoxLayout;
class QVBoxLayout;

// The help line of a panel's header: on a sheet 8 under the title block, aligned to the start;
// in a window beside the title block in `row`, allowed to shrink. Nothing without a container.
void addPanelHelp(QHBoxLayout *row, QVBoxLayout *titleBlock, bool sheet, ProviderContainer *container,
    const QString &slug, const QString &text = {});
