#pragma once
// The two frames of one entry: the drawer at the right of the accounts page on desktops, and the
// entry's own page on tablets and phones, each around the same body.

#include "core/state/notifier.h"
#include "core/widgets/drawer/side_drawer.h"

#include <QString>
#include <QWidget>

#include <optional>

class PageHeader;
class ProviderContainer;
class Router;
class VoucherBody;

// Where the entry's page was opened from, for its back; none when it was opened directly.
class EntryOpener : public Notifier<std::optional<QString>> {
public:
    void set(std::optional<QString> location) { setState(std::move(location)); }

protected:
    std::optional<QString> build(Ref &) override { return std::nullopt; }
};

extern const NotifierProvider<EntryOpener> entryOpenerProvider;

// Its width is the accounts page's slot's.
class VoucherDrawer final : public SideDrawer {
    Q_OBJECT
public:
    // Another entry is another drawer: its body and old copy start afresh.
    VoucherDrawer(ProviderContainer &container, Router &router, const QString &voucherId, bool autofocus,
        QWidget *parent = nullptr);

    const QString &voucherId() const { return id; }
    VoucherBody *body() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    ProviderContainer &container;
    QString id;
    bool autofocus;
};

class VoucherPage final : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxWidth = 1320;

    VoucherPage(ProviderContainer &container, Router &router, const QString &voucherId, QWidget *parent = nullptr);

    PageHeader *header() const { return head; }
    VoucherBody *body() const { return held; }
    // Back to the opener, else the day book.
    void goBack();

protected:
    bool event(QEvent *event) override;

private:
    void retitle();

    ProviderContainer &container;
    Router &router;
    PageHeader *head;
    VoucherBody *held;
};
