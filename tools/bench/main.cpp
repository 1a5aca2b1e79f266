// tollora-bench: the figures that matter to a desk, measured offscreen with the real widgets
// and models; meant for an optimised build. One line per figure: "<name> <median> <unit> (n=<runs>)".

#include "bench_home.h"
#include "figure.h"
#include "inside_run.h"
#include "kept_files.h"
#include "shipped_fonts.h"
#include "x_display.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <exception>

namespace {

// What the command line asked for. An empty only stands for every figure, and an empty inside for
// the normal run.
struct Options {
    bool list = false;
    RunPlan plan;
    QStringList only;
    QString inside;
    QString keep;
};

Options readOptions(const QApplication &application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Measures the figures that matter to a desk."));
    parser.addHelpOption();
    const QCommandLineOption list(QStringLiteral("list"), QStringLiteral("Prints the names of the figures."));
    const QCommandLineOption only(QStringLiteral("only"), QStringLiteral("Measures only the figures named after the options."));
    const QCommandLineOption smoke(QStringLiteral("smoke"), QStringLiteral("One run of each figure, to prove they still work."));
    const QCommandLineOption keep(QStringLiteral("keep"), QStringLiteral("Writes the files the figures make into the folder."),
        QStringLiteral("DIR"));
    QCommandLineOption inside(QString::fromLatin1(inside_run::option), QStringLiteral("Measures one figure in this process."),
        QStringLiteral("name"));
    QCommandLineOption warmups(QStringLiteral("warmups"), QStringLiteral("Warm-up runs."), QStringLiteral("count"));
    QCommandLineOption runs(QStringLiteral("runs"), QStringLiteral("Measured runs."), QStringLiteral("count"));
    // Done before addOptions, which copies the options: a flag set later would not reach the
    // parser. These three are for the child process that valuesInside starts.
    for (QCommandLineOption *internal : {&inside, &warmups, &runs})
        internal->setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({list, only, smoke, keep, inside, warmups, runs});
    parser.addPositionalArgument(QStringLiteral("names"), QStringLiteral("The figures --only measures."), QStringLiteral("[NAME…]"));
    // Ends the program itself on --help or an unknown option.
    parser.process(application);

    Options options {.list = parser.isSet(list), .inside = parser.value(inside), .keep = parser.value(keep)};
    // Smoke replaces the whole plan first, so --warmups and --runs given with it still win.
    if (parser.isSet(smoke))
        options.plan = RunPlan::smoke();
    if (parser.isSet(warmups))
        options.plan.warmups = parser.value(warmups).toInt();
    // At least one run: 0, or a word that toInt reads as 0, becomes 1.
    if (parser.isSet(runs))
        options.plan.runs = qMax(1, parser.value(runs).toInt());
    // Names without --only are ignored, and --only without names leaves the list empty, which
    // measures every figure.
    if (parser.isSet(only))
        options.only = parser.positionalArguments();
    return options;
}

bool known(const QString &name)
{
    for (const Figure &figure : allFigures())
        if (figure.name == name)
            return true;
    return false;
}

// Gives the exit code: 2 for an unknown name, found before anything is measured, 1 when a figure
// threw, otherwise 0, even if a figure was left out for want of a display.
int measure(const Options &options)
{
    for (const QString &name : options.only) {
        if (!known(name)) {
            std::fprintf(stderr, "No figure is named %s; --list names them.\n", qUtf8Printable(name));
            return 2;
        }
    }
    int failures = 0;
    // Goes by the order of allFigures, not of the command line, so a name given twice is measured
    // once.
    for (const Figure &figure : allFigures()) {
        if (!options.only.isEmpty() && !options.only.contains(figure.name))
            continue;
        if (figure.onDisplay && !xServerPid()) {
            std::fprintf(stderr, "%s left out: DISPLAY names no X display served here\n", qUtf8Printable(figure.name));
            continue;
        }
        try {
            for (const FigureLine &line : figure.measure(options.plan))
                std::printf("%s\n", qUtf8Printable(line.text()));
        } catch (const std::exception &failure) {
            std::fprintf(stderr, "%s failed: %s\n", qUtf8Printable(figure.name), failure.what());
            ++failures;
        }
        // Piped output is buffered in blocks; flushing here lets a long run be followed and keeps
        // the finished lines if a later figure crashes the process.
        std::fflush(stdout);
    }
    return failures ? 1 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Set before QApplication, which reads it when it is built; a -platform argument still
    // overrides it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Made before the application and, as locals go in reverse order, destroyed after it.
    const BenchHome home;
    QApplication application(argc, argv);
    const Options options = readOptions(application);
    try {
        keepFilesIn(options.keep);
        loadShippedFonts();
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 2;
    }
    // Comes after the fonts are loaded, so the child measures with the same fonts as the parent,
    // and wins over --list.
    if (!options.inside.isEmpty())
        return writeValuesInside(options.inside, options.plan);
    if (options.list) {
        for (const Figure &figure : allFigures())
            std::printf("%s\n", qUtf8Printable(figure.name));
        return 0;
    }
    return measure(options);
}
