/*
 * Builds the link from a panel's header to its guide and puts it where the panel has room. The
 * default wording is handed over as a function of the context, so the guide's title is looked up
 * for the context it is called with.
 */
#include "window_help.h"

#include "core/format/l10n_x.h"
#include "core/help/help.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Between a sheet's title block and its help line.
constexpr int sheetGap = 8;

} // namespace

QString howToWords(const Ctx &ctx, const QString &slug)
{
    return tr2(ctx, u"How to: "_s, u"কীভাবে: "_s) + guideName(ctx, slug);
}

// Both lambdas copy what they use, since the reference arguments may be gone when the words are
// asked for.
WindowHelp::WindowHelp(ProviderContainer &container, const QString &slug, const QString &text, QWidget *parent)
    : HowLink(container, slug,
          text.isEmpty() ? Words([slug](const Ctx &ctx) { return howToWords(ctx, slug); })
                         : Words([text](const Ctx &) { return text; }),
          parent)
{ }

void addPanelHelp(QHBoxLayout *row, QVBoxLayout *titleBlock, bool sheet, ProviderContainer *container,
    const QString &slug, const QString &text)
{
    if (!container)
        return;
    // Made without a parent: the layout gives it one once it belongs to a widget.
    auto *help = new WindowHelp(*container, slug, text);
    if (sheet) {
        titleBlock->addSpacing(sheetGap);
        titleBlock->addWidget(help, 0, Qt::AlignLeft);
    } else {
        row->addWidget(help, 0, Qt::AlignTop);
    }
}
