// The "New entry" panel and its chooser. The panel follows the books only as far as whether they
// have started; the chooser needs nothing of them and the form watches them itself.

#include "new_entry.h"

#include "core/format/l10n_x.h"
#include "core/overlay/overlay.h"
#include "core/state/provider_container.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/desk/desk_foot.h"
#include "core/widgets/desk/desk_frame.h"
#include "core/widgets/desk/show_desk_panel.h"
#include "core/widgets/form/busy_button.h"
#include "core/widgets/form/kbd.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/pane_layout.h"
#include "features/accounts/accounts_words.h"
#include "features/accounts/entry_dialog/books_not_started.h"
#include "features/accounts/entry_dialog/entry_dialog.h"
#include "features/accounts/entry_dialog/entry_draft.h"
#include "features/accounts/expense_dialog/expense_dialog.h"
#include "features/bills/bill_screens.h"
#include "plain_entry_form.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int newEntryWidth = 760;
constexpr int chooserTileGap = 10;
constexpr int accountantGap = 18;
constexpr int headGap = 10;

// A whole tappable card: an icon in its box beside a bold title over a muted line.
class ChooserTile final : public PaintedControl {
public:
    static constexpr int pad = 12;
    static constexpr int iconBox = 38;

    // The words are asked in the language of where the tile stands.
    using Words = std::function<std::pair<QString, QString>(const Ctx &)>;

    ChooserTile(const QString &key, Words words, QString icon, bool amber, std::function<void()> onTap)
        : PaintedControl(QAccessible::Button, nullptr)
        , words(std::move(words))
        , icon(std::move(icon))
        , amber(amber)
    {
        setObjectName(key);
        setTap(std::move(onTap));
    }

    // Gives the height the tile needs at a width; EntryChooser::arrange asks it before placing a
    // row. With a title 20 high and a second line wrapped to 32, the text takes 20 + 2 + 32 = 54,
    // more than the icon's 38, and the two pads make it 78. paintEvent uses the same textWidth,
    // looks and gap of 2, so a change in one needs the other.
    int heightFor(int width) const
    {
        const qreal text = textWidth(width);
        const auto [title, sub] = words(ctx());
        return int(std::ceil(std::max<qreal>(iconBox, titleLook.paragraphHeight(title, text) + 2
                                                            + subLook.paragraphHeight(sub, text))))
            + 2 * pad;
    }

protected:
    QString spokenName() const override
    {
        const auto [title, sub] = words(ctx());
        return title + u", "_s + sub;
    }
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = colors();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        const qreal border = amber ? 1.5 : 1;
        // Drawn half a border inside the widget, as the pen straddles the path and its outer half
        // would be clipped.
        shape.addRoundedRect(QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2), 14, 14);
        painter.fillPath(shape, amber ? c.accentSoft : c.fill);
        painter.setPen(QPen(amber ? c.accent : c.line, border));
        painter.drawPath(shape);
        QPainterPath box;
        const QRectF iconRect(pad, pad, iconBox, iconBox);
        box.addRoundedRect(iconRect, 10, 10);
        painter.fillPath(box, amber ? QColor::fromRgba(BusyCreateButton::amber) : c.surface);
        Icon::paint(painter, iconRect.adjusted(9, 9, -9, -9), icon,
            amber ? QColor::fromRgba(BusyCreateButton::amberInk) : c.link, 20);
        const qreal left = pad + iconBox + 10;
        const qreal wide = textWidth(width());
        const auto [title, sub] = words(ctx());
        const qreal titleHigh = titleLook.paragraphHeight(title, wide);
        drawParagraph(painter, QRectF(left, pad, wide, titleHigh), titleLook, title, c.ink);
        drawParagraph(painter, QRectF(left, pad + titleHigh + 2, wide, height() - pad - titleHigh), subLook, sub, c.muted);
        paintFeedback(painter, shape, c.barHover);
    }

private:
    // At 250 wide this is 250 - 24 - 38 - 10 = 178. The floor of 40 keeps the paragraph measurable
    // when the tile is narrower than its pads and icon.
    static qreal textWidth(int width) { return std::max(40, width - 2 * pad - iconBox - 10); }
    static inline const TextLook titleLook { .size = 14, .weight = QFont::Bold, .lineHeight = 1.25 };
    static inline const TextLook subLook { .size = 12.5, .lineHeight = 1.25 };

    Words words;
    QString icon;
    bool amber;
};

