#pragma once
// How a history line and the panel it opens look, worded and measured once per language and
// painted from their top left: the one drawing behind the line widgets of the short lists and
// the history's painted list.

#include "activity_item.h"
#include "activity_look.h"
#include "before_after.h"
#include "core/theme/ctx.h"
#include "core/widgets/controls/paragraph_item.h"

#include <QHash>

#include <chrono>
#include <optional>

class QPainter;

// The badge, the sentence, the doer and the device, the time.
class LineFace {
public:
    // The sentence and the panel stand this far in from the badge's left.
    static constexpr qreal indent = 48;

    // `names`: lower-case e-mails to members' names, for the sentence.
    LineFace(const Ctx &ctx, const ActivityItem &item, const QHash<QString, QString> &names);

    // The time as it reads now; false when its words stay.
    bool retime(const Ctx &ctx, const ActivityItem &item);
    const QString &sentence() const { return said.text(); }
    QString spoken() const;
    qreal heightAt(qreal width) const;
    // `divider`: a line across the top.
    void paint(QPainter &painter, qreal width, const TolloraColors &colors, const Ctx &ctx, bool divider) const;

private:
    struct Columns {
        qreal text = 0;
        qreal time = 0;
    };
    Columns columnsAt(qreal width) const;
    // The doer and the device fit on one line at this text width.
    bool metaOnOneLine(qreal width) const;

    ActivityLook look;
    QString deviceIcon;
    ParagraphMeasure said;
    QString doer;
    QString device;
    QString when;
    // Measured once per wording: layouts ask for heights many times over.
    qreal doerWidth = 0;
    qreal deviceWidth = 0;
    qreal timeWidth = 0;
};

// Before and after, the note on rates and the device.
class PanelFace {
public:
    static constexpr std::chrono::milliseconds openDuration { 260 };

    PanelFace(const Ctx &ctx, const ActivityItem &item);

    QString spoken() const;
    // Open whole.
    qreal heightAt(qreal width) const;
    // Whole from the top; the caller clips it while it grows.
    void paint(QPainter &painter, qreal width, const TolloraColors &colors) const;

private:
    struct Boxes {
        QRectF before;
        QRectF arrow;
        QRectF after;
        qreal height = 0;
    };
    Boxes boxesAt(qreal width) const;
    void paintBox(QPainter &painter, const TolloraColors &colors, const QRectF &box, const QString &label,
        const QString &value, bool before) const;

    std::optional<BeforeAfter> pair;
    QString beforeLabel;
    QString afterLabel;
    QString note;
    QString device;
};
