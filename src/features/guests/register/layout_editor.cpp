/*
 * Edits one register layout, or a new one, as a list of columns and saves it through the guests
 * service. `cols` holds the order and the on or off state, while the headings being typed live in
 * the input fields kept in `labels`; save() joins the two by column key. Adding, moving, removing
 * and switching change `cols` and then call redraw(), which rebuilds the rows and the chips of
 * fields still on offer. editRegisterLayout() puts the editor in a panel and gives its caller the
 * layouts the panel was closed with.
 */
#include "layout_editor.h"

#include "core/async/alive.h"
#include "core/format/l10n_x.h"
#include "core/overlay/overlay.h"
#include "core/state/provider_container.h"
#include "core/widgets/controls/top_icon_button.h"
#include "core/widgets/desk/desk_bits.h"
#include "core/widgets/desk/desk_foot.h"
#include "core/widgets/desk/desk_frame.h"
#include "core/widgets/desk/go_button.h"
#include "core/widgets/desk/show_desk_panel.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/search_field.h"
#include "core/widgets/form/setup_input.h"
#include "core/widgets/form/small_controls.h"
#include "core/widgets/pane_layout.h"
#include "core/widgets/toast.h"
#include "core/widgets/wrap_row.h"
#include "features/guests/guests_state.h"
#include "layout_columns.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

constexpr int nameWidth = 300;
constexpr int columnRowRadius = 12;
constexpr int editorGap = 14;

// A column's row, on the fill tint while printed and the grey tint while left out.
class ColumnRow final : public QWidget {
public:
    ColumnRow(bool on)
        : on(on)
    { }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Colours are read at paint time, so a repaint after a theme change picks up the new ones.
        const TolloraColors &c = Ctx::of(this).colors;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), columnRowRadius, columnRowRadius);
        painter.fillPath(shape, on ? c.fill : c.greySoft);
    }

private:
    bool on;
};

const QString editorGuide = u"police-register"_s;

} // namespace

// `words` is a copy of the context, kept for texts made after construction such as the rows.
// `lang` is separate and picks the language of the field names used as column headings.
LayoutEditor::LayoutEditor(ProviderContainer &container, const Ctx &ctx, RegisterLayouts given,
    std::optional<RegisterLayout> opened, bool sheet, QString language, QWidget *parent)
    : QWidget(parent)
    , container(container)
    , words(ctx)
    , layouts(std::move(given))
    , layout(std::move(opened))
    , lang(std::move(language))
{
    setObjectName(u"rg-editor"_s);
    cols = layout ? layout->columns : QList<RegisterColumn> {};
    useFirst = layout && layout->isDefault;
    // An opened layout that has no columns gets the starting set just like a new one.
    if (cols.isEmpty())
        cols = startingColumns(layouts.fields, lang);
    // The inputs must exist before the first redraw(), because columnRow() takes the one for its
    // key out of `labels` and uses it without a check.
    for (const RegisterColumn &column : std::as_const(cols))
        labelField(column.key, column.label);

    auto *body = new QWidget;
    // The frame's scroll view keeps the panel's sides.
    auto *column = columnOf(body, editorGap, { 0, 16, 0, 8 });
    name = new SetupInput({ .hintText = tr2(ctx, u"Kotwali Police Station"_s, u"কোতোয়ালি থানা"_s),
        .onChanged = [this](const QString &) { showNameError(false); },
        .semanticsLabel = tr2(ctx, u"Layout name"_s, u"ছাঁচের নাম"_s),
        .key = u"rg-name"_s });
    name->setText(layout ? layout->name : QString());
    if (!sheet)
        name->setFixedWidth(nameWidth);
    defaultChip = new PickChip(
        tr2(ctx, u"Use this first"_s, u"এটা আগে দেখান"_s), useFirst ? PickLook::on : PickLook::normal, [this] {
            // The choice stays in this flag and on the chip; it reaches the service when save()
            // sends it.
            useFirst = !useFirst;
            defaultChip->setLook(useFirst ? PickLook::on : PickLook::normal);
        });
    defaultChip->setObjectName(u"rg-default"_s);
    column->addWidget(
        new KitLabel(tr2(ctx, u"Layout name"_s, u"ছাঁচের নাম"_s), 13, QFont::DemiBold, &TolloraColors::muted));
    auto *nameRow = new QWidget;
    // On a phone the chip goes under the full-width name.
    QBoxLayout *nameLine = sheet ? static_cast<QBoxLayout *>(columnOf(nameRow, 10)) : rowOf(nameRow, 12);
    nameLine->addWidget(name);
    nameLine->addWidget(defaultChip, 0, sheet ? Qt::AlignLeft : Qt::AlignVCenter);
    if (!sheet)
        nameLine->addStretch(1);
    column->addWidget(nameRow);
    nameError = new KitLabel(tr2(ctx, u"Write the layout’s name."_s, u"ছাঁচের নাম লিখুন।"_s), 12.5, QFont::Medium,
        &TolloraColors::danger);
    nameError->setObjectName(u"rg-name-error"_s);
    nameError->hide();
    column->addWidget(nameError);

    auto *list = new QWidget;
    columnList = columnOf(list, 8);
    column->addWidget(list);

    column->addWidget(
        new KitLabel(tr2(ctx, u"Add a column"_s, u"কলাম যোগ করুন"_s), 15, QFont::Bold, &TolloraColors::ink));
    auto *searchField = new SearchField(
        [this](const QString &text) {
            // The search filters the chips, but redraw() rebuilds the column rows as well; the
            // text typed in their headings survives that.
            search = text;
            redraw();
        },
        u"rg-search"_s);
    searchField->setHint(tr2(ctx, u"Search the fields"_s, u"ফিল্ড খুঁজুন"_s));
    column->addWidget(searchField);
    auto *chips = new QWidget;
    offered = new WrapRow(WrapRow::Align::Start, 8, chips);
    column->addWidget(chips);

    error = new KitLabel(QString(), 13.5, QFont::Medium, &TolloraColors::danger);
    error->setObjectName(u"rg-editor-error"_s);
    error->setWordWrap(true);
    error->hide();
    column->addWidget(error);
    column->addStretch(1);

    // The button gets an empty action here; save() is handed to the frame below as onSubmit.
    auto *go = new GoButton(
        tr2(ctx, u"Save layout"_s, u"ছাঁচ সেভ করুন"_s), {}, { .icon = u"check"_s, .tone = GoTone::primary });
    go->setObjectName(u"rg-save"_s);
    frame = new DeskFrame({ .sheet = sheet,
        .title = layout ? tr2(ctx, u"Columns"_s, u"কলাম"_s) : tr2(ctx, u"New layout"_s, u"নতুন ছাঁচ"_s),
        .subtitle = tr2(ctx, u"Switch on or off, write the name the thana uses, use the arrows to reorder."_s,
            u"চালু বা বন্ধ করুন, থানা যে নাম লেখে তা লিখুন, তীর দিয়ে আগে-পরে করুন।"_s),
        .help = editorGuide,
        .helpText = tr2(ctx, u"How to give the police register"_s, u"থানার রেজিস্টার কীভাবে দেবেন"_s),
        .container = &container,
        .body = body,
        .foot = new DeskFoot({ .sheet = sheet, .main = go }),
        .onSubmit = [this]() { return save(); },
        .scroll = true });
    columnOf(this)->addWidget(frame);
    redraw();
}

