#pragma once
// The history's records painted in one view: a card per day with its heading over its lines, an
// opened line's before and after beneath it, and "Show more" or the next page's loader at the
// end. Only what is in view is drawn, and each line is worded and measured once per language, so
// an eleventh page lays out and paints as fast as the first. Tab walks the lines and "Show more";
// a click, Space or Enter opens a line or asks for more. Screen readers reach every heading, line
// and open panel by name, hear a line as a button with its expanded state and its panel after it,
// and press them. Open lines, the keyboard's line and the scroll stay when the records are read
// again.

#include "activity_faces.h"
#include "core/widgets/lists/painted_list.h"
#include "core/widgets/painted_items.h"
#include "core/widgets/pressable_items_view.h"

#include <QHash>
#include <QList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class BrandLoader;

class HistoryList final : public PressableItemsView, public PaintedItems {
public:
    enum class More { none, button, loading };

    static constexpr qreal loaderSize = 56;
    static inline const QString moreKey = QStringLiteral("activity-more");

    explicit HistoryList(std::function<void()> onMore, QWidget *parent = nullptr);
    ~HistoryList() override;

    // The records shown; those from `from` on are new, and the days they start rise in.
    void setItems(const QList<ActivityItem> &items, qsizetype from);
    // Lower-case e-mails to members' names: the lines are worded again.
    void setNames(const QHash<QString, QString> &names);
    void setMore(More more);
    // The day headings and times again, as a new day names them.
    void retitle();
    QStringList headings() const;
    bool isOpen(qint64 id) const;
    static QString keyOf(qint64 id);
    static QString panelKeyOf(qint64 id);

    int itemsStamp() const override { return stamp; }
    QList<PaintedItem> paintedItems() const override;
    void pressItem(const QString &key) override;
    QString itemsName() const override;
    QString focusedItem() const override;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    int pressableCount() const override;
    QRect pressablePlace(int index) const override;
    void pressPressable(int index) override;
    int accessibleIndexOf(int index) const override;

    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Group {
        qsizetype first = 0;
        qsizetype count = 0;
        QString heading;
    };
    struct Opening;
    struct Entry {
        enum class Kind { head, line, panel, more };
        Kind kind;
        QRectF box;
        int group = -1;
        qsizetype item = -1;
        // Among the pressable entries; -1 for the others.
        int pressable = -1;
    };

    const LineFace &faceOf(qsizetype item) const;
    void flip(qint64 id);
    // The items, their words or their heights changed: laid out again when next asked.
    void changed();
    void layOut(int width) const;
    void ensureLaidOut() const;
    void placeLoader();
    // Before the records change, the key of the keyboard's item; after, the keyboard on it again.
    QString keyboardKey() const;
    void keepKeyboard(const QString &key);
    double riseOf(int group) const;
    void paintGroup(QPainter &painter, int group, const QRect &exposed) const;
    void paintEntry(QPainter &painter, const Entry &entry) const;
    void paintMore(QPainter &painter, const Entry &entry) const;

    std::function<void()> onMore;
    QList<ActivityItem> records;
    QHash<QString, QString> names;
    QList<Group> groups;
    // Groups before it stand in place; the later ones rise in.
    int risingFrom = 0;
    ListRise rise;
    More more = More::none;
    QHash<qint64, std::shared_ptr<Opening>> openings;
    BrandLoader *loader;
    int stamp = 0;

    mutable std::optional<Language> wordedIn;
    mutable std::vector<std::optional<LineFace>> faces;
    mutable QList<Entry> entries;
    // Where each group's entries start in `entries`, and its card.
    mutable QList<std::pair<int, QRectF>> cards;
    mutable QList<int> pressables;
    mutable int laidWidth = -1;
    mutable int laidHeight = 0;
};
