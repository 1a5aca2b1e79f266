/*
 * Builds the question afresh from the parts given: a wrapping row of chips, the note field below
 * it when "other" is chosen, and a FieldBox around both with the label and error. The choice is
 * not stored here; a press only reports its code, and the caller shows it by building again with a
 * new `chosen`. The note field comes from KeptControls by its key.
 */
#include "change_reason.h"

#include "core/format/l10n_x.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/kept_controls.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/wrap_row.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int changeReasonLongest = 200;

QString changeReasonWords(const Ctx &ctx, const QString &code)
{
    if (code == u"wrong"_s)
        return tr2(ctx, u"Typed wrong"_s, u"ভুল লেখা হয়েছিল"_s);
    if (code == u"bill"_s)
        return tr2(ctx, u"The paper bill says so"_s, u"কাগজের বিলে তাই আছে"_s);
    return tr2(ctx, u"Other"_s, u"অন্য কারণ"_s);
}

} // namespace

QWidget *changeReasonPart(const Ctx &ctx, KeptControls &keep, const ChangeReasonParts &parts)
{
    auto *part = new QWidget;
    QVBoxLayout *lines = columnOf(part, 8);
    auto *chips = new QWidget;
    auto *wrap = new WrapRow(WrapRow::Align::Start, 8, chips);
    for (const QString &code : { u"wrong"_s, u"bill"_s, u"other"_s }) {
        // The callback copies onPick and the code, since `parts` is a reference that need not live
        // until the press.
        auto *chip = new PickChip(changeReasonWords(ctx, code), parts.chosen == code ? PickLook::on : PickLook::normal,
            [onPick = parts.onPick, code] { onPick(code); });
        chip->setObjectName(parts.key + u'-' + code);
        wrap->addWidget(chip);
    }
    lines->addWidget(chips);
    const QString noteKey = parts.key + u"-note"_s;
    // Asked for on each build, whichever reason is chosen; only "other" puts it in the layout.
    auto *written = keep.kept<SetupInput>(noteKey, [&] {
        return new SetupInput({ .hintText = tr2(ctx, u"Write the reason"_s, u"কারণ লিখুন"_s),
            .maxLength = changeReasonLongest,
            .semanticsLabel = tr2(ctx, u"Write the reason"_s, u"কারণ লিখুন"_s),
            .key = noteKey });
    });
    if (parts.chosen == u"other"_s)
        lines->addWidget(written);
    return new FieldBox(tr2(ctx, u"Why change it?"_s, u"কেন বদলাচ্ছেন?"_s), part, {}, parts.error);
}
