#include "page_header.h"

#include "core/format/l10n_x.h"
#include "core/layout/screen_size.h"
#include "core/theme/ctx_root.h"
#include "core/widgets/controls/text_block.h"
#include "core/widgets/controls/top_icon_button.h"
#include "core/widgets/wrap_row.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QColor eyebrowInk = QColor::fromRgba(0xC7FFFFFF);
constexpr int titleWeight = QFont::Bold;
constexpr qreal titleLineHeight = 1.15;
constexpr qreal titleLetterSpacing = -0.5;

QString backTip(const Ctx &ctx) { return tr2(ctx, u"Back"_s, u"ফিরে যান"_s); }

// The tooltip is what screen readers hear on these buttons: both follow the language at once.
void retitle(QWidget *button, const QString &tip)
{
    button->setToolTip(tip);
    button->setAccessibleName(tip);
}

// Takes every item after the first `keep` out of `layout`; the widgets stay.
void clearFrom(QLayout *layout, int keep)
{
    while (layout->count() > keep)
        delete layout->takeAt(keep);
}

} // namespace

PageHeader::PageHeader(PageHeaderOptions given, QWidget *parent)
    : QWidget(parent)
    , options(std::move(given))
    , column(new QVBoxLayout(this))
    , row(new QHBoxLayout)
    , titleColumn(new QWidget(this))
    , eyebrow(new TextBlock(options.eyebrow, { .size = eyebrowSize }, eyebrowInk))
    , back(new TopIconButton(u"arrow_back"_s, QString(), [this] {
        // A copy: the action may replace the back action while it runs.
        const auto run = options.onBack;
        if (run)
            run();
    }, true, this))
    , actionsBox(new QWidget(this))
{
    setObjectName(u"page-header"_s);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    column->addLayout(row);

    auto *titles = new QVBoxLayout(titleColumn);
    titles->setContentsMargins(0, 0, 0, 0);
    titles->setSpacing(0);
    eyebrow->setObjectName(u"page-eyebrow"_s);
    titles->addWidget(eyebrow);
    makeTitle();

    back->setObjectName(u"page-back"_s);
    auto *actions = new WrapRow(WrapRow::Align::Start, actionGap, actionsBox);
    actions->setRunGap(actionRunGap);
    actions->setItemAlignment(Qt::AlignTop);
    for (QWidget *action : std::as_const(options.actions))
        actionsBox->layout()->addWidget(action);
    eyebrow->setVisible(!options.eyebrow.isEmpty());
    makeHelp();
    arrange();
}

TextLook PageHeader::titleLook(qreal size)
{
    return { .size = size, .weight = titleWeight, .lineHeight = titleLineHeight, .letterSpacing = titleLetterSpacing };
}

QString PageHeader::title() const { return options.title; }

void PageHeader::setTitle(const QString &title)
{
    if (title == options.title)
        return;
    options.title = title;
    titleText->setText(title);
    if (options.helpButton)
        makeHelp(); // the maker's button takes the title as its topic
    refresh();
}

void PageHeader::setEyebrow(const QString &text)
{
    options.eyebrow = text;
    eyebrow->setText(text);
    eyebrow->setVisible(!text.isEmpty());
}

void PageHeader::setActions(const QList<QWidget *> &actions)
{
    clearFrom(actionsBox->layout(), 0);
    for (QWidget *old : std::as_const(options.actions)) {
        if (actions.contains(old))
            continue;
        // Later: the action may be the one whose tap replaced the actions.
        old->hide();
        old->deleteLater();
    }
    options.actions = actions;
    for (QWidget *action : actions) {
        actionsBox->layout()->addWidget(action);
        action->show();
    }
    refresh();
}

void PageHeader::setBack(std::function<void()> onBack)
{
    const bool hadBack = bool(options.onBack);
    options.onBack = std::move(onBack);
    if (hadBack != bool(options.onBack))
        refresh();
}

void PageHeader::setTitleSize(qreal size)
{
    if (size == options.size)
        return;
    options.size = size;
    makeTitle();
    refresh();
}

