#pragma once
// The dashboard's blocks: the key-figure cards, the chart card and the five cards under it. Each
// is built once and told a new answer in place, painting its words again without making a
// widget, so a re-read keeps focus and shows no flicker. Every link goes through `go`.

#include "core/routing/location.h"
#include "core/widgets/controls/painted_control.h"
#include "core/widgets/controls/text_look.h"
#include "core/widgets/painted_items.h"
#include "core/widgets/pressable_items_view.h"
#include "dash_words.h"

#include <QWidget>

#include <functional>

class LinkButton;
class RepBars;
class TolloraCard;

using DashGo = std::function<void(const Location &)>;

// Cells in equal columns `gap` apart, as many as `columnsAt` gives for the width; every cell of
// a row as high as the row's tallest, rows `gap` apart.
class EqualRows final : public QWidget {
    Q_OBJECT
public:
    EqualRows(QList<QWidget *> cells, std::function<int(int width)> columnsAt, int gap, QWidget *parent = nullptr);

    const QList<QWidget *> &cells() const { return parts; }
    void replace(int index, QWidget *cell);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return { 0, heightForWidth(1) }; }

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<QRect> placesAt(int width) const;

    QList<QWidget *> parts;
    std::function<int(int)> columnsAt;
    int gap;
};

// A paragraph of runs in a text look, wrapped to the width.
class RunsText final : public PaintedControl {
    Q_OBJECT
public:
    explicit RunsText(const TextLook &look, QWidget *parent = nullptr);

    // Each run's colour a field of the set, read at paint time.
    struct Run {
        QString text;
        QColor TolloraColors::*color = &TolloraColors::muted;
        bool bold = false;

        bool operator==(const Run &) const = default;
    };
    void setRuns(QList<Run> runs);
    QString text() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override { return { 200, heightForWidth(200) }; }
    QSize minimumSizeHint() const override { return { 0, heightForWidth(1) }; }

protected:
    QString spokenName() const override { return text(); }
    void paintEvent(QPaintEvent *event) override;

private:
    QList<TextRun> painted() const;

    const TextLook &look;
    QList<Run> runs;
};

// One key figure: icon and label, the figure shrunk to fit, its sub text and its change line.
class KpiFace final : public PaintedControl {
    Q_OBJECT
public:
    explicit KpiFace(Dash::Kpi kpi, QWidget *parent = nullptr);

    const Dash::Kpi &kpi() const { return shown; }
    void setKpi(Dash::Kpi kpi);
    // What screen readers call the card: its label and figure.
    QString cardName() const { return shown.label + u' ' + shown.value; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override { return { 200, heightForWidth(200) }; }
    QSize minimumSizeHint() const override { return { 0, heightForWidth(1) }; }

protected:
    QString spokenName() const override;
    void paintEvent(QPaintEvent *event) override;

private:
    const TextLook &valueLook() const;

    Dash::Kpi shown;
};

// The eight key figures, 4 across from 900 wide, else 2, 14 apart.
class KpiCards final : public QWidget {
    Q_OBJECT
public:
    static constexpr int gap = 14;
    static constexpr int wideFrom = 900;

    KpiCards(QList<Dash::Kpi> kpis, DashGo go, QWidget *parent = nullptr);

    void setKpis(QList<Dash::Kpi> kpis);
    QList<KpiFace *> faces() const;

private:
    QWidget *card(const Dash::Kpi &kpi);

    DashGo go;
    EqualRows *grid;
};

// The information line under the figures for a year with none before it.
class DashNote final : public PaintedControl {
    Q_OBJECT
public:
    explicit DashNote(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return words; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override { return { 400, heightForWidth(400) }; }

protected:
    QString spokenName() const override { return words; }
    void paintEvent(QPaintEvent *event) override;

private:
    QString words;
};

// A card's head: the bold title with its small sub word, and a link at the right.
class CardHead final : public QWidget {
    Q_OBJECT
public:
    CardHead(QWidget *parent = nullptr);

