/*
 * Stacks a panel's head, rule, body, error row and foot, and refits them when the panel turns
 * between sheet and window. The options stay in shape, which setTitle(), setHead() and
 * rebuildChrome() keep up to date, so a head built later by deskFrameHead() reads current values.
 * Body and foot live through such changes, while the head is deleted and made anew; its labels
 * therefore have to be looked up afresh, as setTitle() does, and not kept.
 */
#include "desk_frame.h"

#include "core/format/l10n_x.h"
#include "core/help/window_help.h"
#include "core/theme/icon.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/fit_scroll.h"
#include "core/widgets/form/kit_text.h"
#include "core/widgets/form/notes.h"
#include "core/widgets/form/panel_chrome.h"
#include "desk_foot.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize barSize { 28, 4 };
constexpr qreal barRadius = 9;

// The two bars and "Step n of 2".
class StepCounter final : public QWidget {
public:
    explicit StepCounter(int step)
        : step(step)
    {
        setFixedHeight(20);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const Ctx &ctx = Ctx::of(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The first bar is lit at either step, the second only at 2. They start at x 0 and 32, the
        // second ends at 60, and the words follow at 70.
        for (int bar = 0; bar < 2; ++bar) {
            painter.setBrush(bar == 0 || step == 2 ? ctx.colors.primary : ctx.colors.line);
            painter.drawRoundedRect(
                QRectF(bar * (barSize.width() + 4), 8, barSize.width(), barSize.height()), barRadius, barRadius);
        }
        drawTextLine(painter, QRectF(2 * barSize.width() + 14, 0, width(), height()),
            { .size = 12.5, .weight = QFont::DemiBold }, stepWords(ctx, step), ctx.colors.muted);
    }

private:
    int step;
};

class BackIconButton final : public PaintedControl {
public:
    explicit BackIconButton(std::function<void()> onBack)
        : PaintedControl(QAccessible::Button, nullptr)
    {
        setTap(std::move(onBack));
        setFixedSize(CloseIconButton::side, CloseIconButton::side);
    }

protected:
    QString spokenName() const override { return tr2(ctx(), u"Back"_s, u"পিছনে"_s); }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        Icon::paint(painter, QRectF(rect()), u"arrow_back"_s, colors().ink, 22);
    }
};

class Divider final : public QWidget {
public:
    Divider() { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Ctx::of(this).colors.line); }
};

} // namespace

QWidget *deskFrameHead(const DeskFrameOptions &o)
{
    auto *box = new QWidget;
    auto *row = new QHBoxLayout(box);
    const int side = panelSide(o.sheet);
    row->setContentsMargins(o.onBack && o.sheet ? 8 : side, o.sheet ? 8 : 20, o.sheet ? 12 : 16, 12);
    if (o.onBack)
        row->addWidget(new BackIconButton(o.onBack), 0, Qt::AlignTop);
    QVBoxLayout *block = titleBlock(o.title, o.subtitle, o.sheet);
    if (o.step)
        block->addWidget(new StepCounter(*o.step));
    row->addLayout(block, 1);
    addPanelHelp(row, block, o.sheet, o.container, o.help, o.helpText);
    row->addWidget(new CloseIconButton, 0, Qt::AlignTop);
    return box;
}

QString stepWords(const Ctx &ctx, int step)
{
    return tr2(ctx, u"Step "_s + L10nX::n(ctx, step) + u" of 2"_s, u"ধাপ "_s + L10nX::n(ctx, step) + u" / ২"_s);
}

// With only scrollOnSheet set, a sheet scrolls and does not fill, and a window does the opposite;
// scroll and fill themselves hold in both shapes.
bool bodyScrolls(const DeskFrameOptions &o) { return o.scroll || (o.scrollOnSheet && o.sheet); }

bool bodyFills(const DeskFrameOptions &o) { return o.fill || (o.scrollOnSheet && !o.sheet); }

