/*
 * Lists palette rows under a query field and lets keyboard, mouse or screen reader pick one.
 * Changed text and arriving late items both go through rebuild, which filters anew, refills the
 * model, reselects a row and then decides which of list, spinner and no-match words show. The
 * field keeps the keyboard focus: an event filter turns its arrow and Enter keys into select and
 * choose, and pointer moves over the list into select. choose leaves the action in the shared slot
 * before it closes the overlay.
 */
#include "command_palette_panel.h"

#include "core/format/l10n_x.h"
#include "core/overlay/overlay.h"
#include "core/theme/app_fonts.h"
#include "core/theme/ctx.h"
#include "core/theme/ctx_root.h"
#include "core/theme/icon.h"
#include "core/widgets/brand/mini_loader.h"
#include "core/widgets/form/kbd.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/panel_chrome.h"
#include "core/widgets/form/setup_input.h"
#include "features/shell/command_palette/palette_model.h"
#include "features/shell/command_palette/palette_row_delegate.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int searchPadX = 18;
constexpr int searchPadY = 14;
constexpr int searchIconSize = 22;
constexpr int searchGap = 12;
constexpr qreal queryFontSize = 17;
constexpr int listPad = 8;
constexpr int spinnerSize = 22;
constexpr int spinnerPad = 12;
constexpr int nothingPad = 28;

// The search row: a muted search glyph before the query field.
class SearchRow final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QRectF glyph(searchPadX, (height() - searchIconSize) / 2.0, searchIconSize, searchIconSize);
        Icon::paint(painter, glyph, u"search"_s, Ctx::of(this).colors.muted, searchIconSize);
    }
};

} // namespace

CommandPalettePanel::CommandPalettePanel(QList<PaletteItem> items, TypedItems typed, bool waiting,
                                         std::shared_ptr<std::function<void()>> chosen, QWidget *parent)
    : QWidget(parent)
    , given(std::move(items))
    , typed(std::move(typed))
    , waiting(waiting)
    , chosen(std::move(chosen))
{
    setObjectName(u"command_palette"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Both areas must exist before rebuild, which reads the query field and fills the model. The
    // search row also has to go in first, since sizeHint measures it as layout item 0.
    column->addWidget(searchRow());
    column->addWidget(listArea(), 1);
    rebuild(std::nullopt);
}

QWidget *CommandPalettePanel::searchRow()
{
    auto *row = new SearchRow;
    auto *line = new QHBoxLayout(row);
    // The glyph is painted, not laid out, so the left margin keeps its place free: 18 + 22 + 12 =
    // 52 before the field starts.
    line->setContentsMargins(searchPadX + searchIconSize + searchGap, searchPadY, searchPadX, searchPadY);
    line->setSpacing(searchGap);
    query = new QLineEdit;
    query->setObjectName(u"palette_query"_s);
    query->setFont(AppFonts::text(queryFontSize));
    makeBare(query);
    query->installEventFilter(this);
    connect(query, &QLineEdit::textChanged, this, [this] {
        // The old row number means nothing in the new result, so a changed query starts again at
        // the top row.
        selected = 0;
        rebuild(std::nullopt);
    });
    line->addWidget(query, 1);
    line->addWidget(new Kbd(u"Esc"_s), 0, Qt::AlignVCenter);
    setFocusProxy(query);
    return row;
}

QWidget *CommandPalettePanel::listArea()
{
    auto *area = new RuledArea;
    auto *column = new QVBoxLayout(area);
    column->setContentsMargins(listPad, listPad, listPad, listPad);
    column->setSpacing(0);

    model = new PaletteModel(this);
    list = new QListView;
    list->setObjectName(u"palette_list"_s);
    list->setModel(model);
    list->setItemDelegate(new PaletteRowDelegate(list));
    list->setFrameShape(QFrame::NoFrame);
    list->setFocusPolicy(Qt::NoFocus);
    // Without tracking, moves would reach the viewport filter only while a button is held, and
    // hovering would not select.
    list->setMouseTracking(true);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->viewport()->setAutoFillBackground(false);
    list->setStyleSheet(u"QListView { background: transparent; }"_s);
    list->viewport()->installEventFilter(this);
    connect(list, &QListView::clicked, this, [this](const QModelIndex &index) { choose(index.row()); });
    // A screen reader presses a row by selecting it: that press runs the row, as a click does.
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this](const QItemSelection &now) {
        // Three kinds of change must not run a row: the palette's own, marked by selecting; one
        // made by a mouse press, which clicked answers later; and one that only clears the
        // selection.
        if (!selecting && QGuiApplication::mouseButtons() == Qt::NoButton && !now.indexes().isEmpty())
            choose(now.indexes().first().row());
    });
    column->addWidget(list, 1);

    spinner = new MiniLoader(spinnerSize);
    spinner->setObjectName(u"palette_spinner"_s);
    spinner->setContentsMargins(0, spinnerPad, 0, spinnerPad);
    column->addWidget(spinner, 0, Qt::AlignHCenter);

    nothing = new KitLabel({}, 14, QFont::Normal, &TolloraColors::muted);
    nothing->setObjectName(u"palette_nothing"_s);
    nothing->setAlignment(Qt::AlignCenter);
    // The area already pads by 8, so 28 - 8 = 20 here brings the space above and below the words
    // to 28.
    nothing->setContentsMargins(0, nothingPad - listPad, 0, nothingPad - listPad);
    column->addWidget(nothing);
    return area;
}

