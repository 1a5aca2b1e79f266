// The dialog that cancels an entry of the books for a reason: "Made by mistake", "Entered twice"
// or another, written. The entry stays in the books, struck through; its number is not used again.

#include "entry_screens.h"

#include "core/async/alive.h"
#include "core/format/l10n_x.h"
#include "core/format/labels.h"
#include "core/help/help_alert_dialog.h"
#include "core/help/show_help_dialog.h"
#include "core/overlay/overlay.h"
#include "core/state/provider_container.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/painted_button.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/toast.h"
#include "core/widgets/wrap_row.h"
#include "features/accounts/accounts_state.h"
#include "features/accounts/accounts_words.h"

#include <QKeyEvent>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int contentWidth = 460;
constexpr int noteMaxLength = 200;
// The codes go to the service as they stand, and choose() pairs them with the chips by position,
// so the chips must be made in this order.
const QStringList reasons { u"wrong"_s, u"twice"_s, u"other"_s };

QString reasonLabel(const Ctx &ctx, const QString &code)
{
    if (code == u"wrong"_s)
        return tr2(ctx, u"Made by mistake"_s, u"ভুল করে করা"_s);
    if (code == u"twice"_s)
        return tr2(ctx, u"Entered twice"_s, u"দুবার লেখা হয়েছিল"_s);
    // A code that is neither of the two above also reads as "Other".
    return tr2(ctx, u"Other"_s, u"অন্য কারণ"_s);
}

// The filled red "Cancel entry" with its block mark; a spinner while the cancel is under way.
class CancelGo final : public BusyButton {
public:
    CancelGo(const QString &label, std::function<void()> onPressed)
        : BusyButton(label, std::move(onPressed), false, {}, nullptr)
    {
        setObjectName(u"cancel-go"_s);
    }

protected:
    BusyButtonColors colorsFor(const TolloraColors &c, bool enabled) const override
    {
        return enabled ? BusyButtonColors { c.danger, Qt::white } : BusyButtonColors { c.disabled, c.muted };
    }
    bool hasMark() const override { return !isBusy(); }
    void paintMark(QPainter &painter, const QRectF &box, const QColor &ink) const override
    {
        Icon::paint(painter, box, u"block"_s, ink, markSize);
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        // A held key presses once.
        if (event->isAutoRepeat())
            return;
        BusyButton::keyPressEvent(event);
    }
};

class KeepIt final : public PaintedButton {
public:
    explicit KeepIt(const QString &label)
        : PaintedButton(label, {}, {}, style(), nullptr)
    {
        setObjectName(u"cancel-keep"_s);
        setTap([this] { Overlay::close(this); });
    }

private:
    // Static because the constructor calls it for the base class, before the object itself is set
    // up.
    static ButtonStyle style()
    {
        return { .padding = { 14, 0, 14, 0 }, .minimum = { 64, 44 }, .label = { .size = 14.5, .weight = QFont::DemiBold },
            .colors = [](const TolloraColors &c) { return ButtonColors { Qt::transparent, Qt::transparent, c.link, c.accentWash }; } };
    }
};

// Holds the dialog's content and carries out the cancel. The form makes the red button and
// controls it, but the dialog shows it among its actions, outside the form's own column.
class CancelEntryForm final : public QWidget {
public:
    CancelEntryForm(ProviderContainer &container, QWidget *opener, const Ctx &ctx, Voucher entry)
        : container(container)
        , opener(opener)
        , words(ctx)
        , entry(std::move(entry))
    {
        setObjectName(u"cancel-entry"_s);
        setFixedWidth(contentWidth);
        QVBoxLayout *column = columnOf(this, 12);
        column->addWidget(new KitLabel(tr2(ctx,
            u"It stays in the day book, struck through, and adds nothing to any ledger. Its number is not used again."_s,
            u"এটা দিনের খাতায় কেটে রাখা থাকবে, কোনো খাতায় কিছু যোগ হবে না। নম্বরটা আর ব্যবহার হবে না।"_s), 14, QFont::Normal,
            &TolloraColors::muted));
        auto *chipsHost = new QWidget;
        auto *wrap = new WrapRow(WrapRow::Align::Start, 8, chipsHost);
        for (const QString &code : reasons) {
            auto *chip = new PickChip(reasonLabel(ctx, code), PickLook::normal, [this, code] { choose(code); });
            chip->setObjectName(u"cancel-"_s + code);
            wrap->addWidget(chip);
            chips << chip;
        }
        column->addWidget(chipsHost);
        note = new SetupInput({ .hintText = tr2(ctx, u"Write the reason"_s, u"কারণ লিখুন"_s), .maxLength = noteMaxLength,
            .semanticsLabel = tr2(ctx, u"Write the reason"_s, u"কারণ লিখুন"_s), .key = u"cancel-note"_s });
        // Hidden until choose() gets "other", the one reason that must be written out.
        note->hide();
        column->addWidget(note);
        error = new KitLabel({}, 13, QFont::Medium, &TolloraColors::danger);
        error->setObjectName(u"cancel-error"_s);
        error->hide();
        column->addWidget(error);
        go = new CancelGo(tr2(ctx, u"Cancel entry"_s, u"এন্ট্রি বাতিল"_s), [this] { send(); });
    }

