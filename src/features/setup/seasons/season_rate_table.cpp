/*
 * Lays out rate boxes in blocks, beside their labels when wide and under them when narrow, and
 * marks the ones that differ from their saved rate. A string key of everything the blocks show
 * decides whether new rows need a rebuild; a rebuild first parks the boxes and marks on the table,
 * then clears the layout and makes new cells around the same boxes. Typing goes from a box through
 * its cell, which updates its mark and then calls the change callback. Crossing the narrow width
 * or switching language also ends in a rebuild.
 */
#include "season_rate_table.h"

#include "core/format/l10n_x.h"
#include "core/layout/screen_size.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/controls/glyph_view.h"
#include "core/widgets/controls/tag.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/form/setup_input.h"
#include "features/setup/rooms/rooms_parts.h"

#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal tableRadius = 12;
constexpr qreal markRadius = 12;
constexpr int markInset = 3;
constexpr int blockPad = 14;
constexpr int noAcGap = 10;
// Equals the 40 of a TypeIcon plus the label row's gap of 10, so beside such a mark the fan glyph
// starts under the title.
constexpr int noAcIndent = 50;
constexpr int narrowGap = 10;
const TextLook titleLook { .size = 14, .weight = QFont::DemiBold };
const TextLook subLook { .size = 12 };
const TextLook headingLook { .size = 12 };
const TextLook wasLook { .size = 11.5, .weight = QFont::Medium };

TextLook headLook(const Ctx &ctx)
{
    return { .size = ScreenSizeX::isPhone(ctx) ? 12.5 : 11.5, .weight = QFont::DemiBold, .letterSpacing = 0.7 };
}

QString headingOf(const Ctx &ctx, const QString &kind)
{
    // The prefix also matches "h24NoAc"; every other kind gets the night heading.
    return kind.startsWith(u"h24"_s) ? tr2(ctx, u"Season 24 hours"_s, u"সিজনের ২৪ ঘণ্টা"_s)
                                      : tr2(ctx, u"Season night"_s, u"সিজনের রাত"_s);
}

// A thin rule between blocks.
class TableRule final : public QWidget {
public:
    TableRule() { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Ctx::of(this).colors.line); }
};

// The header row on the input fill.
class HeadRow final : public QWidget {
protected:
    // The rectangle runs 12 past the bottom, so its lower corners are clipped away and only the
    // upper two look round. Its radius is one less than the table's because the header sits inside
    // the 1 pixel border.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Ctx::of(this).colors.fill);
        // The table's top corners round the header too.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0, 0, 0, tableRadius), tableRadius - 1, tableRadius - 1);
    }
};

} // namespace