void PageHeader::setHelp(const QString &slug)
{
    if (slug == options.help)
        return;
    options.help = slug;
    makeHelp();
    refresh();
}

void PageHeader::makeTitle()
{
    auto *made = new TextBlock(options.title, titleLook(options.size), QColor(Qt::white), Qt::AlignLeft,
        QAccessible::Heading, titleColumn);
    made->setObjectName(u"page-title"_s);
    if (titleText) {
        // The layout hands back the old title's item, ours to delete.
        delete titleColumn->layout()->replaceWidget(titleText, made);
        delete titleText;
    } else {
        titleColumn->layout()->addWidget(made);
    }
    titleText = made;
}

void PageHeader::makeHelp()
{
    if (help) {
        help->hide();
        help->deleteLater();
        help = nullptr;
    }
    if (!options.helpButton)
        return;
    help = options.helpButton(options.help, options.title);
    help->setParent(this);
    help->show();
    if (isReady())
        retranslate();
}

bool PageHeader::shouldStack() const
{
    // Asked as the header is built, which may be before it stands under a root.
    const Ctx &ctx = Ctx::forMeasuring(this);
    if (!ScreenSizeX::isPhone(ctx) || options.actions.isEmpty())
        return false;
    const qreal room = ctx.width - screenMargins - (options.onBack ? backRoom : 0);
    const qreal title = titleLook(options.size).width(options.title);
    if (title > stackShare * room)
        return true;
    // Beside the title the actions wrap down to the widest of them, which keeps its whole label.
    int widest = 0;
    for (const QWidget *action : std::as_const(options.actions))
        widest = std::max(widest, action->sizeHint().width());
    const int helpRoom = help ? helpGap + help->sizeHint().width() : 0;
    return title + actionsGap + widest + helpRoom > room;
}

void PageHeader::arrange()
{
    clearFrom(row, 0);
    clearFrom(column, 1);
    back->setVisible(bool(options.onBack));
    if (options.onBack) {
        row->addWidget(back, 0, Qt::AlignBottom);
        row->addSpacing(backGap);
    }
    row->addWidget(titleColumn, 1, Qt::AlignBottom);
    const bool hasActions = !options.actions.isEmpty();
    actionsBox->setVisible(hasActions);
    if (hasActions && !stacked) {
        // On a phone the actions share the free width with the title, taking no more than their
        // own and wrapping in theirs; elsewhere they keep their width.
        const bool shrinks = isReady() && ScreenSizeX::isPhone(Ctx::of(this));
        actionsBox->setSizePolicy(shrinks ? QSizePolicy::Maximum : QSizePolicy::Fixed, QSizePolicy::Preferred);
        row->addSpacing(actionsGap);
        row->addWidget(actionsBox, shrinks ? 1 : 0, Qt::AlignBottom);
    }
    if (help) {
        row->addSpacing(helpGap);
        row->addWidget(help, 0, Qt::AlignBottom);
    }
    if (hasActions && stacked) {
        actionsBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        column->addSpacing(stackedActionsGap);
        column->addWidget(actionsBox);
    }
}

bool PageHeader::isReady() const { return testAttribute(Qt::WA_WState_Polished); }

void PageHeader::refresh()
{
    if (!isReady())
        return;
    stacked = shouldStack();
    arrange();
}

void PageHeader::refreshIfStackingChanged()
{
    if (isReady() && shouldStack() != stacked)
        refresh();
}

void PageHeader::retranslate()
{
    const Ctx &ctx = Ctx::of(this);
    retitle(back, backTip(ctx));
}

bool PageHeader::event(QEvent *event)
{
    // A header is often polished before its page joins the window: its words wait for the root.
    const bool handled = QWidget::event(event);
    if (contextArrived(this, event)) {
        retranslate();
        // The phone's actions shrink, the others' do not: arrange again on a change of class.
        refresh();
    } else if (event->type() == QEvent::Resize) {
        // The stacking follows the screen's width, which moves with the page's.
        refreshIfStackingChanged();
    }
    return handled;
}
