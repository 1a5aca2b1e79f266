#pragma once
// The in-window modal layer: a transparent widget over a root (the application's root view, or
// the top-level window when no root installed one) holding the open panels, newest on top. It is
// hidden while nothing is open and lets the pointer through while only exits are still playing.
// Children of the root that take no input (toasts) stay above it: they cannot break the modality.
// Destroying the root closes every panel at once, and their awaiters get no value.

#include "core/overlay/overlay_options.h"

#include <QList>
#include <QWidget>

#include <memory>

class OverlayEntry;
class OverlayOutcome;

class OverlayHost final : public QWidget {
    Q_OBJECT
public:
    // Makes `root` the widget panels opened from inside it cover; they live and die with it.
    static OverlayHost *install(QWidget *root);
    // The layer for `anchor`: of the nearest root above it, else of its window; made on first use.
    static OverlayHost *of(QWidget *anchor);
    // The layer for `anchor` if one exists.
    static OverlayHost *find(const QWidget *anchor);
    // The widget the layer for `anchor` covers (or would cover).
    static QWidget *rootFor(const QWidget *anchor);

    // Opens `panel` on top; `placement` is Window, Sheet or Side.
    std::shared_ptr<OverlayOutcome> push(std::unique_ptr<QWidget> panel, OverlayPlacement placement,
                                         const OverlayOptions &options);
    // The open panels' entries, the lowest first; those already closing are left out.
    QList<OverlayEntry *> openEntries() const;
    // Closes every open panel without asking it (the session they belong to has ended).
    void closeAll();
    // Whether an open panel stands over `widget`: it lies beneath the layer, or in a panel below
    // the top one. What is covered takes no press, from the pointer or a screen reader.
    static bool covers(const QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    explicit OverlayHost(QWidget *root);
    void comeForward();
    void remove(OverlayEntry *entry);
    void takeInputWhileOpen();
};