// One of the accountant's entry types with its function key.
class TallyChip final : public PaintedControl {
public:
    TallyChip(QString type, std::function<void()> onTap)
        : PaintedControl(QAccessible::Button, nullptr)
        , type(std::move(type))
    {
        setObjectName(u"acc-make-"_s + this->type);
        setTap(std::move(onTap));
        setFixedHeight(40);
    }

    QSize sizeHint() const override
    {
        // Adds up what paintEvent lays out from left to right: 12 of margin, the icon's 18 and a
        // gap of 8 put the word at 38, then come a gap of 10, the key cap and 12 of margin. Change
        // the two together.
        return { int(std::ceil(12 + 18 + 8 + wordLook.width(word()) + 10 + keyCapSize(cap()).width() + 12)), 40 };
    }

protected:
    QString spokenName() const override { return word() + u", "_s + cap(); }
    void paintEvent(QPaintEvent *) override
    {
        const TolloraColors &c = colors();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
        painter.fillPath(shape, c.fill);
        painter.setPen(QPen(c.line, 1));
        painter.drawPath(shape);
        Icon::paint(painter, QRectF(12, (height() - 18) / 2.0, 18, 18), entryTypeIcon(type), c.link, 18);
        const qreal wordWide = wordLook.width(word());
        drawTextLine(painter, QRectF(38, (height() - wordLook.lineBox()) / 2, wordWide + 2, wordLook.lineBox()), wordLook,
            word(), c.ink);
        const QSizeF capSize = keyCapSize(cap());
        paintKeyCap(painter, QRectF(38 + wordWide + 10, (height() - capSize.height()) / 2, capSize.width(), capSize.height()),
            cap(), false, c);
        paintFeedback(painter, shape, c.barHover);
    }

private:
    static inline const TextLook wordLook { .size = 13.5, .weight = QFont::DemiBold };
    QString word() const { return AccWordsX::vType(ctx(), type); }
    // The number comes from entryKeyNumber, while EntryChooser::keyPressEvent has its own table of
    // keys; for each type the two must name the same key, or the cap shows one that does something
    // else.
    QString cap() const { return u"F"_s + QString::number(entryKeyNumber(type)); }

    QString type;
};

// A head: the first words in capitals, then the muted second line.
QWidget *chooserHead(const QString &key)
{
    auto *head = new KitLabel(QString(), 12, QFont::Normal, &TolloraColors::muted);
    head->setTextFormat(Qt::RichText);
    // Lets the head wrap on a narrow panel; EntryChooser::arrange asks for its height at the width
    // given.
    head->setWordWrap(true);
    head->setObjectName(key);
    return head;
}

void setHead(QLabel *head, const QString &first, const QString &second)
{
    // The label shows rich text, so both parts are escaped. The first is put in capitals before
    // that, as the other order would capitalise the entities too.
    head->setText(u"<span style=\"letter-spacing:0.6px\"><b>"_s + first.toUpper().toHtmlEscaped() + u"</b></span>&nbsp;&nbsp;"_s
        + second.toHtmlEscaped());
    head->setAccessibleName(first + u". "_s + second);
}

} // namespace

