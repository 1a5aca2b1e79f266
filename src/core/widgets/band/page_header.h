#pragma once
// The title block at the top of a page, drawn in white on the page band: an optional small line
// above the title, the title, a back button when the page has a back action, the page's actions in
// a wrapping flow and the help button. On a phone a title too wide for the row, or one that leaves
// the actions too little room for their labels, puts the actions on a row of their own under it.

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QHBoxLayout;
class QVBoxLayout;
class TextBlock;
struct TextLook;
class TopIconButton;

// Builds the help button of a header for a guide slug and a topic (the page's title): the help
// feature's menu button. Without one a header has no help button: a bare icon would do nothing.
using HelpButtonMaker = std::function<QWidget *(const QString &slug, const QString &topic)>;

struct PageHeaderOptions {
    QString title;
    // The small line above the title; none when empty.
    QString eyebrow;
    // Controls at the end of the header, usually GlassButtons; the header owns them.
    QList<QWidget *> actions;
    // Shows a back button when given.
    std::function<void()> onBack;
    // The title's font size: 22 to 30, smaller on phones.
    qreal size = 28;
    // The guide of the help button; empty for the list of all guides.
    QString help;
    HelpButtonMaker helpButton;
};

class PageHeader final : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal eyebrowSize = 13;
    static constexpr int backGap = 12;
    static constexpr int actionsGap = 12;
    static constexpr int helpGap = 8;
    static constexpr int actionGap = 8;
    static constexpr int actionRunGap = 8;
    static constexpr int stackedActionsGap = 12;
    // On a phone the header stacks when the title on one line is wider than this share of the
    // screen width less its margins and the back button, or when the widest action and the help
    // button do not fit beside it.
    static constexpr qreal stackShare = 0.55;
    static constexpr qreal screenMargins = 32;
    static constexpr qreal backRoom = 52;

    explicit PageHeader(PageHeaderOptions options, QWidget *parent = nullptr);

    // How the title is set at a font size.
    static TextLook titleLook(qreal size);

    QString title() const;
    // The actions sit on a row of their own under the title.
    bool isStacked() const { return stacked; }

    void setTitle(const QString &title);
    void setEyebrow(const QString &eyebrow);
    // Replaces the actions; the ones no longer listed are deleted.
    void setActions(const QList<QWidget *> &actions);
    // Shows the back button with an action, hides it without.
    void setBack(std::function<void()> onBack);
    void setTitleSize(qreal size);
    void setHelp(const QString &slug);

protected:
    bool event(QEvent *event) override;

private:
    // The context is read from the polish on, once the header is under its root.
    bool isReady() const;
    bool shouldStack() const;
    // Puts the parts in the row (and the stacked actions under it) for the current state.
    void arrange();
    // Decides the stacking again and arranges.
    void refresh();
    void refreshIfStackingChanged();
    void makeTitle();
    void makeHelp();
    void retranslate();

    PageHeaderOptions options;
    QVBoxLayout *column;
    QHBoxLayout *row;
    QWidget *titleColumn;
    TextBlock *eyebrow;
    TextBlock *titleText = nullptr;
    TopIconButton *back;
    QWidget *actionsBox;
    QWidget *help = nullptr;
    bool stacked = false;
};
