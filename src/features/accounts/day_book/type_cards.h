#pragma once
// The day book's cards per voucher type, which are its type filter: "All Vouchers" and the five
// types, each with its count and amount over the period. On desks they wrap, each a sixth of the
// width (less the gaps), or 150 wide when that comes under 120; compact, one scrolling row.

#include "features/accounts/books/day_book_page.h"

#include <QList>
#include <QWidget>

#include <functional>

class TypeCard;

class TypeCards final : public QWidget {
    Q_OBJECT
public:
    static constexpr int gap = 10;
    static constexpr int narrowest = 120;
    static constexpr int narrowWidth = 150;
    static constexpr int compactHeight = 64;
    static constexpr int compactWidth = 128;
    static constexpr int compactGap = 8;

    // `choose` gets the card's type, empty for all.
    TypeCards(bool compact, std::function<void(const QString &)> choose, QWidget *parent = nullptr);

    void show(const DayBookPage &page, const QString &chosen);
    // A card's width in a row `width` wide.
    static int cardWidth(int width);

    bool hasHeightForWidth() const override { return !compact; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void arrange();

    bool compact;
    QList<TypeCard *> cards;
};