// Builds only what perms allow: the expense tile, the plain kinds and the bill tile each have a
// permission to pass, and the accountant's head and chips need entry(). The order of tileList is
// the order on screen, and its first tile takes the focus when the panel shows the chooser.
EntryChooser::EntryChooser(AccPerms perms, EntryChoices given, QWidget *parent)
    : QWidget(parent)
    , perms(perms)
    , choices(std::move(given))
{
    setObjectName(u"entry-chooser"_s);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    everyday = chooserHead(u"acc-head-everyday"_s);
    everyday->setParent(this);
    // Wraps a choice so that a tile whose choice was not given does nothing; calling an empty
    // std::function would throw.
    const auto run = [](const std::function<void()> &action) {
        return [action] {
            if (action)
                action();
        };
    };
    if (perms.expense())
        tileList << new ChooserTile(u"acc-make-expense"_s, [](const Ctx &in) {
            return std::pair(tr2(in, u"Add expense"_s, u"খরচ লিখুন"_s),
                tr2(in, u"Laundry, gas, repairs at the desk"_s, u"লন্ড্রি, গ্যাস, মেরামত, ডেস্কে"_s));
        }, u"account_balance_wallet"_s, true, run(choices.expense));
    if (perms.entry()) {
        for (PlainKind kind : plainKinds())
            tileList << new ChooserTile(u"acc-plain-"_s + plainName(kind), [kind](const Ctx &in) {
                return std::pair(PlainWords::title(in, kind), PlainWords::sub(in, kind));
            }, plainIcon(kind), false, [this, kind] {
                    if (choices.plain)
                        choices.plain(kind);
                });
    }
    if (perms.makeBill())
        tileList << new ChooserTile(u"acc-make-sales"_s, [](const Ctx &in) {
            return std::pair(tr2(in, u"Sales (make a bill)"_s, u"সেলস (বিল তৈরি)"_s), tr2(in, u"Sales, from a stay"_s, u"থাকার সেলস বিল"_s));
        }, u"receipt_long"_s, false, run(choices.sales));
    // The tiles are made without a parent. This gives them one, so the chooser deletes them and
    // they show inside it rather than as windows.
    for (QWidget *tile : std::as_const(tileList))
        tile->setParent(this);
    if (perms.entry()) {
        accountant = chooserHead(u"acc-head-accountant"_s);
        accountant->setParent(this);
        chipRow = new QWidget(this);
        QHBoxLayout *row = rowOf(chipRow, 8);
        for (const QString &type : { u"receipt"_s, u"payment"_s, u"contra"_s, u"journal"_s })
            row->addWidget(new TallyChip(type, [this, type] {
                if (choices.tally)
                    choices.tally(type);
            }));
        row->addStretch(1);
    }
    wordHeads();
}

void EntryChooser::wordHeads()
{
    const Ctx &ctx = Ctx::forMeasuring(this);
    setHead(static_cast<QLabel *>(everyday), tr2(ctx, u"Everyday"_s, u"রোজকার"_s),
        tr2(ctx, u"Tollora makes the entry; you see it before saving"_s, u"এন্ট্রি Tollora বানায়; সেভের আগে দেখে নিন"_s));
    if (accountant)
        setHead(static_cast<QLabel *>(accountant), tr2(ctx, u"For the accountant"_s, u"হিসাবরক্ষকের জন্য"_s),
            tr2(ctx, u"Tally’s entries, Dr and Cr"_s, u"Tally-র এন্ট্রি, Dr আর Cr"_s));
}

void EntryChooser::showEvent(QShowEvent *)
{
    // The chooser now stands in its window, whose language can differ from the one found in the
    // constructor. New words can change the heads' heights, so the parent layout is told and the
    // parts are placed again.
    wordHeads();
    updateGeometry();
    arrange(width(), true);
}

QList<QWidget *> EntryChooser::tiles() const { return tileList; }

int EntryChooser::heightForWidth(int width) const { return arrange(width, false); }

QSize EntryChooser::sizeHint() const { return { newEntryWidth - 48, heightForWidth(newEntryWidth - 48) }; }

void EntryChooser::resizeEvent(QResizeEvent *) { arrange(width(), true); }

