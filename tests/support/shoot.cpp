/*
 * Shows a widget offscreen in a chosen theme, language and size, and turns it into an image.
 * shoot() chains showWithContext() and picture(); shotName() and saveShot() serve to name and
 * store the result.
 */
#include "shoot.h"

#include "core/theme/ctx_root.h"
#include "test_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

namespace {

void giveContext(QWidget *widget, const ShotSetup &setup)
{
    CtxRoot *root = CtxRoot::find(widget);
    // A root found on an ancestor does not count: the widget gets its own, so the setup does not
    // change the ancestor's context.
    if (!root || root->root() != widget) {
        new CtxRoot(widget, Ctx{.language = setup.language,
                                .colors = setup.dark ? TolloraColors::dark() : TolloraColors::light(),
                                .width = qreal(setup.width),
                                .reduceMotion = setup.reduceMotion});
        return;
    }
    root->setReduceMotion(setup.reduceMotion);
    root->setLanguage(setup.language);
    root->setDark(setup.dark, Motion::Instant);
}

int heightAt(QWidget *widget, int width)
{
    // Qt gives -1 for a widget without height-for-width, and then the size hint decides.
    const int forWidth = widget->heightForWidth(width);
    return forWidth > 0 ? forWidth : widget->sizeHint().height();
}

} // namespace

void settle()
{
    // Posted work posts more (layouts, deferred deletes): a few rounds reach the end.
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents();
        // A plain sendPostedEvents() can leave deleteLater() objects waiting, so they are asked
        // for by type.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void showWithContext(QWidget *widget, const ShotSetup &setup)
{
    giveContext(widget, setup);
    widget->setAttribute(Qt::WA_DontShowOnScreen);
    // Polished before measuring, since style and fonts can change the size.
    widget->ensurePolished();
    widget->resize(setup.width, setup.height.value_or(heightAt(widget, setup.width)));
    widget->show();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QImage shoot(QWidget *widget, const ShotSetup &setup)
{
    showWithContext(widget, setup);
    return picture(widget, setup.pixelRatio);
}

QImage picture(QWidget *widget, qreal pixelRatio)
{
    // At ratio 2 a 1280 x 800 widget fills 2560 x 1600 pixels; setting the ratio on the image lets
    // render() keep painting in widget units.
    QImage image(widget->size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    widget->render(&image);
    return image;
}

QString shotName(const QString &base, const ShotSetup &setup)
{
    return QStringLiteral("%1-%2-%3-%4")
        .arg(base, setup.dark ? QStringLiteral("dark") : QStringLiteral("light"),
             setup.language == Language::Bn ? QStringLiteral("bn") : QStringLiteral("en"))
        .arg(setup.width);
}

QString saveShot(const QImage &image, const QString &name)
{
    const QDir dir(TestPaths::shotsDir());
    // Creates the folder with its parents, and succeeds when it is already there.
    if (!dir.mkpath(QStringLiteral(".")))
        return {};
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    return image.save(path) ? path : QString();
}
