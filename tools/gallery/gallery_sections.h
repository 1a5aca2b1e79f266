#pragma once
// The sections of the gallery. A section builds one page showing its controls in their states;
// the gallery draws that page in every theme, language and width.

#include <QList>
#include <QString>

#include <functional>

class QWidget;
struct Ctx;

struct GallerySection {
    // Names its pictures: <name>-<light|dark>-<en|bn>-<width>.png.
    QString name;
    // The page, for the context it will be drawn in (its words in that language).
    std::function<QWidget *(const Ctx &ctx)> build;
};

// Every section, in order.
const QList<GallerySection> &gallerySections();

GallerySection controlsSection();
GallerySection roomsSection();
GallerySection brandSection();
GallerySection bandSection();
GallerySection kitsSection();
GallerySection printSection();
GallerySection billsSection();
GallerySection reportSection();
GallerySection accountsSection();
GallerySection dashboardSection();
