#pragma once
// The month chips of the expenses and GST tabs: the books' twelve newest months, the chosen one
// marked, each chip ("month-" and its first day) calling back with its month.

#include "features/accounts/books/books.h"

#include <QDate>
#include <QList>
#include <QWidget>

#include <functional>

class PickChip;

class MonthChips final : public QWidget {
    Q_OBJECT
public:
    static constexpr int gap = 8;
    static constexpr int most = 12;

    MonthChips(const AccBooks &books, const QDate &chosen, std::function<void(const QDate &month)> onPick,
        QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;

private:
    void follow();

    QList<std::pair<QDate, PickChip *>> chips;
};
