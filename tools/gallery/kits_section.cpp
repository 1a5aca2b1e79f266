// The form kit and the desk-panel kit: inputs, steppers, choices, chips, buttons in every state,
// notes, key caps, desk rows and the feet of panels.

#include "gallery_page.h"
#include "gallery_sections.h"

#include "core/format/l10n_x.h"
#include "core/widgets/desk/desk_foot.h"
#include "core/widgets/desk/desk_rows.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/crest_mark_icon.h"
#include "core/widgets/form/dropdown.h"
#include "core/widgets/form/field_box.h"
#include "core/widgets/form/kbd.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/panel_frame.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/small_controls.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Widths in pixels shared by the rows below. inputCell is what kitsPage hands to addRow for a row
// of inputs, and inputWidth is derived from it, 260 - 20 = 240, so a change of the cell carries
// the fixed widths of the inputs along and keeps the gap between neighbours.
constexpr int inputCell = 260;
constexpr int inputWidth = inputCell - 20;
constexpr int buttonCell = 180;

// Makes one text input at the shared width, with no parent yet. The flags are positional, so a
// disabled input has to spell out the error flag before it, as in input(hint, text, false, false).
QWidget *input(const QString &hint, const QString &text = {}, bool error = false, bool enabled = true)
{
    auto *box = new SetupInput({ .hintText = hint, .error = error, .enabled = enabled });
    box->setText(text);
    box->setFixedWidth(inputWidth);
    return box;
}

QList<QWidget *> inputs(const Ctx &ctx)
{
    const QString hint = tr2(ctx, u"Deluxe"_s, u"ডিলাক্স"_s);
    // The hint and the text are different numbers, so the picture tells which of the two is drawn:
    // 12500 must hide 2500.
    auto *money = new MoneyInput({ .hintText = u"2500"_s });
    money->setText(u"12500"_s);
    money->setFixedWidth(inputWidth);
    // The error look comes from the flag alone. Nothing here checks 999 against a limit.
    auto *wrongMoney = new MoneyInput({ .error = true });
    wrongMoney->setText(u"999"_s);
    wrongMoney->setFixedWidth(inputWidth);
    auto *note = new SetupInput({ .hintText = tr2(ctx, u"Anything to remember"_s, u"মনে রাখার কিছু"_s), .lineCount = 3 });
    note->setFixedWidth(inputWidth);
    const QStringList states { u"West Bengal"_s, u"Andaman and Nicobar Islands"_s, u"Dadra and Nagar Haveli and Daman and Diu"_s };
    // chosen is an index into states, and -1 stands for no choice, which leaves the hint to show.
    // Index 2 is the longest name, the hardest one to fit into 240 pixels. Both captures are by
    // reference, which holds because the lambda is called only inside this function.
    const auto dropdown = [&](int chosen, bool error) {
        auto *box = new Dropdown({ .items = states,
            .chosen = chosen,
            .hintText = tr2(ctx, u"Pick the state"_s, u"রাজ্য বাছুন"_s),
            .error = error });
        box->setFixedWidth(inputWidth);
        return box;
    };
    return { input(hint), input(hint, tr2(ctx, u"Family suite"_s, u"ফ্যামিলি স্যুট"_s)),
        input(hint, u"Suite"_s, true), input(hint, tr2(ctx, u"Locked"_s, u"বন্ধ"_s), false, false), money, wrongMoney,
        note, dropdown(-1, false), dropdown(0, false), dropdown(2, false), dropdown(-1, true) };
}

QList<QWidget *> fieldBoxes(const Ctx &ctx)
{
    const QString label = tr2(ctx, u"Rent a night"_s, u"এক রাতের ভাড়া"_s);
    // The error flag of the inner input is derived from the error text, so the box and its input
    // can't disagree: with an empty text both are plain, and with "More than the due" both show
    // the error. The last sample passes help and error together, to show how the box treats the
    // pair.
    auto boxed = [&](const QString &help, const QString &error) {
        auto *field = new FieldBox(label, new MoneyInput({ .error = !error.isEmpty() }), help, error);
        field->setFixedWidth(inputWidth);
        return field;
    };
    return { boxed({}, {}), boxed(tr2(ctx, u"Before GST"_s, u"জিএসটি-র আগে"_s), {}),
        boxed(tr2(ctx, u"Before GST"_s, u"জিএসটি-র আগে"_s), tr2(ctx, u"More than the due"_s, u"বাকির চেয়ে বেশি"_s)) };
}

