#include "app_fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QHash>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace AppFonts {

namespace {

// The family the Hind Siliguri files declare ("Hind Siliguri").
QString hindFamily = hindSiliguri;

// Folders already taken, with their file counts: a second registration of the same files would
// keep a second copy of every face in the font database.
QHash<QString, int> takenFolders;

// The icon face and the tabular copy: no first frame shows them, and registering them is a good
// part of a start's font work, so a start may leave them until a screen first asks for them.
const QLatin1String laterFaces[] { QLatin1String("OutfitTabular-"), QLatin1String("material-icons-") };

struct WaitingFaces {
    std::atomic<bool> any = false;
    std::mutex mutex;
    QFileInfoList files;
};

WaitingFaces &waitingFaces()
{
    static WaitingFaces waiting;
    return waiting;
}

QFileInfoList fontFiles(const QDir &dir)
{
    return dir.entryInfoList({QStringLiteral("*.woff"), QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files,
                             QDir::Name);
}

bool isLaterFace(const QFileInfo &file)
{
    const QString name = file.fileName();
    return std::any_of(std::begin(laterFaces), std::end(laterFaces), [&](QLatin1String start) { return name.startsWith(start); });
}

int registerFonts(const QFileInfoList &files)
{
    int loaded = 0;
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
    return loaded;
}

// Documents are drawn off the UI thread too: whichever thread asks first registers them, and
// the others wait until it has.
void registerWaitingFaces()
{
    WaitingFaces &waiting = waitingFaces();
    if (!waiting.any.load(std::memory_order_acquire))
        return;
    const std::lock_guard lock(waiting.mutex);
    if (waiting.files.isEmpty())
        return;
    registerFonts(std::exchange(waiting.files, {}));
    waiting.any.store(false, std::memory_order_release);
}

} // namespace

int load(const QString &assetsPath)
{
    const int taken = loadForStart(assetsPath);
    registerWaitingFaces();
    return taken;
}

int loadForStart(const QString &assetsPath)
{
    const QDir dir(assetsPath + QStringLiteral("/fonts"));
    const QString folder = dir.canonicalPath();
    if (const auto known = takenFolders.constFind(folder); known != takenFolders.cend())
        return known.value();
    QFileInfoList now;
    QFileInfoList later;
    for (const QFileInfo &file : fontFiles(dir))
        (isLaterFace(file) ? later : now) << file;
    WaitingFaces &waiting = waitingFaces();
    {
        const std::lock_guard lock(waiting.mutex);
        waiting.files << later;
        waiting.any.store(!waiting.files.isEmpty(), std::memory_order_release);
    }
    const int taken = registerFonts(now) + int(later.size());
    if (taken > 0)
        takenFolders.insert(folder, taken);
    return taken;
}

QStringList textFamilies(bool bengaliFirst, bool tabularFigures)
{
    if (tabularFigures)
        registerWaitingFaces();
    const QString latin = tabularFigures ? outfitTabular : outfit;
    return bengaliFirst ? QStringList { hindFamily, latin } : QStringList { latin, hindFamily };
}

QFont text(qreal pixelSize, int weight, bool tabularFigures)
{
    QFont font;
    font.setFamilies(textFamilies(false, tabularFigures));
    font.setPixelSize(qRound(pixelSize));
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

Paint::ScaledFont icons(qreal pixelSize)
{
    registerWaitingFaces();
    return { QFont(materialIcons), pixelSize };
}

} // namespace AppFonts
