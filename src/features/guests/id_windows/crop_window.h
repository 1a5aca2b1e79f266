#pragma once
// The crop window: the picked photo cut down to the card by its corners or moved whole, turned a
// quarter at a time, and made into the JPEG that is sent.

#include "features/guests/id_image.h"
#include "photo_canvas.h"

#include <QByteArray>

#include <qcoro/qcorotask.h>

#include <optional>

class DeskFrame;
class KitLabel;
class ProviderContainer;
class SmallButton;

class CropCanvas final : public PhotoCanvas {
public:
    explicit CropCanvas(QWidget *parent = nullptr);

    QRectF crop() const { return cut; }
    void setCrop(const QRectF &crop);
    CropHandle activeHandle() const { return handle; }

protected:
    void drawOver(QPainter &painter, const ImageFit &fit) override;
    void dragStarted(const QPointF &imagePoint) override;
    void dragMoved(const QPointF &imagePoint) override;
    void dragEnded() override { handle = CropHandle::none; }

private:
    QRectF cut;
    CropHandle handle = CropHandle::none;
    QPointF grab;
};

class CropWindow final : public QWidget {
public:
    static constexpr int windowWidth = 760;
    static constexpr int windowHeight = 760;

    CropWindow(const Ctx &ctx, QImage image, QWidget *parent = nullptr);

    const QImage &image() const { return picture; }
    CropCanvas *canvas() const { return view; }
    void turn();
    void whole();
    // Makes the JPEG of the cut on the worker and closes with it; once.
    QCoro::Task<> use();

private:
    void showPicture();

    QImage picture;
    CropCanvas *view;
    SmallButton *turnButton;
    SmallButton *wholeButton;
    KitLabel *making;
    bool busy = false;
};

// What the crop window gave: the JPEG of the cut photo, or why the photo could not be read. Both
// are none when the asking screen went while it was read, or the window was shut.
struct Cropped {
    std::optional<QByteArray> jpeg;
    std::optional<IdImage::ReadProblem> problem;
};

QCoro::Task<Cropped> openCropWindow(ProviderContainer &container, QWidget *context, QByteArray bytes);
