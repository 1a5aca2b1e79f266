#pragma once
// The swinging mark ringed by glass notes.

#include <QSizeF>
#include <QWidget>

#include <memory>

class GlassChip;
class RingLayout;
struct RingRule;

class MarkWithNotes final : public QWidget {
    Q_OBJECT
public:
    // `box` is the largest size it may take.
    MarkWithNotes(QSizeF box, bool compact, QWidget *parent = nullptr);
    ~MarkWithNotes() override;

    // Whether a box is at least 200 × 200, room enough for the ringed mark.
    static bool ringFits(QSizeF box);
    // The ringed mark for a box where it fits, else none.
    static std::unique_ptr<MarkWithNotes> ring(QSizeF box);
    // The preferred mark size for a box.
    static double markFor(QSizeF box, bool compact);

    // A new largest size; the notes stay, and are placed again only when the ring's numbers change.
    void setBox(QSizeF box);

    // False when the box is too small for notes: the mark and its halo alone.
    bool showsNotes() const { return !haloOnly; }
    // The mark size laid out last (0 before the first layout).
    double markShown() const;
    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;

private:
    void readWords();
    void setRule(const RingRule &rule);
    void placeSolo();

    QSizeF box;
    bool compact;
    bool haloOnly = false;
    // The mark ringed by the notes, filling this view.
    QWidget *ringBox;
    RingLayout *ring_;
    QList<GlassChip *> chips;
    // The mark alone, centred, when the box is too small for notes.
    QWidget *solo;
};
