#pragma once
// The cover window: a photo the service refused because its Aadhaar number showed, blacked out
// by hand where the number stands, and made again into a JPEG.

#include "photo_canvas.h"

#include <QByteArray>
#include <QList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class KitLabel;
class ProviderContainer;
class SmallButton;

class CoverCanvas final : public PhotoCanvas {
public:
    explicit CoverCanvas(std::function<void()> onChanged, QWidget *parent = nullptr);

    const QList<QRectF> &covers() const { return boxes; }
    void add(const QRectF &cover);
    void undo();
    void clear();

protected:
    void drawOver(QPainter &painter, const ImageFit &fit) override;
    void dragStarted(const QPointF &imagePoint) override;
    void dragMoved(const QPointF &imagePoint) override;
    void dragEnded() override { start.reset(); }

private:
    void changed();

    std::function<void()> onChanged;
    QList<QRectF> boxes;
    std::optional<QPointF> start;
};

class CoverWindow final : public QWidget {
public:
    static constexpr int windowWidth = 760;
    static constexpr int windowHeight = 760;

    CoverWindow(const Ctx &ctx, QImage image, const QString &message, QWidget *parent = nullptr);

    CoverCanvas *canvas() const { return view; }
    // The main button follows whether there is a cover to save.
    void setCanSave(std::function<void(bool)> follow);
    void coverFirstEight();
    // Makes the JPEG with the covers on the worker and closes with it; once, and only with a cover.
    QCoro::Task<> save();

private:
    void follow();

    QImage picture;
    CoverCanvas *view;
    SmallButton *preset;
    SmallButton *undoButton;
    SmallButton *clearButton;
    std::function<void(bool)> canSave;
    bool busy = false;
};

// The covered JPEG; none when the bytes are no JPEG, the asking screen went while they were
// decoded, or the window was shut.
QCoro::Task<std::optional<QByteArray>> openCoverWindow(
    ProviderContainer &container, QWidget *context, QByteArray bytes, QString message);
