#pragma once
// Small views of the check-in's rooms column: a booked type's counter, the tinted boxes of the
// without-AC choice and the to-clean warning, and the legend of the tiles.

#include "core/widgets/controls/painted_control.h"

#include <functional>
#include <optional>

class QVBoxLayout;

// "Deluxe 1/2": green with a check mark once every booked room of the type is in or picked.
class TypeCounter final : public PaintedControl {
    Q_OBJECT
public:
    TypeCounter(const QString &name, qint64 got, qint64 booked, QWidget *parent = nullptr);

    bool done() const { return got >= booked; }
    QSize sizeHint() const override;

protected:
    QString spokenName() const override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString numbers() const;

    QString name;
    qint64 got;
    qint64 booked;
};

// A box of radius 12 in colours of the set (ground, border) with an icon at the top left in
// the ink; the content goes in `inside()`.
class IconNoteBox final : public QWidget {
public:
    struct Tint {
        QColor ground;
        QColor border;
        QColor ink;
    };
    using TintOf = std::function<Tint(const TolloraColors &)>;

    IconNoteBox(TintOf tint, const QString &icon, QWidget *parent = nullptr);

    QVBoxLayout *inside() const { return content; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TintOf tint;
    QString icon;
    QVBoxLayout *content;
};

IconNoteBox::Tint skyTint(const TolloraColors &c);
IconNoteBox::Tint cleanTint(const TolloraColors &c);

// A place in a column holding one view, made again only when the key of what it shows changes,
// so a redraw that changes nothing there leaves its buttons and their presses alone.
class KeyedSlot final : public QWidget {
public:
    explicit KeyedSlot(QWidget *parent = nullptr);

    // `make` may give none: the slot is hidden then.
    void fill(const QString &key, const std::function<QWidget *()> &make);

private:
    std::optional<QString> shownKey;
};

// The swatches of the tiles with their words; "To clean" only while the hotel cleans.
QWidget *checkInLegend(const Ctx &ctx, bool cleanOn);