    CancelGo *goButton() const { return go; }

private:
    void choose(const QString &code)
    {
        chosen = code;
        // One chip is on at a time: choosing "twice" turns the second on and the other two back to
        // normal.
        for (qsizetype at = 0; at < chips.size(); ++at)
            chips[at]->setLook(reasons[at] == code ? PickLook::on : PickLook::normal);
        note->setVisible(code == u"other"_s);
    }

    // An empty text hides the label, which is how send() removes an earlier message. The
    // accessible name is set along with the text so that screen readers get the same message.
    void showError(const QString &text)
    {
        error->setText(text);
        error->setAccessibleName(text);
        error->setVisible(!text.isEmpty());
    }

    // The button's function drops the returned task. A QCoro task starts at once and runs on
    // without its handle, so failures have to be dealt with in here, as nobody awaits them.
    QCoro::Task<> send()
    {
        // A press while the first cancel is under way does nothing, so the service is not asked
        // twice from one dialog.
        if (busy)
            co_return;
        const QString typed = note->text().trimmed();
        // The checks come before `busy` is set, so after a message the button can be pressed again
        // without any resetting.
        if (chosen.isEmpty()) {
            showError(tr2(words, u"Pick a reason"_s, u"একটা কারণ বাছুন"_s));
            co_return;
        }
        if (chosen == u"other"_s && typed.isEmpty()) {
            showError(tr2(words, u"Write the reason"_s, u"কারণ লিখুন"_s));
            co_return;
        }
        // The shared pointer keeps the service in being for the whole call, even if the container
        // replaces it meanwhile.
        const std::shared_ptr<AccountsApi> api = container.read(accountsApiProvider);
        if (!api)
            co_return;
        // Nothing is awaited between the test of `busy` and this line, so no second press can slip
        // in between.
        busy = true;
        go->setBusy(true);
        showError({});
        // Made before the wait, because the dialog can be closed while the service answers. After
        // the wait, `alive` must be asked before any member is touched.
        const Alive alive(this);
        try {
            auto cancelling = api->cancelEntry(entry.id, chosen, typed);
            co_await cancelling;
            if (!alive)
                co_return;
            refreshAccounts(container);
            // The toast goes on the widget that opened the dialog, as the dialog itself is
            // closing. The pointer turns null if that widget has gone, and then there is no toast.
            const QPointer<QWidget> toastOn = opener;
            Overlay::close(this);
            if (toastOn)
                Toast::show(toastOn, tr2(words, u"Entry cancelled"_s, u"এন্ট্রি বাতিল হলো"_s));
        } catch (const std::exception &failure) {
            // A failure also arrives after the wait, so the form may be gone here too.
            if (!alive)
                co_return;
            showError(errorText(words, failure));
            // Freed only on failure, so that the user can try again with the chosen reason still
            // in place. After a success the dialog closes and `busy` stays true.
            busy = false;
            go->setBusy(false);
        }
    }

    ProviderContainer &container;
    // The opener can be destroyed while the dialog is up, so it is held by a pointer that turns
    // null by itself.
    QPointer<QWidget> opener;
    // The language the dialog opened in.
    Ctx words;
    Voucher entry;
    QString chosen;
    QList<PickChip *> chips;
    SetupInput *note;
    KitLabel *error;
    CancelGo *go;
    bool busy = false;
};

} // namespace

QCoro::Task<> openCancelEntry(ProviderContainer &container, QWidget *context, Voucher entry)
{
    const Ctx &ctx = Ctx::of(context);
    const QString what = AccWordsX::vType(ctx, entry.type) + u' ' + AccWordsX::vNo(ctx, entry);
    // Made before the dialog, because goButton() becomes one of its actions. The form gets the
    // context's language as it is now and keeps its own copy for later messages.
    auto *form = new CancelEntryForm(container, context, ctx, entry);
    auto *title = new TextBlock(tr2(ctx, u"Cancel "_s + what + u"?"_s, what + u" বাতিল করবেন?"_s), HelpDialog::titleLook,
        &TolloraColors::ink);
    auto dialog = std::make_unique<HelpAlertDialog>(container, HelpAlertParts { .slug = u"day-book"_s, .title = title,
        .content = form, .actions = { new KeepIt(tr2(ctx, u"Keep it"_s, u"রেখে দিন"_s)), form->goButton() } });
    // The form is fixed at 460 wide, so the dialog gets that width plus its side space twice.
    auto shown = showHelpDialog(context, std::move(dialog), contentWidth + 2 * HelpDialog::side);
    co_await shown;
}
