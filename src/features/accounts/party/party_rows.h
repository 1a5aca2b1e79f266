#pragma once
// The lists of the party panels: rows with a radio mark, a bold title, a muted line and a tag at
// the end, standing in a bordered box with thin lines between them.

#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/tone.h"

#include <QList>

#include <optional>

struct PartyRowTag {
    QString text;
    Tone tone = Tone::Muted;
};

class PartyRadioRow final : public PaintedControl {
public:
    static constexpr qreal markSide = 20;

    PartyRadioRow(const QString &key, const QString &title, const QString &line, bool chosen,
        std::optional<PartyRowTag> tag, std::function<void()> onTap, QWidget *parent = nullptr);

    bool isChosen() const { return isSelected(); }
    QString title() const { return heading; }
    QString line() const { return subline; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    QString spokenName() const override;
    void paintEvent(QPaintEvent *event) override;

private:
    qreal textWidth(int width) const;

    QString heading;
    QString subline;
    std::optional<PartyRowTag> tag;
};

// `rows` in one bordered box, a thin line between each two; the box clips them to its corners.
QWidget *partyBox(const QList<QWidget *> &rows);