// Returns the one input kept for a key, making it on first use, and sets its text either way. It
// starts hidden under the editor until a row takes it in.
SetupInput *LayoutEditor::labelField(const QString &key, const QString &label)
{
    SetupInput *field = labels.value(key);
    if (!field) {
        field = new SetupInput(
            { .semanticsLabel = tr2(words, u"Heading"_s, u"শিরোনাম"_s), .key = u"rg-label-"_s + key }, this);
        field->hide();
        labels.insert(key, field);
    }
    field->setText(label);
    return field;
}

void LayoutEditor::addField(const RegisterField &field)
{
    const QString label = fieldName(field, lang);
    cols.append({ .key = field.key, .label = label, .on = true });
    // A field taken out earlier still has its input in `labels`. Adding it again overwrites the
    // old typed heading with the field's own name.
    labelField(field.key, label);
    redraw();
}

void LayoutEditor::move(qsizetype index, int by)
{
    const qsizetype to = index + by;
    // A move past either end is ignored. With three columns, index 2 moved by 1 gives 3, which is
    // refused; moved by -1 it changes places with index 1.
    if (to < 0 || to >= cols.size())
        return;
    cols.move(index, to);
    redraw();
}

void LayoutEditor::remove(qsizetype index)
{
    cols.removeAt(index);
    redraw();
}

