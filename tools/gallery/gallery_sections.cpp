#include "gallery_sections.h"

// A new section adds its file to gallery.cmake, its function to gallery_sections.h and one entry here.
const QList<GallerySection> &gallerySections()
{
    static const QList<GallerySection> sections { controlsSection(), roomsSection(), brandSection(), bandSection(), kitsSection(), printSection(),
        billsSection(), reportSection(), accountsSection(), dashboardSection() };
    return sections;
}