QList<QWidget *> steppers(const Ctx &ctx)
{
    const QString beds = tr2(ctx, u"Beds"_s, u"বেড"_s);
    // The three numbers read as value, lowest and highest. The samples are a value with room both
    // ways (2 in 1 to 4), one at its upper end (4 in 1 to 4), and a range of a single value (12 to
    // 12), where neither direction is open.
    return { new NumberStepper(
                 2, 1, 4, [](int) {}, beds),
        new NumberStepper(
            4, 1, 4, [](int) {}, beds),
        new NumberStepper(
            12, 12, 12, [](int) {}, beds) };
}

QList<QWidget *> choiceRows(const Ctx &ctx)
{
    const QList<Choice> choices { { 1, tr2(ctx, u"In service"_s, u"চালু"_s), u"check_circle"_s },
        { 2, tr2(ctx, u"Under repair"_s, u"মেরামতে"_s), u"build"_s } };
    // The second argument is matched against the values of the choices, 1 and 2, not against their
    // positions. The 9 matches neither, so the last row has nothing chosen, and it also gets an
    // empty handler in place of a lambda that does nothing.
    return { new ChoiceRow(choices, 1, [](const QVariant &) {}, 2),
        new ChoiceRow(choices, 2, [](const QVariant &) {}, 2), new ChoiceRow(choices, 9, {}, 2) };
}

QList<QWidget *> chips(const Ctx &ctx)
{
    // The lambdas do nothing but are still handlers, so the chips count as clickable. In the
    // dashed chip the empty argument holds the place of the extra text that the "on" chip fills
    // with "12 rooms", so that the icon lands in its own parameter.
    return { new PickChip(tr2(ctx, u"Non-AC"_s, u"নন-এসি"_s), PickLook::normal, [] {}),
        new PickChip(
            u"AC"_s, PickLook::on, [] {}, tr2(ctx, u"12 rooms"_s, u"১২টি রুম"_s)),
        new PickChip(
            tr2(ctx, u"Add type"_s, u"ধরন যোগ করুন"_s), PickLook::dashed, [] {}, {}, u"add"_s) };
}

QList<QWidget *> smallButtons(const Ctx &ctx)
{
    // The optional arguments are positional, and the empty ones only keep places: "add" is the
    // third argument, "expand_more" the fourth, and the closing true of the delete button the
    // fifth. Dropping one {} would shift the rest into the wrong parameter.
    return { new SmallButton(tr2(ctx, u"Add"_s, u"যোগ করুন"_s), [] {}, u"add"_s),
        new SmallButton(
            tr2(ctx, u"Floor 2"_s, u"দোতলা"_s), [] {}, {}, u"expand_more"_s),
        new SmallButton(
            tr2(ctx, u"Delete"_s, u"মুছুন"_s), [] {}, {}, {}, true) };
}

QList<QWidget *> createButtons(const Ctx &ctx)
{
    const QString save = tr2(ctx, u"Save"_s, u"সেভ করুন"_s);
    const QString add = tr2(ctx, u"Add room type"_s, u"রুমের ধরন যোগ"_s);
    // Each look, normal and then plain, goes through the same three states: ready, busy, and
    // without a handler. An empty {} handler differs from [] {}, which is a real handler with an
    // empty body, so the busy samples keep a handler and show the busy state by itself.
    return { new BusyCreateButton(add, [] {}), new BusyCreateButton(add, [] {}, { .busy = true }),
        new BusyCreateButton(add, {}), new BusyCreateButton(save, [] {}, { .plain = true }),
        new BusyCreateButton(save, [] {}, { .busy = true, .plain = true }),
        new BusyCreateButton(save, {}, { .plain = true }),
        new DangerButton(tr2(ctx, u"Cancel booking"_s, u"বুকিং বাতিল"_s), [] {}),
        new DangerButton(tr2(ctx, u"Cancel booking"_s, u"বুকিং বাতিল"_s), [] {}, true) };
}

