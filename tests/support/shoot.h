#pragma once
// Renders a widget to a picture as a screen would show it: at a width, in a theme and a language,
// offscreen. Pictures for review are written under <build>/shots/.

#include "l10n/language.h"

#include <QImage>
#include <QString>

#include <optional>

class QWidget;

struct ShotSetup {
    int width = 1280;
    // Without one, the height the widget asks for at that width.
    std::optional<int> height;
    bool dark = false;
    Language language = Language::En;
    // End states at once, so the picture shows what stays on screen.
    bool reduceMotion = true;
    qreal pixelRatio = 1;
};

// Runs what has been posted, so a view shows what it was just told.
void settle();

// Gives `widget` the setup's context (its own root, or the one it has), sizes it and shows it
// offscreen: a window for view tests.
void showWithContext(QWidget *widget, const ShotSetup &setup);
// showWithContext, then a picture of it.
QImage shoot(QWidget *widget, const ShotSetup &setup);
// The picture of a widget on screen now.
QImage picture(QWidget *widget, qreal pixelRatio = 1);
// "<base>-<light|dark>-<en|bn>-<width>".
QString shotName(const QString &base, const ShotSetup &setup);
// Writes <build>/shots/<name>.png and returns its path; an empty path when it could not.
QString saveShot(const QImage &image, const QString &name);