// One box of a row and its changed mark, or the tag where the row offers no such rate.
class SeasonRateTable::Cell final : public QWidget {
public:
    // A null input means the row lacks this rate: the cell shows a tag and returns early, leaving
    // tint and wasLine null, so nothing that follows the return may be relied on for such a cell.
    Cell(const Ctx &ctx, const SeasonRateRowData &row, const QString &kind, MoneyInput *input, DraftRate was, bool narrow,
        const OnChange &onChange)
        : input(input)
        , was(shownRupees(was))
        , saved(row.saved)
        , language(ctx.language)
    {
        auto *column = columnOf(this, 3);
        if (narrow)
            column->addWidget(new TextBlock(headingOf(ctx, kind), headingLook, &TolloraColors::muted));
        if (!input) {
            column->addWidget(new Tag(tr2(ctx, u"No 24-hour rate"_s, u"২৪ ঘণ্টার ভাড়া নেই"_s), Tone::Muted), 0, Qt::AlignLeft);
            column->addStretch(1);
            return;
        }
        auto *holder = new QWidget;
        // Room around the box for the changed mark's tint.
        columnOf(holder, 0, { markInset, markInset, markInset, markInset })->addWidget(input);
        tint = holder;
        // The holder is a plain widget, so its tint is painted from the filter, during the
        // holder's own paint event.
        holder->installEventFilter(this);
        column->addWidget(holder);
        input->setParent(holder);
        // release() hides a box before handing it back, so a box reused after a rebuild stays
        // invisible without this.
        input->show();
        QLineEdit *edit = input->lineEdit();
        edit->setObjectName(u"season-rate-"_s + row.id + u"-"_s + kind);
        edit->setPlaceholderText(tr2(ctx, u"Normal"_s, u"সাধারণ"_s));
        const QString heading = headingOf(ctx, kind);
        edit->setAccessibleName(kind.endsWith(u"NoAc"_s)
                ? row.title + u" · "_s + tr2(ctx, u"Without AC"_s, u"এসি ছাড়া"_s) + u" · "_s + heading
                : row.title + u" · "_s + heading);
        wasLine = new TextBlock(QString(), wasLook, &TolloraColors::accentInk);
        wasLine->setObjectName(edit->objectName() + u"-was"_s);
        column->addWidget(wasLine);
        column->addStretch(1);
        // The cell is the connection's context, so Qt drops the connection with the cell and the
        // box can move on to a new one. The id and kind are copied because the row reference ends
        // with the constructor.
        connect(edit, &QLineEdit::textChanged, this, [this, onChange, id = row.id, kind](const QString &text) {
            mark();
            if (onChange)
                onChange(id, kind, moneyOf(text));
        });
        // A box may already hold a value when it is placed, so the mark is worked out once without
        // waiting for typing.
        mark();
    }

