/*
 * Keeps a sample bill in step with the settings being edited. Hotel facts, the user's name and the
 * bill list arrive through provider watches, the settings and next number through show(). All are
 * stored in fields, and redraw() clears the column and builds it anew from them. The list leads to
 * a second watch on one bill, swapped when that bill changes. Nothing is drawn until show() has
 * been called once.
 */
#include "settings_preview.h"

#include "bill_settings_rules.h"
#include "core/async/clock.h"
#include "core/format/l10n_x.h"
#include "core/paper/sheet_size.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/brand/brand_loader.h"
#include "core/widgets/controls/section_label.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/fitted_paper.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/roll_preview.h"
#include "features/bills/bill_doc.h"
#include "features/bills/bill_paper_state.h"
#include "features/bills/bill_paper_view.h"
#include "features/bills/bill_roll.h"
#include "features/bills/bill_state.h"
#include "features/bills/bill_words.h"
#include "features/bills/print_choice.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int previewLoaderHeight = 240;
constexpr int previewGap = 12;
constexpr QMargins trayPadding { 16, 16, 16, 16 };
constexpr int narrowRollLetters = 32;
const BillListQuery everyBill { u"all"_s, {} };

// Any name other than a4 or letter gives A5, an unknown one included.
Paper::SheetSize sheetOf(const QString &paper)
{
    if (paper == u"a4"_s)
        return Paper::SheetSize::a4();
    if (paper == u"letter"_s)
        return Paper::SheetSize::letter();
    return Paper::SheetSize::a5();
}

} // namespace

SettingsPreview::SettingsPreview(ProviderContainer &container, SetupData setup, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , setup(std::move(setup))
    , column(columnOf(this))
{
    setObjectName(u"bs-preview"_s);
    container.watch(billHotelProvider, this, [this](const std::optional<BillHotel> &facts) {
        hotel = facts;
        redraw();
    });
    container.watch(myNameProvider, this, [this](const QString &name) {
        myName = name;
        redraw();
    });
    container.watch(billListProvider(everyBill), this, [this](const AsyncValue<BillList> &list) {
        // An answer without a value is passed over, so the bill already watched stays.
        if (list.hasValue())
            watchBill(firstOrdinaryBill(list.value().items));
    });
}

void SettingsPreview::setSetup(SetupData next)
{
    setup = std::move(next);
    redraw();
}

void SettingsPreview::show(const BillSettings &next, const QString &nextNumber)
{
    // redraw() builds the widgets again from nothing, so a repeat with equal values stops here.
    if (settings && settings->same(next) && settings->gst == next.gst && number == nextNumber)
        return;
    settings = next;
    number = nextNumber;
    redraw();
}

void SettingsPreview::watchBill(const std::optional<QString> &billId)
{
    // A refreshed list with the same first bill keeps the running watch and the loaded bill. At
    // the start both ids are none, so an empty list stops here too.
    if (billId == firstId)
        return;
    firstId = billId;
    // The old watch closes first so that the former bill no longer fills `listed`. Clearing
    // `listed` lets the made-up bill stand in until the new one is loaded.
    billWatch.close();
    listed.reset();
    if (billId)
        billWatch = container.watch(billProvider(*billId), this, [this](const AsyncValue<Bill> &bill) {
            listed = bill.hasValue() ? std::optional(bill.value()) : std::nullopt;
            redraw();
        });
    redraw();
}

bool SettingsPreview::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (contextArrived(this, event)) {
        kind.clear();
        redraw();
    }
    return handled;
}

void SettingsPreview::redraw()
{
    if (!settings)
        return;
    const Ctx &ctx = Ctx::forMeasuring(this);
    clearLayout(column);
    if (!hotel) {
        kind = u"loading"_s;
        // shownBill() must report none here, even if a bill was drawn before the facts went
        // missing.
        drawn.reset();
        auto *waiting = new QWidget;
        waiting->setFixedHeight(previewLoaderHeight);
        columnOf(waiting)->addWidget(new BrandLoader(56), 0, Qt::AlignCenter);
        column->addWidget(new TolloraCard(waiting));
        return;
    }
    const QString language = settings->languageFor(listed ? listed->language : u"en"_s);
    const Bill base = listed ? *listed : madeUpBill(setup, settings->gst, Clock::current().now());
    // look() returns the dressed bill, so `listed` keeps its own language and number for the next
    // redraw.
    drawn = base.look(language, number);
    // The note on screen goes into a copy; the watched facts in `hotel` stay as they came.
    BillHotel facts = *hotel;
    facts.houseRules = settings->note;

    auto *content = new QWidget;
    QVBoxLayout *lines = columnOf(content, previewGap);
    auto *head = new QWidget;
    QHBoxLayout *headRow = rowOf(head);
    headRow->addWidget(new SectionLabel(tr2(ctx, u"A bill with these settings"_s, u"এই সেটিংসে একটা বিল"_s).toUpper(), { 0, 0, 0, 0 }), 1);
    auto *paperLabel = new SectionLabel(paperName(ctx, settings->paper), { 0, 0, 0, 0 });
    paperLabel->setObjectName(u"bs-preview-paper"_s);
    headRow->addWidget(paperLabel);
    lines->addWidget(head);
    QWidget *paper = nullptr;
    if (BillPaper::isRoll(settings->paper)) {
        kind = u"roll"_s;
        // The r58 roll takes 32 letters whatever rollLetters says: with rollLetters at 48 it still
        // gets 32, while another roll gets 48. billRoll() and setRoll() must be given the same
        // count, since the lines are laid out for that width.
        const int letters = settings->paper == u"r58"_s ? narrowRollLetters : int(settings->rollLetters);
        const BillRoll roll = billRoll(*drawn, facts, myName, letters);
        auto *rollView = new RollPreview;
        rollView->setRoll(std::make_shared<const RollLines>(RollLines { roll.lines, roll.boldLines, roll.bigLines }), letters);
        paper = rollView;
    } else {
        kind = u"paper"_s;
        const Paper::SheetSize sheet = sheetOf(settings->paper);
        paper = new FittedPaper(BillPaperView { billDoc(*drawn, facts, language, myName), sheet }.build(), sheet.widthPx());
    }
    paper->setObjectName(u"bs-preview-bill"_s);
    auto *box = new QWidget;
    columnOf(box, 0, trayPadding)->addWidget(paper);
    lines->addWidget(new TolloraCard(box, { .padding = { 0, 0, 0, 0 }, .background = ThemedColor(&TolloraColors::fill) }));
    column->addWidget(new TolloraCard(content));
}