// The callbacks keep the index the row had when it was built. That holds because each change to
// `cols` is followed by redraw(), which makes new rows with new indexes; a change without it would
// leave the buttons acting on the wrong column.
QWidget *LayoutEditor::columnRow(qsizetype index)
{
    const Ctx &ctx = words;
    const RegisterColumn column = cols[index];
    auto *row = new ColumnRow(column.on);
    row->setObjectName(u"rg-col-"_s + column.key);
    auto *line = rowOf(row, 8, { 10, 6, 6, 6 });
    line->addWidget(new ToggleSwitch(
        column.on,
        [this, index](bool on) {
            // Passes no label, so just the switch changes. The typed heading is in the input, not
            // in `cols`.
            cols[index] = cols[index].copy(std::nullopt, on);
            redraw();
        },
        column.label));
    SetupInput *label = labels.value(column.key);
    // The input moves from the editor into the row and has to be shown again, since redraw() and
    // labelField() leave it hidden.
    label->setParent(row);
    label->show();
    line->addWidget(label, 1);
    // Each button names the line it acts on: "Up, Serial no.".
    const auto named = [&](const QString &en, const QString &bn) { return tr2(ctx, en, bn) + u", "_s + column.label; };
    auto *up = new TopIconButton(u"arrow_upward"_s, named(u"Up"_s, u"উপরে"_s), [this, index] { move(index, -1); });
    up->setEnabled(index > 0);
    auto *down
        = new TopIconButton(u"arrow_downward"_s, named(u"Down"_s, u"নিচে"_s), [this, index] { move(index, 1); });
    down->setEnabled(index + 1 < cols.size());
    auto *out = new TopIconButton(u"close"_s, named(u"Remove"_s, u"সরান"_s), [this, index] { remove(index); });
    for (QWidget *button : { up, down, out })
        line->addWidget(button);
    return row;
}

void LayoutEditor::redraw()
{
    // The label fields outlive their rows, and what was typed in them.
    for (const QPointer<SetupInput> &field : std::as_const(labels))
        if (field) {
            field->hide();
            field->setParent(this);
        }
    // The old rows go after the inputs have moved back to the editor. An input still inside a row
    // would be destroyed with it, and the typed heading lost.
    clearLayout(columnList);
    for (qsizetype index = 0; index < cols.size(); ++index)
        columnList->addWidget(columnRow(index));
    clearLayout(offered);
    // Works from the current `cols`, so a column just removed comes back here as a chip and one
    // just added drops out.
    for (const RegisterField &field : addableFields(layouts.fields, cols, search)) {
        auto *chip = new PickChip(
            fieldName(field, lang), PickLook::dashed, [this, field] { addField(field); },
            groupWords(words, field.group), u"add"_s);
        chip->setObjectName(u"rg-add-"_s + field.key);
        offered->addWidget(chip);
    }
}

void LayoutEditor::showNameError(bool shown)
{
    // The name is set once before its error line is made.
    if (!nameError)
        return;
    name->setError(shown);
    nameError->setVisible(shown);
}

// Checks the name, gathers the columns with their typed headings, sends them and closes the panel
// with the service's answer. A blank name stops it before anything is sent and puts the focus in
// the name field.
QCoro::Task<> LayoutEditor::save()
{
    const Ctx &ctx = words;
    const QString written = name->text().trimmed();
    if (written.isEmpty()) {
        showNameError(true);
        name->lineEdit()->setFocus(Qt::OtherFocusReason);
        co_return;
    }
    error->hide();
    QList<RegisterColumn> sent;
    for (const RegisterColumn &column : std::as_const(cols)) {
        // A heading the user emptied is sent as empty; the column's stored label is the fallback
        // for a missing input only.
        const SetupInput *label = labels.value(column.key);
        sent.append(column.copy(label ? label->text().trimmed() : column.label));
    }
    const std::shared_ptr<GuestsApi> api = container.read(guestsApiProvider);
    if (!api)
        throw std::runtime_error("no hotel is open");
    // Made before the wait because the editor may be closed while the service answers. `ctx`
    // refers to a member, so it too may be used afterwards only once this has been checked.
    const Alive alive(this);
    // Named before the wait: GCC 12 mishandles a conditional's temporaries inside a co_await.
    std::optional<QString> id;
    // Stays without a value for a new layout; an opened one is saved under its own id.
    if (layout)
        id = layout->id;
    auto saving = api->saveLayout(id, written, sent, useFirst, lang);
    const RegisterLayouts saved = co_await saving;
    if (!alive)
        co_return;
    Toast::show(this, tr2(ctx, u"Layout saved for this hotel."_s, u"এই হোটেলের জন্য ছাঁচ সেভ হলো।"_s));
    Overlay::close(this, QVariant::fromValue(saved));
}

QCoro::Task<std::optional<RegisterLayouts>> editRegisterLayout(ProviderContainer &container, QWidget *context,
    RegisterLayouts layouts, std::optional<RegisterLayout> layout, QString lang)
{
    // The builder holds copies of the layouts and the language, but refers to the container, which
    // must therefore outlive the panel.
    const PanelBuilder build
        = [&container, layouts, layout, lang](QWidget *at, bool sheet) -> std::unique_ptr<QWidget> {
        return std::make_unique<LayoutEditor>(container, Ctx::of(at), layouts, layout, sheet, lang);
    };
    co_return co_await showDeskPanelAs<RegisterLayouts>(
        context, build, LayoutEditor::windowWidth, { .height = LayoutEditor::windowHeight, .tall = true });
}