    void setWords(const QString &title, const QString &sub, const QString &link, std::function<void()> onTap);

private:
    RunsText *title;
    LinkButton *link = nullptr;
    QString linkText;
    std::function<void()> onTap;
};

// A small table: the first column takes what the fixed ones leave, 8 apart; tappable rows are
// items "mini-<first cell>" the arrows walk.
class MiniTableView final : public PressableItemsView, public PaintedItems {
    Q_OBJECT
public:
    MiniTableView(DashGo go, QWidget *parent = nullptr);

    void setTable(Dash::MiniTable table);
    const Dash::MiniTable &table() const { return shown; }
    // The cells' places on a line of `width`, left to right.
    static QList<QRectF> cellsAt(const QList<qreal> &widths, qreal width);

    int itemsStamp() const override { return stamp; }
    QList<PaintedItem> paintedItems() const override;
    void pressItem(const QString &key) override;
    QString itemsName() const override { return shown.head.value(0); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override { return { 300, heightForWidth(300) }; }
    QSize minimumSizeHint() const override { return { 0, heightForWidth(1) }; }

protected:
    int pressableCount() const override { return int(tappable.size()); }
    QRect pressablePlace(int index) const override;
    void pressPressable(int index) override;
    void paintEvent(QPaintEvent *event) override;

private:
    qreal rowTop(qsizetype row) const;
    qreal rowHeight(const Dash::MiniRow &row) const;

    DashGo go;
    Dash::MiniTable shown;
    QList<int> tappable;
    int stamp = 0;
};

// A card of the dashboard: a head, then a body told each answer.
class DashCard : public QWidget {
    Q_OBJECT
public:
    void setDash(const RepDashboard &dash);

protected:
    DashCard(const QString &key, DashGo go, QWidget *parent);
    // Lays the body under the head.
    void setBody(QWidget *body);
    virtual void showDash(const RepDashboard &dash) = 0;

    DashGo go;
    CardHead *head;
    TolloraCard *frame;

private:
    QWidget *column;
};

// The chart card: title, the bars, the legend and the line under them.
class ChartCard final : public DashCard {
    Q_OBJECT
public:
    ChartCard(DashGo go, std::function<void(const QString &key)> onPick, QWidget *parent = nullptr);

    void setPicked(const std::optional<QString> &key);
    void setPhone(bool phone);
    RepBars *bars() const { return chart; }

protected:
    void showDash(const RepDashboard &dash) override;

private:
    void showChart();
    void showLine();

    std::function<void(const QString &)> onPick;
    std::optional<RepDashboard> dash;
    std::optional<QString> picked;
    bool phone = false;
    RepBars *chart;
    class Legend;
    Legend *legend;
    QWidget *lineBox;
    RunsText *line;
    LinkButton *lineLink;
    std::optional<Location> lineTarget;
};

// Tour operators or room types in a small table, compact below 900.
class MiniCard final : public DashCard {
    Q_OBJECT
public:
    enum class Kind { operators, types };

    MiniCard(Kind kind, DashGo go, QWidget *parent = nullptr);

    void setCompact(bool compact);
    MiniTableView *view() const { return table; }

protected:
    void showDash(const RepDashboard &dash) override;

private:
    Kind kind;
    bool compact = false;
    std::optional<RepDashboard> dash;
    MiniTableView *table;
};

class MoneyCard final : public DashCard {
    Q_OBJECT
public:
    explicit MoneyCard(DashGo go, QWidget *parent = nullptr);

protected:
    void showDash(const RepDashboard &dash) override;

private:
    class Body;
    Body *body;
};

class DuesCard final : public DashCard {
    Q_OBJECT
public:
    explicit DuesCard(DashGo go, QWidget *parent = nullptr);

protected:
    void showDash(const RepDashboard &dash) override;

private:
    class Body;
    Body *body;
};

class BooksCard final : public DashCard {
    Q_OBJECT
public:
    explicit BooksCard(DashGo go, QWidget *parent = nullptr);

    RepBars *bars() const { return chart; }

protected:
    void showDash(const RepDashboard &dash) override;

private:
    RepBars *chart;
    RunsText *sentence;
};
