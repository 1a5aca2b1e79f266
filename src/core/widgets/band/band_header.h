#pragma once
// Marks a page's header on the band, so the page's BandReach measures it. Every resize or move
// of the header (or of a box between it and the reach, a scrolled page say) asks the reach to
// measure again. Outside every reach it shows its child and reports nothing.

#include <QList>
#include <QPointer>
#include <QWidget>

class BandReach;

class BandHeader final : public QWidget {
    Q_OBJECT
public:
    explicit BandHeader(QWidget *child, QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tellReach();
    // Watches the moves of the boxes between the header and `reach`.
    void watchPathTo(const BandReach *reach);

    QList<QPointer<QWidget>> path;
};