// The bases read o before it is moved from, and shape is declared ahead of head, so
// deskFrameHead() sees the filled options; reordering those members would break that.
DeskFrame::DeskFrame(DeskFrameOptions o, QWidget *parent)
    : SubmitPanel(o.onSubmit, parent)
    , SheetShape(o.sheet, o.bodyFitsBoth)
    , shape(std::move(o))
    , column(new QVBoxLayout(this))
    , head(deskFrameHead(shape))
{
    setObjectName(u"desk-frame"_s);
    setEnterSubmits(shape.enterSubmits);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(head);
    column->addWidget(new Divider);
    if (shape.body) {
        shownBody = bodyBox();
        column->addWidget(shownBody, bodyFills(shape) ? 1 : 0);
    }
    if (!bodyFills(shape))
        column->addStretch(0);
    errorRow = new QVBoxLayout;
    errorRow->setContentsMargins(panelSide(shape.sheet), 8, panelSide(shape.sheet), 8);
    errorRow->addWidget(errorBox());
    column->addLayout(errorRow);
    if (shape.foot)
        column->addWidget(shape.foot);
    // Another kind of foot, or none, leaves the cast null: no main button is set here, and
    // rebuildChrome() does not pass a new shape on to it.
    if (auto *foot = dynamic_cast<DeskFoot *>(shape.foot))
        setMainButton(foot->mainButton());
}

QWidget *DeskFrame::bodyBox()
{
    return bodyScrolls(shape) ? new FitScroll(shape.body, panelSide(shape.sheet)) : shape.body;
}

void DeskFrame::rebuildChrome()
{
    // Taken before shape.sheet changes, since bodyScrolls() reads that flag; later the two answers
    // could not differ.
    const bool scrolled = bodyScrolls(shape);
    shape.sheet = isSheet();
    replaceHead();
    if (shownBody && scrolled != bodyScrolls(shape)) {
        // The body itself stays: only the scroll view around it comes or goes.
        const int at = column->indexOf(shownBody);
        column->removeWidget(shownBody);
        // The body must leave the scroll view before that is deleted, or Qt would delete it along
        // with its parent. setParent() also hides a widget, hence the show() below.
        shape.body->setParent(this);
        if (shownBody != shape.body)
            delete shownBody;
        shownBody = bodyBox();
        column->insertWidget(at, shownBody, bodyFills(shape) ? 1 : 0);
        shape.body->show();
    } else if (auto *scroll = dynamic_cast<FitScroll *>(shownBody)) {
        scroll->setSideMargin(panelSide(shape.sheet));
    }
    errorRow->setContentsMargins(panelSide(shape.sheet), 8, panelSide(shape.sheet), 8);
    if (auto *foot = dynamic_cast<DeskFoot *>(shape.foot))
        foot->setSheet(shape.sheet);
}

void DeskFrame::setTitle(const QString &title, const QString &subtitle)
{
    // A head built again for another shape reads the same.
    shape.title = title;
    if (!subtitle.isEmpty())
        shape.subtitle = subtitle;
    // Labels already there are changed in place. A subtitle that has no label yet needs a new
    // head, which takes it from shape.
    if (auto *heading = findChild<KitLabel *>(u"panel-title"_s))
        heading->setText(title);
    auto *under = findChild<KitLabel *>(u"panel-subtitle"_s);
    if (under && !subtitle.isEmpty())
        under->setText(subtitle);
    else if (!subtitle.isEmpty())
        replaceHead();
}

// Unlike in setTitle(), an empty subtitle replaces the old one, and an empty onBack takes the back
// button away. The step is left as it was, so a counter keeps its number.
void DeskFrame::setHead(const QString &title, const QString &subtitle, std::function<void()> onBack)
{
    shape.title = title;
    shape.subtitle = subtitle;
    shape.onBack = std::move(onBack);
    replaceHead();
}

void DeskFrame::replaceHead()
{
    QWidget *newHead = deskFrameHead(shape);
    // replaceWidget() hands back the old layout item, which the caller owns, but leaves the old
    // head widget alive; that is deleted next, as head moves on to the new one.
    delete column->replaceWidget(head, newHead);
    delete std::exchange(head, newHead);
}
