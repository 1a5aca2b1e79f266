#pragma once
// The frame a record's detail sits in while it is read: the detail once the record is at hand
// (also while it is read again, and after a failed reload), else its error box with "Try again",
// else a loader. It first fills itself once it has joined a window, so its words come in the
// window's language.

#include <QWidget>

#include <functional>

class QVBoxLayout;

class ValueHolder : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal loaderSize = 64;

protected:
    explicit ValueHolder(QWidget *parent = nullptr);

    bool event(QEvent *event) override;

    // Fills the frame from the value at hand; called again on every change once placed.
    virtual void render() = 0;

    bool isPlaced() const { return placed; }
    // Puts the record's first detail in place of the error box or loader.
    void placeDetail(QWidget *detail);
    // Puts the error box (when the read failed) or the loader in place, unless it is already
    // shown for the same error; says whether a detail was taken away.
    bool placeWaiting(bool failed, const QString &error, const QString &errorName, std::function<void()> retry);

private:
    QVBoxLayout *column;
    QString state;
    bool placed = false;
    bool showingDetail = false;
};