QList<QWidget *> goButtons(const Ctx &ctx)
{
    const QString checkIn = tr2(ctx, u"Check in"_s, u"চেক-ইন"_s);
    // The ready state is drawn in three tones, the busy state in create and primary. The last
    // button has neither handler nor options, so it shows the default tone.
    return { new GoButton(checkIn, [] {}, { .icon = u"login"_s, .tone = GoTone::create }),
        new GoButton(checkIn, [] {}, { .tone = GoTone::primary }),
        new GoButton(checkIn, [] {}, { .tone = GoTone::accent }),
        new GoButton(checkIn, [] {}, { .busy = true, .tone = GoTone::create }),
        new GoButton(checkIn, [] {}, { .busy = true, .tone = GoTone::primary }), new GoButton(checkIn, {}) };
}

QList<QWidget *> notes(const Ctx &ctx)
{
    const QString later = tr2(ctx, u"Rooms can be added later, from Hotel setup."_s,
        u"রুম পরে হোটেল সেটআপ থেকে যোগ করা যায়।"_s);
    // Each box gets buttons of its own, because a widget can have only one parent and a shared
    // button would move to the last box that took it.
    return { new InfoNote(later), new InfoNote(later, new SmallButton(tr2(ctx, u"Open"_s, u"খুলুন"_s), [] {})),
        new DangerBox(tr2(ctx, u"This room has a guest staying."_s, u"এই রুমে অতিথি আছেন।"_s)),
        new DangerBox(tr2(ctx, u"The bill is not paid in full."_s, u"বিলের পুরো টাকা জমা হয়নি।"_s),
            { new SmallButton(tr2(ctx, u"Take money"_s, u"টাকা নিন"_s), [] {}),
                new SmallButton(
                    tr2(ctx, u"Print"_s, u"প্রিন্ট"_s), [] {}, u"print"_s) }) };
}

QList<QWidget *> deskRows(const Ctx &ctx)
{
    // MoneyLine takes text already formatted by L10nX::money, while DueBar takes the bare number.
    // The bars cover a due above zero (3600), one below zero (-500), and one with its own label.
    // The <b> marks in the warning are markup in the text, so the strip has to be given rich text
    // in both languages.
    return { new StepHead(u"payments"_s, tr2(ctx, u"Money"_s, u"টাকা"_s)),
        new MoneyLine(tr2(ctx, u"Room rent"_s, u"রুম ভাড়া"_s), tr2(ctx, u"2 nights"_s, u"২ রাত"_s),
            L10nX::money(ctx, 5000)),
        new MoneyLine(tr2(ctx, u"Total"_s, u"মোট"_s), {}, L10nX::money(ctx, 5600), true), new DueBar(3600),
        new DueBar(-500), new DueBar(1200, tr2(ctx, u"Still to take"_s, u"এখনও নিতে হবে"_s)),
        new WarnStrip(tr2(ctx, u"Room <b>204</b> is not cleaned yet"_s, u"রুম <b>২০৪</b> এখনও পরিষ্কার হয়নি"_s),
            u"warning_amber"_s, new SmallButton(tr2(ctx, u"Mark clean"_s, u"পরিষ্কার করুন"_s), [] {})) };
}

// Builds new widgets on every call, since each foot needs its own pair. The due figure names its
// colour through a pointer to a member of TolloraColors, so it says which colour of a theme to use
// and not a fixed value.
QList<QWidget *> figures(const Ctx &ctx)
{
    return { new FootFigure(tr2(ctx, u"Total"_s, u"মোট"_s), L10nX::money(ctx, 5600)),
        new FootFigure(tr2(ctx, u"Due"_s, u"বাকি"_s), L10nX::money(ctx, 3600), &TolloraColors::accentInk) };
}

QList<QWidget *> feet(const Ctx &ctx)
{
    const QString checkIn = tr2(ctx, u"Check in"_s, u"চেক-ইন"_s);
    // A fresh button for each foot, for the same reason: one GoButton can't sit in two parents.
    const auto go = [&] { return new GoButton(checkIn, [] {}, { .tone = GoTone::create }); };
    // Designated initializers must follow the order in which the fields are declared, so sheet
    // comes before figures, then main, then mainOnly. An empty foot is drawn both with and without
    // the sheet flag, as the case where no figures and no button are given.
    return { new DeskFoot({ .figures = figures(ctx), .main = go() }), new DeskFoot({ .main = go() }),
        new DeskFoot({ .main = go(), .mainOnly = true }), new DeskFoot({}),
        new DeskFoot({ .sheet = true, .figures = figures(ctx), .main = go() }),
        new DeskFoot({ .sheet = true, .main = go() }), new DeskFoot({ .sheet = true }) };
}

