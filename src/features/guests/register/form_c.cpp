/*
 * Lays out the details of foreign guests as label and value lines for copying by hand. FormC makes
 * one card per row it is given, formCLines() decides which details appear and in what order, and
 * formLine() draws a single one of them with its copy button.
 */
#include "form_c.h"

#include "core/format/l10n_x.h"
#include "core/widgets/controls/tollora_card.h"
#include "core/widgets/controls/top_icon_button.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/toast.h"
#include "register_value.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int labelWidth = 170;

// An empty value is drawn as a dash and gets no button, so the dash cannot end up on the clipboard
// in place of a detail.
QWidget *formLine(const Ctx &ctx, const FormCLine &shown)
{
    auto *row = new QWidget;
    auto *layout = rowOf(row, 10);
    auto *label = new KitLabel(shown.label, 13.5, QFont::Normal, &TolloraColors::muted);
    // The fixed label width lines up the values of a card in one column; longer labels wrap within
    // it.
    label->setFixedWidth(labelWidth);
    label->setWordWrap(true);
    layout->addWidget(label, 0, Qt::AlignTop);
    const bool empty = shown.value.isEmpty();
    auto *value = new KitLabel(empty ? u"—"_s : shown.value, 14, QFont::DemiBold, &TolloraColors::ink);
    value->setWordWrap(true);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(value, 1);
    if (!empty) {
        // The button names the line it copies: "Copy, Passport number".
        auto *copy = new TopIconButton(u"content_copy"_s, tr2(ctx, u"Copy"_s, u"কপি"_s) + u", "_s + shown.label,
            [row, text = shown.value] {
            QGuiApplication::clipboard()->setText(text);
            Toast::show(row, tr2(Ctx::of(row), u"Copied"_s, u"কপি হলো"_s));
        });
        layout->addWidget(copy, 0, Qt::AlignVCenter);
    }
    return row;
}

} // namespace

// Arrival is made by registerValue(), which also takes the row's index; the other six are read
// from the row by key. A detail the guest lacks still keeps its line.
QList<FormCLine> formCLines(const Ctx &ctx, const RegisterRow &row, qsizetype index)
{
    return { { tr2(ctx, u"Name"_s, u"নাম"_s), row.v(u"name"_s) },
        { tr2(ctx, u"Nationality"_s, u"জাতীয়তা"_s), row.v(u"nation"_s) },
        { tr2(ctx, u"Passport number"_s, u"পাসপোর্ট নম্বর"_s), row.v(u"passport"_s) },
        { tr2(ctx, u"Visa number and type"_s, u"ভিসার নম্বর ও ধরন"_s), row.v(u"visa"_s) },
        { tr2(ctx, u"Arrived at the hotel"_s, u"হোটেলে এলেন"_s), registerValue(ctx, u"inAt"_s, row, index) },
        { tr2(ctx, u"Going to"_s, u"যাবেন"_s), row.v(u"to"_s) },
        { tr2(ctx, u"Address abroad"_s, u"বিদেশের ঠিকানা"_s), row.v(u"address"_s) } };
}

FormC::FormC(const Ctx &ctx, const QList<RegisterRow> &foreign, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"rg-formc"_s);
    auto *column = columnOf(this, 12);
    if (foreign.isEmpty()) {
        column->addWidget(
            new KitLabel(tr2(ctx, u"No foreign guests on these days."_s, u"এই দিনগুলোতে কোনো বিদেশি অতিথি নেই।"_s), 14,
                QFont::Normal, &TolloraColors::muted));
        // Without guests the message stands alone, as the copying instructions below would have
        // nothing to refer to.
        return;
    }
    auto *note = new KitLabel(
        tr2(ctx,
            u"FRRO has no link for apps: copy each line into its website within 24 hours of the guest’s arrival."_s,
            u"FRRO-র অ্যাপের জন্য কোনো লিংক নেই: অতিথি আসার ২৪ ঘণ্টার মধ্যে প্রতিটা লাইন ওদের ওয়েবসাইটে কপি করুন।"_s),
        13.5, QFont::Normal, &TolloraColors::muted);
    note->setWordWrap(true);
    column->addWidget(note);
    for (qsizetype index = 0; index < foreign.size(); ++index) {
        auto *content = new QWidget;
        auto *lines = columnOf(content, 6);
        for (const FormCLine &each : formCLines(ctx, foreign[index], index))
            lines->addWidget(formLine(ctx, each));
        // The key counts from zero in the order of `foreign`, so the first card is "rg-formc-0".
        column->addWidget(new TolloraCard(
            content, { .padding = { 16, 14, 16, 14 }, .key = u"rg-formc-"_s + QString::number(index) }));
    }
}
