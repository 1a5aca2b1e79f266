#pragma once
// The page of one bill on phones and tablets: the page frame with its header ("Bills & dues" until
// the bill is at hand, then its number) over the bill's detail in a card. Pull-to-refresh reads
// the bill again.

#include <QWidget>

#include <optional>

class BillHolder;
class PageHeader;
class ProviderContainer;
class Router;

class BillDetailPage final : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxWidth = 760;

    BillDetailPage(ProviderContainer &container, Router &router, const QString &billId, QWidget *parent = nullptr);

    QString billId() const { return id; }
    PageHeader *header() const { return head; }
    BillHolder *holder() const { return held; }

protected:
    bool event(QEvent *event) override;

private:
    void retitle();

    QString id;
    std::optional<QString> number;
    PageHeader *head;
    BillHolder *held;
};
