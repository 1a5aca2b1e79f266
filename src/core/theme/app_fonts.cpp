#include "app_fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QHash>

namespace AppFonts {

namespace {
// The family the Hind Siliguri files declare ("Hind Siliguri").
QString hindFamily = hindSiliguri;
// Folders already registered, with their file counts: a second registration of the same files
// would keep a second copy of every face in the font database.
QHash<QString, int> loadedFolders;
} // namespace

int load(const QString &assetsPath)
{
    const QDir dir(assetsPath + QStringLiteral("/fonts"));
    const QString folder = dir.canonicalPath();
    if (const auto known = loadedFolders.constFind(folder); known != loadedFolders.cend())
        return known.value();
    int loaded = 0;
    const auto files = dir.entryInfoList({QStringLiteral("*.woff"), QStringLiteral("*.ttf"), QStringLiteral("*.otf")},
                                         QDir::Files, QDir::Name);
    for (const QFileInfo &file : files) {
        const int id = QFontDatabase::addApplicationFont(file.absoluteFilePath());
        if (id < 0) {
            qWarning("Could not load a font file: %s", qPrintable(file.fileName()));
            continue;
        }
        ++loaded;
        for (const QString &family : QFontDatabase::applicationFontFamilies(id)) {
            if (family.startsWith(QLatin1String("Hind Siliguri")))
                hindFamily = family;
        }
    }
    // The files name the family "Hind Siliguri"; screens ask for "HindSiliguri".
    if (hindFamily != hindSiliguri)
        QFont::insertSubstitution(hindSiliguri, hindFamily);
    if (loaded > 0)
        loadedFolders.insert(folder, loaded);
    return loaded;
}

QStringList textFamilies(bool bengaliFirst, bool tabularFigures)
{
    const QString latin = tabularFigures ? outfitTabular : outfit;
    return bengaliFirst ? QStringList { hindFamily, latin } : QStringList { latin, hindFamily };
}

QFont text(qreal pixelSize, int weight)
{
    QFont font;
    font.setFamilies(textFamilies());
    font.setPixelSize(qRound(pixelSize));
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

Paint::ScaledFont icons(qreal pixelSize) { return { QFont(materialIcons), pixelSize }; }

} // namespace AppFonts
