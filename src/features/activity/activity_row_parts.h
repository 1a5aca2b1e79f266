#pragma once
// The two painted parts of a history line: the line itself and the panel it opens.

#include "activity_item.h"
#include "activity_look.h"
#include "before_after.h"
#include "core/motion/animation.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/paragraph_item.h"

#include <QHash>

#include <optional>

// The badge, the sentence, the doer and the device, the time. Worded once per language.
class ActivityLine final : public PaintedControl {
public:
    // An openable line is a button; its tap is given by makeOpenable.
    ActivityLine(const ActivityItem &item, bool divider, QHash<QString, QString> names, bool openable,
        QWidget *parent = nullptr);

    // Worded in the line's language, from the moment it stands in a window.
    QString sentence();
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void makeOpenable(std::function<void()> flip);
    void showOpen(bool open) { setExpanded(open); }

protected:
    QString spokenName() const override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Columns {
        qreal text = 0;
        qreal time = 0;
    };
    Columns columnsAt(qreal width) const;
    // The doer and the device fit on one line at this text width.
    bool metaOnOneLine(qreal width) const;
    qreal metaHeight(qreal width) const;
    void word();

    const ActivityItem &entry;
    bool divider;
    QHash<QString, QString> names;
    ActivityLook look;
    std::optional<Language> wordedIn;
    ParagraphMeasure said;
    QString doer;
    QString device;
    QString when;
    // Measured once per wording: layouts ask for heights many times over.
    qreal doerWidth = 0;
    qreal deviceWidth = 0;
    qreal timeWidth = 0;
};

// Before and after, the note on rates and the device, growing open from the top.
class ActivityPanel final : public PaintedControl {
public:
    explicit ActivityPanel(const ActivityItem &item, QWidget *parent = nullptr);

    void setOpen(bool open, Motion how);
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    QString spokenName() const override;
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Boxes {
        QRectF before;
        QRectF arrow;
        QRectF after;
        qreal height = 0;
    };
    Boxes boxesAt(qreal width) const;
    qreal fullHeight(qreal width) const;
    void word();
    void paintBox(QPainter &painter, const QRectF &box, const QString &label, const QString &value, bool before) const;

    const ActivityItem &entry;
    std::optional<Language> wordedIn;
    std::optional<BeforeAfter> pair;
    QString note;
    QString device;
    ValueAnimation growth;
};