const QList<PaletteRow> &CommandPalettePanel::rows() const { return model->rows(); }

void CommandPalettePanel::takeLate(QList<PaletteItem> items)
{
    // The origin is read before late is replaced and the rows are rebuilt, because afterwards
    // selected may point at another item. With no rows listed there is nothing to keep.
    const std::optional<PaletteOrigin> keep =
        selected < rows().size() ? std::optional(rows().at(selected).origin) : std::nullopt;
    late = std::move(items);
    waiting = false;
    rebuild(keep);
}

void CommandPalettePanel::stopWaiting()
{
    waiting = false;
    showWhatIsListed();
}

void CommandPalettePanel::rebuild(std::optional<PaletteOrigin> keep)
{
    QList<PaletteRow> next = paletteRows(given, late, typed, query->text());
    // The row chosen stays chosen when late items move it down the list.
    if (keep) {
        for (int at = 0; at < next.size(); ++at) {
            if (next.at(at).origin == *keep)
                selected = at;
        }
    }
    if (selected >= next.size())
        selected = 0;
    // The model reset clears the view's selection, so the row is selected only after the new rows
    // are in.
    model->setRows(std::move(next));
    select(selected);
    showWhatIsListed();
}

void CommandPalettePanel::select(int row)
{
    // Marks the selection change below as the palette's own, so the selectionChanged handler does
    // not run the row; the old value returns when the function ends.
    const QScopedValueRollback<bool> ours(selecting, true);
    selected = row;
    const QModelIndex index = model->index(row, 0);
    if (!index.isValid())
        return;
    list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    list->scrollTo(index);
}

void CommandPalettePanel::followPointer(const QMouseEvent &move)
{
    // Only a pointer that moves selects: rows changing under a resting pointer (late items, a
    // narrower list) send moves at the same place, and must not take the keyboard's choice.
    if (move.globalPosition() == lastPointer)
        return;
    lastPointer = move.globalPosition();
    const QModelIndex under = list->indexAt(move.position().toPoint());
    if (under.isValid() && under.row() != selected)
        select(under.row());
}

void CommandPalettePanel::choose(int row)
{
    // Enter on an empty list arrives here with row 0 and size 0, so nothing is chosen and the
    // palette stays open.
    if (row < 0 || row >= rows().size())
        return;
    *chosen = rows().at(row).item.action;
    Overlay::close(this);
}

bool CommandPalettePanel::spinnerShown() const { return waiting && !paletteQuery(query->text()).isEmpty(); }

void CommandPalettePanel::showWhatIsListed()
{
    // The spinner may show below rows, but the no-match words appear only when there are neither
    // rows nor a spinner.
    const bool listed = !rows().isEmpty() || spinnerShown();
    list->setVisible(!rows().isEmpty());
    spinner->setVisible(spinnerShown());
    nothing->setVisible(!listed);
    updateGeometry();
}

QSize CommandPalettePanel::sizeHint() const
{
    // In this function height is the panel's constant 480, not the widget's current height. The
    // sum may overshoot it by part of a row; the min at the end caps the result.
    int content = 0;
    // Rows past the tallest the panel grows to change nothing: thousands of found ledgers are
    // not measured at every key.
    for (int row = 0; row < model->rowCount() && content < height; ++row)
        content += list->sizeHintForRow(row);
    if (spinnerShown())
        content += spinnerSize + 2 * spinnerPad;
    // Asks whether the label would show inside the panel, since isVisible is false until the panel
    // itself is on screen.
    if (nothing->isVisibleTo(this))
        content += nothing->sizeHint().height();
    const int search = layout()->itemAt(0)->sizeHint().height();
    return { width, std::min(height, search + 1 + content + 2 * listPad) };
}

bool CommandPalettePanel::event(QEvent *event)
{
    if (contextArrived(this, event))
        restyle();
    return QWidget::event(event);
}

void CommandPalettePanel::restyle()
{
    const Ctx &ctx = Ctx::of(this);
    colourEditor(query, ctx.colors.ink, ctx.colors.muted);
    query->setPlaceholderText(tr2(ctx, u"Type a page or an action"_s, u"কোন পাতা বা কাজ, লিখুন"_s));
    query->setAccessibleName(query->placeholderText());
    nothing->setText(tr2(ctx, u"Nothing matches that."_s, u"এমন কিছু নেই।"_s));
    list->doItemsLayout();
    updateGeometry();
}

bool CommandPalettePanel::eventFilter(QObject *watched, QEvent *event)
{
    // The query's filter is installed before the list is made, hence the null test. The move is
    // not swallowed and goes on to the view.
    if (list && watched == list->viewport() && event->type() == QEvent::MouseMove)
        followPointer(*static_cast<QMouseEvent *>(event));
    if (watched != query || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
    // Arrow and Enter keys are consumed, so the line edit does not see them. With three rows, Down
    // on row 2 gives row 0 and Up on row 0 gives row 2.
    case Qt::Key_Down:
        select(stepSelection(selected, int(rows().size()), 1));
        return true;
    case Qt::Key_Up:
        select(stepSelection(selected, int(rows().size()), -1));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        choose(selected);
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}