// Measures and places with one walk, so the height told to the parent layout is the height the
// parts take. With place false nothing moves, which lets heightForWidth call it. Three tiles in
// two columns with rows 62 and 78 high take 62 + 10 + 78 = 150 between the head's gap and the
// accountant's part.
int EntryChooser::arrange(int width, bool place) const
{
    int y = 0;
    const auto put = [&](QWidget *widget, int x, int w, int h) {
        if (place)
            widget->setGeometry(x, y, w, h);
    };
    const int headHigh = everyday->heightForWidth(width);
    put(everyday, 0, width, headHigh);
    y += headHigh + headGap;
    const int columns = columnsAt(width);
    const int wide = tileWidth(width);
    for (int start = 0; start < tileList.size(); start += columns) {
        // The tallest tile sets the height of its row and the others are stretched to it. The cast
        // relies on tileList holding ChooserTile objects only.
        int rowHigh = 0;
        for (int at = start; at < std::min<int>(start + columns, tileList.size()); ++at)
            rowHigh = std::max(rowHigh, static_cast<const ChooserTile *>(tileList[at])->heightFor(wide));
        for (int at = start; at < std::min<int>(start + columns, tileList.size()); ++at)
            put(tileList[at], (at - start) * (wide + chooserTileGap), wide, rowHigh);
        y += rowHigh + chooserTileGap;
    }
    // Takes off the gap after the last row; with no tiles no such gap was added.
    if (!tileList.isEmpty())
        y -= chooserTileGap;
    if (accountant) {
        y += accountantGap;
        const int high = accountant->heightForWidth(width);
        put(accountant, 0, width, high);
        y += high + headGap;
        put(chipRow, 0, width, 40);
        y += 40;
    }
    return y;
}