// Builds the whole form anew for each call, so kitsPage can show the sheet and the other frame one
// beside the other without sharing a body or buttons.
QWidget *formFrame(const Ctx &ctx, bool sheet)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    // Without this the layout would add the default margins of the style on top of the spacing of
    // the frame.
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new FieldBox(tr2(ctx, u"Name"_s, u"নাম"_s), new SetupInput({ .hintText = u"Deluxe"_s })));
    return new PanelFrame({ .sheet = sheet,
        .title = tr2(ctx, u"New room type"_s, u"নতুন রুমের ধরন"_s),
        .subtitle = tr2(ctx, u"Name it and set its rent"_s, u"নাম দিন ও ভাড়া ঠিক করুন"_s),
        .body = body,
        .actions = { new SmallButton(tr2(ctx, u"Cancel"_s, u"বাতিল"_s), [] {}),
            new BusyCreateButton(tr2(ctx, u"Save"_s, u"সেভ করুন"_s), [] {}) },
        .leading = new SmallButton(
            tr2(ctx, u"Delete"_s, u"মুছুন"_s), [] {}, {}, {}, true) });
}

// Rows appear in the order of these calls. The number after a list is the width for its samples:
// choice rows get 260 + 60 = 320 and create buttons 180 + 40 = 220, as they need more than the
// shared widths.
QWidget *kitsPage(const Ctx &ctx)
{
    auto *page = new GalleryPage;
    page->addRow(tr2(ctx, u"Inputs"_s, u"ইনপুট"_s), inputs(ctx), inputCell);
    page->addRow(tr2(ctx, u"Field boxes"_s, u"ফিল্ড বক্স"_s), fieldBoxes(ctx), inputCell);
    page->addRow(tr2(ctx, u"Steppers"_s, u"স্টেপার"_s), steppers(ctx));
    page->addRow(tr2(ctx, u"Rows of choices"_s, u"পছন্দের সারি"_s), choiceRows(ctx), inputCell + 60);
    page->addRow(tr2(ctx, u"Pick chips"_s, u"পিক চিপ"_s), chips(ctx));
    page->addRow(tr2(ctx, u"Small buttons"_s, u"ছোট বোতাম"_s), smallButtons(ctx));
    page->addRow(tr2(ctx, u"Create and danger buttons"_s, u"তৈরি ও বিপদ বোতাম"_s), createButtons(ctx), buttonCell + 40);
    page->addRow(tr2(ctx, u"Main buttons of panels"_s, u"প্যানেলের মূল বোতাম"_s), goButtons(ctx), buttonCell);
    // The icon takes the colour value itself, so it is fixed when the page is built. That works
    // because main builds a new page for every theme.
    page->addRow(tr2(ctx, u"Key caps and the add mark"_s, u"কী-ক্যাপ ও যোগ চিহ্ন"_s),
        { new Kbd(u"Esc"_s), new Kbd(u"Ctrl K"_s), new CrestMarkIcon(ctx.colors.ink) },
        100);
    page->addBandRow(tr2(ctx, u"Key caps on the band"_s, u"ব্যান্ডে কী-ক্যাপ"_s), { new Kbd(u"Ctrl K"_s, true) }, 100);
    page->addWide(tr2(ctx, u"Notes"_s, u"নোট"_s), notes(ctx));
    page->addWide(tr2(ctx, u"Rows of desk panels"_s, u"ডেস্ক প্যানেলের সারি"_s), deskRows(ctx));
    page->addWide(tr2(ctx, u"Feet of desk panels"_s, u"ডেস্ক প্যানেলের নিচের অংশ"_s), feet(ctx));
    page->addWide(tr2(ctx, u"Frames of forms"_s, u"ফর্মের ফ্রেম"_s), { formFrame(ctx, false), formFrame(ctx, true) });
    return page;
}

} // namespace

// Hands over the function, not a page: kitsPage runs once for each setup, when main calls build
// with that setup's Ctx.
GallerySection kitsSection() { return { u"kits"_s, kitsPage }; }
