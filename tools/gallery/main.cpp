// Draws every section of the gallery into PNG files: light and dark, English and Bengali, at a
// phone and a desktop width, offscreen.
// Usage: gallery --out DIR

#include "gallery_sections.h"
#include "shoot.h"

#include "core/theme/app_fonts.h"
#include "core/theme/ctx.h"
#include "test_paths.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>
#include <QWidget>

#include <memory>

namespace {

constexpr int widths[] = { 390, 1280 };

QList<ShotSetup> setups()
{
    // Gives 2 x 2 x 2 = 8 setups, with width changing fastest: light English at 390, light English
    // at 1280, light Bengali at 390, and so on to dark Bengali at 1280.
    QList<ShotSetup> all;
    for (const bool dark : { false, true })
        for (const Language language : { Language::En, Language::Bn })
            for (const int width : widths)
                all << ShotSetup { .width = width, .dark = dark, .language = language };
    return all;
}

Ctx contextOf(const ShotSetup &setup)
{
    return { .language = setup.language,
        .colors = setup.dark ? TolloraColors::dark() : TolloraColors::light(),
        .width = qreal(setup.width),
        .reduceMotion = setup.reduceMotion };
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before QApplication, which picks its platform plugin while it is constructed. A
    // value already set by the caller wins.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws every control of Tollora into PNG files."));
    parser.addHelpOption();
    const QCommandLineOption out(
        QStringLiteral("out"), QStringLiteral("Folder for the pictures."), QStringLiteral("DIR"));
    parser.addOption(out);
    parser.process(app);
    // showHelp ends the process with code 2, so the code below runs only when --out was given.
    if (!parser.isSet(out))
        parser.showHelp(2);
    const QDir folder(parser.value(out));
    // Making "." creates the folder with its missing parents, and succeeds when it already exists.
    if (!folder.mkpath(QStringLiteral("."))) {
        qCritical("Cannot make the folder %s", qPrintable(folder.path()));
        return 1;
    }
    AppFonts::load(TestPaths::assets());

    QTextStream said(stdout);
    for (const GallerySection &section : gallerySections()) {
        for (const ShotSetup &setup : setups()) {
            // Every picture gets its own page, deleted with its children at the end of the round.
            const std::unique_ptr<QWidget> page(section.build(contextOf(setup)));
            const QString path = folder.filePath(shotName(section.name, setup) + QStringLiteral(".png"));
            // The first failed save ends the run with code 1; pictures already written stay.
            if (!shoot(page.get(), setup).save(path)) {
                qCritical("Cannot write %s", qPrintable(path));
                return 1;
            }
            // Reached only after a successful save, so stdout lists just the files written.
            said << path << '\n';
        }
    }
    return 0;
}