void EntryChooser::keyPressEvent(QKeyEvent *event)
{
    const std::pair<int, const char16_t *> keys[] { { Qt::Key_F4, u"contra" }, { Qt::Key_F5, u"payment" },
        { Qt::Key_F6, u"receipt" }, { Qt::Key_F7, u"journal" } };
    // Only bare function keys count, the keypad flag aside, so Alt+F4 and Ctrl+F5 go on to the
    // base class. The keys arrive here when the chooser, or a child that leaves them unhandled,
    // has the focus.
    if (perms.entry() && choices.tally && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        for (const auto &[code, type] : keys) {
            if (event->key() == code) {
                choices.tally(QString::fromUtf16(type));
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

namespace {

// Shows one of three views in a single column: the notice that the books have not started, the
// chooser, or the form for kind. Both a change in the books and a choice by the user end in draw,
// which works out the view and rebuilds only when it differs. Choices that open another panel
// leave through then.
class NewEntryDialog final : public QWidget {
public:
    // A kind given without the permission to make entries is dropped, so the chooser opens instead
    // of the form.
    NewEntryDialog(ProviderContainer &container, QWidget *opener, AccPerms perms, bool sheet, std::optional<PlainKind> kind)
        : container(container)
        , opener(opener)
        , anchor(followUpAnchor(opener))
        , perms(perms)
        , sheet(sheet)
        , kind(perms.entry() ? kind : std::nullopt)
        , column(columnOf(this, 0))
    {
        setObjectName(u"new-entry"_s);
        container.watch(accBooksProvider, this, [this](const AsyncValue<AccBooks> &value) { follow(value); });
        follow(container.read(accBooksProvider));
    }

protected:
    // Not while the form's request runs.
    void closeEvent(QCloseEvent *event) override
    {
        event->setAccepted(!form || !form->isBusy());
    }

private:
    enum class Shown { none, notStarted, chooser, form };

    void follow(const AsyncValue<AccBooks> &books)
    {
        // Books without a value yet do not count as not started, so the chooser or the form shows
        // meanwhile. With a value, started, settings and a valid first day are all needed.
        notStarted = books.hasValue()
            && (!books.value().started || !books.value().settings || !books.value().settings->booksFrom.isValid());
        draw();
    }

    void draw()
    {
        // notStarted goes before kind but leaves it set: once the books start, the form first
        // asked for opens.
        const Shown now = notStarted ? Shown::notStarted : kind ? Shown::form : Shown::chooser;
        // The books can change while the user types. Without this return such a change would
        // rebuild the form and lose what was typed.
        if (now == shown && (now != Shown::form || formKind == kind))
            return;
        shown = now;
        formKind = kind;
        clearLayout(column);
        const Ctx &ctx = Ctx::forMeasuring(opener ? opener.data() : static_cast<const QWidget *>(this));
        const QString title = tr2(ctx, u"New entry"_s, u"নতুন এন্ট্রি"_s);
        if (now == Shown::notStarted) {
            column->addWidget(new BooksNotStarted(container, sheet, title, accGoFrom(opener), this));
        } else if (now == Shown::form) {
            // Going back waits for the event loop, because switchTo clears the form whose callback
            // is still running. The timer has this as its context and dies with the panel.
            column->addWidget(form = new PlainEntryForm(container, opener, *kind, sheet,
                [this] { QTimer::singleShot(0, this, [this] { switchTo(std::nullopt); }); },
                [this](const QString &type, const EntryPrefill &prefill) {
                    then([type, prefill, held = &container](QWidget *at) { openEntry(*held, at, type, std::nullopt, prefill); });
                }));
        } else {
            column->addWidget(chooserFrame(ctx, title));
        }
    }

    QWidget *chooserFrame(const Ctx &ctx, const QString &title)
    {
        // Actions passed to then run once the panel has closed, so they carry the container's
        // address and not this.
        ProviderContainer *held = &container;
        // A plain kind changes the view within this panel, after a turn of the event loop because
        // draw clears the chooser that is calling. The other three close the panel first.
        chooser = new EntryChooser(perms,
            { .plain = [this](PlainKind chosen) { QTimer::singleShot(0, this, [this, chosen] { switchTo(chosen); }); },
                .tally = [this, held](const QString &type) { then([held, type](QWidget *at) { openEntry(*held, at, type); }); },
                .expense = [this, held] { then([held](QWidget *at) { openExpense(*held, at); }); },
                .sales = [this, held] { then([held](QWidget *at) { billPickAction(*held, at)(); }); } });
        auto *body = new QWidget;
        columnOf(body, 0, { 0, 12, 0, 12 })->addWidget(chooser);
        auto *frame = new DeskFrame({ .sheet = sheet,
            .title = title,
            .subtitle = tr2(ctx, u"What do you want to write?"_s, u"কী লিখবেন?"_s),
            .help = u"everyday-entries"_s,
            .helpText = tr2(ctx, u"How to make an entry"_s, u"কীভাবে এন্ট্রি করবেন"_s),
            .container = &container,
            .body = body,
            .foot = new DeskFoot({ .sheet = sheet }),
            .scroll = true,
            .fill = true });
        // Queued, because the frame is not in the panel until draw has added it. The focus also
        // brings F4 to F7 to EntryChooser::keyPressEvent.
        QMetaObject::invokeMethod(chooser, [held = QPointer<EntryChooser>(chooser)] {
            if (!held)
                return;
            const QList<QWidget *> tiles = held->tiles();
            (tiles.isEmpty() ? static_cast<QWidget *>(held.data()) : tiles.first())->setFocus(Qt::OtherFocusReason);
        }, Qt::QueuedConnection);
        return frame;
    }

    void switchTo(std::optional<PlainKind> next)
    {
        kind = next;
        draw();
    }

    // Closes the panel, then acts from what it covered while that stands.
    void then(std::function<void(QWidget *)> action)
    {
        // Closing can delete this object, so the anchor is copied first and no member is used
        // afterwards.
        const QPointer<QWidget> to = anchor;
        Overlay::close(this);
        // With the anchor gone the panel just closes and the action is dropped. The timer lets the
        // close finish first, and to is tested again when it fires.
        if (to)
            QTimer::singleShot(0, to, [to, action] {
                if (to)
                    action(to);
            });
    }

    ProviderContainer &container;
    QPointer<QWidget> opener;
    QPointer<QWidget> anchor;
    AccPerms perms;
    bool sheet;
    std::optional<PlainKind> kind;
    // The kind of the form on show; it can differ from kind between switchTo and draw, which is
    // how draw notices a change.
    std::optional<PlainKind> formKind;
    QVBoxLayout *column;
    bool notStarted = false;
    Shown shown = Shown::none;
    QPointer<EntryChooser> chooser;
    QPointer<PlainEntryForm> form;
};

} // namespace

QCoro::Task<> openNewEntry(ProviderContainer &container, QWidget *context, AccPerms perms, std::optional<PlainKind> kind)
{
    // The container is held by reference and must outlive the panel; perms and kind are copied.
    auto shown = showDeskPanel(context,
        [&container, perms, kind](QWidget *opener, bool sheet) -> std::unique_ptr<QWidget> {
            return std::make_unique<NewEntryDialog>(container, opener, perms, sheet, kind);
        },
        newEntryWidth, { .tall = true });
    co_await shown;
}
