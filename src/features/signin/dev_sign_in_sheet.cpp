/*
 * Asks for an email and a name in a bottom sheet and returns them to the awaiting caller. The
 * button and Enter run the same submit, which closes the overlay with both texts as a list;
 * askDevSignIn() turns that list into an answer, or returns nothing when the sheet closes without
 * one.
 */
#include "dev_sign_in_sheet.h"

#include "core/format/l10n_x.h"
#include "core/overlay/overlay.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/show_setup_panel.h"

#include <QStringList>
#include <QVBoxLayout>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr int sheetSide = 20;
constexpr int bottom = 24;
const TextLook sheetTitleLook { .size = 20, .weight = QFont::Bold };
const TextLook sheetNoteLook { .size = 14.5, .lineHeight = 1.45 };

std::unique_ptr<QWidget> sheetFor(const Ctx &ctx)
{
    auto panel = std::make_unique<QWidget>();
    panel->setObjectName(u"dev-sign-in"_s);
    auto *column = new QVBoxLayout(panel.get());
    // No inset at the top, unlike the other three sides.
    column->setContentsMargins(sheetSide, 0, sheetSide, bottom);
    column->setSpacing(0);
    const QString title = tr2(ctx, u"Test sign-in"_s, u"টেস্ট লগ-ইন"_s);
    column->addWidget(new TextBlock(title, sheetTitleLook, &TolloraColors::ink));
    column->addSpacing(4);
    column->addWidget(new TextBlock(tr2(ctx, u"Only on test computers. Type any email."_s,
                                        u"শুধু টেস্ট কম্পিউটারে। যেকোনো ইমেল লিখুন।"_s),
        sheetNoteLook, &TolloraColors::muted));
    column->addSpacing(16);
    // A plain pointer for the callbacks: the panel owns the fields and the button that keep them,
    // and it stays at the same address when the overlay takes it over.
    QWidget *holder = panel.get();
    // The fields are made after the action that reads them.
    auto fields = std::make_shared<std::pair<SetupInput *, SetupInput *>>();
    const auto submit = [holder, fields] {
        // Email first, then name; askDevSignIn() reads them back by position. The pair is filled
        // further down, before anyone can tap or press Enter.
        Overlay::close(holder, QStringList { fields->first->text().trimmed(), fields->second->text().trimmed() });
    };
    // Enter in either field signs in, as the button does.
    const auto onEnter = [submit](const QString &) { submit(); };
    auto *email = new SetupInput({ .autofocus = true, .onSubmitted = onEnter,
        .semanticsLabel = tr2(ctx, u"Email"_s, u"ইমেল"_s), .key = u"dev-email"_s });
    // Filled in beforehand, as the name is, so the sheet can be sent without typing.
    email->setText(devTestEmail);
    column->addWidget(new FieldBox(tr2(ctx, u"Email"_s, u"ইমেল"_s), email));
    column->addSpacing(12);
    auto *name = new SetupInput({ .onSubmitted = onEnter, .semanticsLabel = tr2(ctx, u"Name"_s, u"নাম"_s),
        .key = u"dev-name"_s });
    name->setText(devTestName);
    *fields = { email, name };
    column->addWidget(new FieldBox(tr2(ctx, u"Name"_s, u"নাম"_s), name));
    column->addSpacing(18);
    column->addWidget(new BusyCreateButton(title, submit, BusyCreateButton::Options { .plain = true, .wide = true }));
    return panel;
}

} // namespace

QCoro::Task<std::optional<DevSignInAnswer>> askDevSignIn(QWidget *context)
{
    std::unique_ptr<QWidget> sheet = sheetFor(Ctx::of(context));
    const OverlayOptions options = setupPanelOverlay(context, OverlayPlacement::Sheet, {});
    // The sheet moves into the overlay, so the local pointer is empty from here on.
    const std::optional<QVariant> answer = co_await Overlay::open(context, std::move(sheet), options);
    if (!answer)
        co_return std::nullopt;
    const QStringList typed = answer->toStringList();
    // Turns away a result that is not the pair from submit. A cleared field still counts, as an
    // empty string, so it passes.
    if (typed.size() != 2)
        co_return std::nullopt;
    co_return DevSignInAnswer { typed[0], typed[1] };
}
