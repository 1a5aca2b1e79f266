#pragma once
// Paints around a widget, beyond its own rectangle: card shadows, selection rings. A widget cannot
// paint outside itself, so the painting is done by an underlay in the nearest ancestor that has
// room for it; wrappers exactly as large as the widget (RiseIn, Pressable) have none and are
// passed over. The underlay lies just under the branch that holds the widget, as a parent paints
// under its children, follows the widget wherever it moves and hides while the widget is hidden.

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRectF>

#include <functional>

class QPainter;
class QWidget;

class PaintBeyond final : public QObject {
    Q_OBJECT
public:
    // Paints in coordinates where `box` is the widget's own rectangle.
    using Painting = std::function<void(QPainter &painter, const QRectF &box)>;

    // `reach`: how far the painting goes beyond the widget on each side. Owned by `widget`.
    PaintBeyond(QWidget *widget, QMargins reach, Painting painting);
    ~PaintBeyond() override;

    void setReach(QMargins reach);
    // Paints again, for a change of what is painted.
    void update();
    // The ancestor painted on; none while the widget has no parent.
    QWidget *host() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Underlay;
    void follow();
    void watch(QWidget *link);

    QWidget *widget;
    QMargins reach;
    Painting painting;
    QPointer<Underlay> underlay;
    QList<QPointer<QWidget>> watched;
};
