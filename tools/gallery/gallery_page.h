#pragma once
// The page of a gallery section: rows of specimens on the page colour, each row under a caption.
// Specimens sit in equal cells that wrap at narrow widths, with room around them for shadows and
// rings.

#include <QList>
#include <QMargins>
#include <QWidget>

class QVBoxLayout;

class GalleryPage final : public QWidget {
    Q_OBJECT
public:
    explicit GalleryPage(QWidget *parent = nullptr);

    // One row of controls in cells at least `cellWidth` wide, each control at its own size.
    void addRow(const QString &caption, const QList<QWidget *> &controls, int cellWidth = 160, QMargins room = {});
    // The same on the page band's gradient, for the buttons drawn on it.
    void addBandRow(const QString &caption, const QList<QWidget *> &controls, int cellWidth = 160);
    // Controls that take the width they are given, one under the other.
    void addWide(const QString &caption, const QList<QWidget *> &controls, QMargins room = {});

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *grid(const QList<QWidget *> &controls, int cellWidth, QMargins room, bool stretch);
    QVBoxLayout *column;
};