    MoneyInput *box() const { return input; }
    // Gives the box back before the cell goes.
    void release(QWidget *to)
    {
        if (!input)
            return;
        input->hide();
        // Qt deletes children with their parent, so the box has to leave the holder to survive the
        // cell. Clearing the pointer afterwards makes a second release do nothing.
        input->setParent(to);
        input = nullptr;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The box is a child of the holder and is drawn after it, so the tint shows in the 3 pixel
        // margin around the box.
        if (watched == tint && event->type() == QEvent::Paint && changed) {
            QPainter painter(tint);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Ctx::of(this).colors.accentSoft);
            painter.drawRoundedRect(QRectF(tint->rect()), markRadius, markRadius);
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    void mark()
    {
        const std::optional<int> typed = moneyOf(input);
        const std::optional<qint64> now = typed ? std::optional<qint64>(*typed) : std::nullopt;
        // No number is a value of its own here. With 1500 saved, typing 1500 leaves the box
        // unmarked, while 1600 or an emptied box marks it; with nothing saved, typing 1200 marks
        // it and the line names the normal rate. A row that is not saved is never marked.
        changed = saved && now != was;
        const Ctx ctx { .language = language };
        const QString amount = was ? L10nX::money(ctx, double(*was)) : tr2(ctx, u"Normal"_s, u"সাধারণ"_s);
        wasLine->setText(tr2(ctx, u"Was "_s + amount, u"আগে "_s + amount));
        wasLine->setVisible(changed);
        tint->update();
    }

    MoneyInput *input;
    std::optional<qint64> was;
    bool saved;
    Language language;
    bool changed = false;
    QWidget *tint = nullptr;
    TextBlock *wasLine = nullptr;
};

SeasonRateTable::SeasonRateTable(QString titleHead, OnChange onChange, QWidget *parent)
    : QWidget(parent)
    , titleHead(std::move(titleHead))
    , onChange(std::move(onChange))
    , column(columnOf(this, 0, { 1, 1, 1, 1 }))
{
    setObjectName(u"season-rate-table"_s);
}

// Typed values are left out on purpose of the key, so typing never changes it and cannot cost a
// box its focus. Whether each box exists is part of it, since that decides between a box and a
// tag.
QString SeasonRateTable::shapeOf(const QList<SeasonRateRowData> &list) const
{
    QString key = narrow ? u"n"_s : u"w"_s;
    for (const SeasonRateRowData &row : list) {
        key += u"|"_s + row.id + u"/"_s + row.title + u"/"_s + row.subtitle + u"/"_s + row.noAcSubtitle.value_or(u"-"_s)
            + (row.saved ? u"s"_s : u"n"_s);
        for (const MoneyInput *input : { row.night, row.h24, row.nightNoAc, row.h24NoAc })
            key += input ? u"1"_s : u"0"_s;
        // Saved rates changed elsewhere mark the boxes again.
        for (const DraftRate &was : { row.wasNight, row.wasH24, row.wasNightNoAc, row.wasH24NoAc })
            key += u"/"_s + shownRupeesText(was);
    }
    return key;
}

void SeasonRateTable::setRows(QList<SeasonRateRowData> next)
{
    const QString nextShape = shapeOf(next);
    if (nextShape == shape) {
        // The blocks stay; the marks the editor made for this turn are not needed.
        for (const SeasonRateRowData &row : next) {
            if (row.icon)
                row.icon->deleteLater();
        }
        return;
    }
    rows = std::move(next);
    // Both members must be set before the rebuild, which reads the rows, and the key must describe
    // the blocks about to be built for the next comparison to hold.
    shape = nextShape;
    rebuild();
}

void SeasonRateTable::park()
{
    for (Cell *cell : std::as_const(cells))
        cell->release(this);
    // The cells are about to be destroyed with their blocks, so no pointer to them may stay.
    cells.clear();
}

void SeasonRateTable::rebuild()
{
    // Has to come before the layout is cleared, while the cells still exist to give up their
    // boxes.
    park();
    for (const SeasonRateRowData &row : std::as_const(rows)) {
        // A mark already placed in a block being cleared must outlive it.
        if (row.icon)
            row.icon->setParent(this);
    }
    clearLayout(column);
    // Narrow tables have no header; there each cell carries its own heading.
    if (!narrow)
        column->addWidget(header());
    // Only a narrow first block goes without a rule, having no header above it to be separated
    // from.
    for (qsizetype i = 0; i < rows.size(); ++i)
        column->addWidget(block(rows[i], i == 0 && narrow));
    update();
}

QWidget *SeasonRateTable::header()
{
    const Ctx &ctx = Ctx::of(this);
    auto *row = new HeadRow;
    auto *line = rowOf(row, boxGap, { blockPad, 9, blockPad, 9 });
    const TextLook look = headLook(ctx);
    line->addWidget(new TextBlock(titleHead.toUpper(), look, &TolloraColors::muted), 1);
    for (const QString &kind : { u"night"_s, u"h24"_s }) {
        auto *head = new TextBlock(headingOf(ctx, kind).toUpper(), look, &TolloraColors::muted);
        // Same width, gap and side padding as the cells below, which keeps the headings over their
        // boxes.
        head->setFixedWidth(boxWidth);
        line->addWidget(head);
    }
    return row;
}

QWidget *SeasonRateTable::line(const SeasonRateRowData &row, QWidget *label, bool noAc)
{
    const Ctx &ctx = Ctx::of(this);
    auto *box = new QWidget;
    const std::pair<QString, QString> kinds = noAc ? std::pair(u"nightNoAc"_s, u"h24NoAc"_s) : std::pair(u"night"_s, u"h24"_s);
    auto *first = new Cell(ctx, row, kinds.first, noAc ? row.nightNoAc : row.night, noAc ? row.wasNightNoAc : row.wasNight, narrow, onChange);
    auto *second = new Cell(ctx, row, kinds.second, noAc ? row.h24NoAc : row.h24, noAc ? row.wasH24NoAc : row.wasH24, narrow, onChange);
    // Registered here so that park() can reach every box, including those without AC.
    cells << first << second;
    if (narrow) {
        auto *stack = columnOf(box, narrowGap);
        stack->addWidget(label);
        auto *pair = new QHBoxLayout;
        pair->setSpacing(narrowGap);
        pair->addWidget(first, 1);
        pair->addWidget(second, 1);
        stack->addLayout(pair);
        return box;
    }
    auto *across = rowOf(box, boxGap);
    across->addWidget(label, 1, Qt::AlignTop);
    first->setFixedWidth(boxWidth);
    second->setFixedWidth(boxWidth);
    across->addWidget(first, 0, Qt::AlignTop);
    across->addWidget(second, 0, Qt::AlignTop);
    return box;
}

QWidget *SeasonRateTable::block(const SeasonRateRowData &row, bool first)
{
    const Ctx &ctx = Ctx::of(this);
    auto *box = new QWidget;
    box->setObjectName(u"season-rate-row-"_s + row.id);
    auto *stack = columnOf(box);
    if (!first)
        stack->addWidget(new TableRule);
    auto *inside = columnOf(nullptr, noAcGap, { blockPad, 12, blockPad, 12 });
    stack->addLayout(inside);

    auto *label = new QWidget;
    auto *labelRow = rowOf(label, 10);
    if (row.icon)
        labelRow->addWidget(row.icon, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(new TextBlock(row.title, titleLook, &TolloraColors::ink));
    if (!row.subtitle.isEmpty())
        texts->addWidget(new TextBlock(row.subtitle, subLook, &TolloraColors::muted));
    labelRow->addLayout(texts, 1);
    inside->addWidget(line(row, label, false));

    // The night box alone decides whether this line appears. If only the 24-hour box is missing,
    // its cell shows the tag.
    if (row.nightNoAc) {
        auto *noAcLabel = new QWidget;
        auto *noAcRow = rowOf(noAcLabel, 6, { noAcIndent, 0, 0, 0 });
        noAcRow->addWidget(new GlyphView(u"mode_fan_off"_s, 18, &TolloraColors::skyInk), 0, Qt::AlignTop);
        auto *noAcTexts = new QVBoxLayout;
        noAcTexts->setSpacing(2);
        noAcTexts->addWidget(new TextBlock(tr2(ctx, u"Without AC"_s, u"এসি ছাড়া"_s), titleLook, &TolloraColors::skyInk));
        if (row.noAcSubtitle)
            noAcTexts->addWidget(new TextBlock(*row.noAcSubtitle, subLook, &TolloraColors::muted));
        noAcRow->addLayout(noAcTexts, 1);
        inside->addWidget(line(row, noAcLabel, true));
    }
    return box;
}

void SeasonRateTable::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const TolloraColors &c = Ctx::of(this).colors;
    painter.setPen(QPen(c.line, 1));
    painter.setBrush(c.surface);
    // Half a pixel inwards puts the 1 pixel pen on whole pixels, and the column's margin of 1
    // keeps the blocks off it.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), tableRadius, tableRadius);
}

void SeasonRateTable::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const bool nowNarrow = width() < narrowBelow;
    // An empty key means nothing has been built yet, so the first resize always builds. Later ones
    // rebuild only when crossing the limit: 460 is still wide, 459 is narrow.
    if (nowNarrow == narrow && !shape.isEmpty())
        return;
    narrow = nowNarrow;
    // The key starts with the width mode. Left stale, it would make the next setRows() rebuild for
    // unchanged rows.
    shape = shapeOf(rows);
    rebuild();
}

bool SeasonRateTable::event(QEvent *event)
{
    if (event->type() == CtxChangeEvent::type() && (static_cast<CtxChangeEvent *>(event)->what() & CtxChange::Language)) {
        // The cells and headings hold text translated when they were made. shapeOf() never returns
        // an empty key, so clearing it forces setRows() to rebuild even for the same rows.
        shape.clear();
        setRows(rows);
    }
    return QWidget::event(event);
}
