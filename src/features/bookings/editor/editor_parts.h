#pragma once
// The small views of the booking editor's columns, head and foot. Each is drawn from what it is
// given and holds no state of its own; colours are read at paint time.

#include "core/layout/heights_by_width.h"
#include "core/widgets/brand/themed_color.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_look.h"

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <memory>

class QVBoxLayout;
class ProviderContainer;

// A rounded box on a tint of the colour set, with an optional border, holding a column.
class EditorBox : public QWidget {
public:
    EditorBox(ThemedColor fill, qreal radius, QMargins padding, QWidget *parent = nullptr);
    QVBoxLayout *column() const { return layout; }
    void setFill(ThemedColor fill) { background = fill; update(); }
    void setBorder(std::optional<ThemedColor> colour, qreal width = 1)
    {
        border = colour;
        borderWidth = width;
        update();
    }
    // A tint that fades to nothing at three quarters of the width (season rate lines).
    void setFading(bool fading) { fades = fading; update(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ThemedColor background;
    std::optional<ThemedColor> border;
    qreal borderWidth = 1;
    qreal radius;
    bool fades = false;
    QVBoxLayout *layout;
};

// Runs of words in colours of their own (and some semibold) as one wrapping paragraph, worked out
// again for each context, so a theme change recolours it.
class RichLine final : public PaintedControl {
public:
    using Runs = std::function<QList<TextRun>(const Ctx &)>;
    RichLine(Runs runs, const TextLook &look, QWidget *parent = nullptr);
    void setRuns(Runs runs);
    // The line stays as tall as `reserve` would be, so words still to come (an answer awaited)
    // take no new line when they arrive; none for no reserve.
    void setReserve(Runs reserve);
    // The words as read out.
    QString text() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QString spokenName() const override { return text(); }
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    TextLook readableLook() const;
    // The words and the size the measures hold for: the same after a context change or new runs,
    // they are kept.
    QString measuredFor() const;
    void changed();

    Runs runs;
    Runs reserve;
    TextLook look;
    QString measured;
    // Layouts ask again and again while they settle.
    mutable HeightsByWidth heights;
    mutable std::optional<int> unwrapped;
};

// An icon followed by a column's title.
QWidget *columnHead(const QString &icon, const QString &title);
// The stay's two ends side by side, an arrow between: each its label, day and date, and time of
// day.
QWidget *stayEnds(const Ctx &ctx, const QDateTime &checkIn, const QDateTime &checkOut);
// What stays due, or "Paid in full".
QWidget *dueBox(const Ctx &ctx, double due, double paid);

// A foot figure: a small label over a large value, and a struck-through old value under it.
struct EditorFigure {
    QString label;
    QString value;
    ThemedColor colour;
    QString was = {};
};
// Foot figures side by side, their feet on one line.
QWidget *footFigures(const QList<EditorFigure> &figures);

struct EditorHeadOptions {
    bool sheet = false;
    QString title;
    QString subtitle;
    // 1 or 2 in the sheet; 0 for none.
    int step = 0;
    std::function<void()> back;
    QString helpLabel;
    ProviderContainer *container = nullptr;
};

// The title with the subtitle or the step bar, the help link, and the back and close buttons.
QWidget *editorHead(const Ctx &ctx, const EditorHeadOptions &options);
