#pragma once
// Where a share link stands: a dot, up to three lines (its state; whether the guest opened it
// and until when it works, while it works) and, while it works, the button that stops it.
// Keyed "link-status"; the stop button "link-stop". A new link or busy state updates it in place.

#include "core/share_link/share_link.h"

#include <QMargins>
#include <QWidget>

#include <functional>

class QSpacerItem;
class TextBlock;

class LinkStatusLine final : public QWidget {
    Q_OBJECT
public:
    static constexpr QMargins padding { 12, 10, 10, 10 };
    static constexpr qreal radius = 12;
    static constexpr int dotSize = 9;
    static constexpr int dotGap = 10;
    static constexpr int stopGap = 8;

    // Without `onStop` no stop button is offered; `stopping` shows it busy.
    explicit LinkStatusLine(
        const ShareLink &link, std::function<void()> onStop = {}, bool stopping = false, QWidget *parent = nullptr);

    const ShareLink &link() const { return shown; }
    void setLink(const ShareLink &link);
    bool isStopping() const { return stopping; }
    void setStopping(bool stopping);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    class Dot;
    class StopButton;
    void refresh();

    ShareLink shown;
    std::function<void()> onStop;
    bool stopping;
    Dot *dot;
    TextBlock *headline;
    TextBlock *opened;
    TextBlock *notOpened;
    TextBlock *worksTill;
    QSpacerItem *stopSpace;
    StopButton *stop;
};
