#include "program_memory_figure.h"

#include "board_desk.h"
#include "demo_hotel_folder.h"
#include "demo_run.h"
#include "inside_run.h"
#include "process_use.h"
#include "wait.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString peakName = u"memory.rss.board200"_s;
const QString restName = u"memory.rss.board200.rest"_s;
const QString mebibytes = u"MiB"_s;
constexpr int programRooms = 200;
// Left open this long after its motion ended, the board is at rest.
constexpr auto settling = 2s;

constexpr int demoBookings = 2000;
// The real program shows its splash for 4.4 s before it restores the session.
constexpr auto openLimit = 60s;
// From the click to a page read, laid out, painted and still.
constexpr auto pageSettling = 5s;

// The real program on `demo`, in a home of its own, clicking `item` once its shell shows: its
// resident memory once the page has settled.
double programRestMiB(DemoRun &demo, const QString &item)
{
    const QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"HOME"_s, home.path());
    environment.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
    environment.insert(u"XDG_DATA_HOME"_s, home.filePath(u"data"_s));
    environment.insert(u"XDG_CACHE_HOME"_s, home.filePath(u"cache"_s));
    environment.insert(u"TOLLORA_API_URL"_s, demo.url().toString());
    environment.insert(u"TOLLORA_BENCH_REFRESH"_s, demo.freshSession());
    environment.insert(u"TOLLORA_BENCH_OPEN"_s, item);
    environment.insert(u"LD_PRELOAD"_s, QCoreApplication::applicationDirPath() + u"/libtollora_bench_program_hooks.so"_s);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setStandardErrorFile(QProcess::nullDevice());
    program.start(QCoreApplication::applicationDirPath() + u"/tollora"_s, {});
    const bool opened = waitFor([&] { return program.canReadLine() || program.state() == QProcess::NotRunning; }, openLimit)
        && program.readLine().trimmed() == "opened";
    if (opened)
        runFor(pageSettling);
    const bool running = program.state() == QProcess::Running;
    const double mib = opened && running ? residentMiBOf(program.processId()) : 0;
    program.kill();
    program.waitForFinished();
    if (!opened || !running)
        throw std::runtime_error("the program on the demo never showed " + item.toStdString());
    return mib;
}

QList<FigureLine> programOnDemoLines(const RunPlan &plan, const QString &name, const QString &item)
{
    const DemoHotelFolder folder(programRooms, demoBookings);
    DemoRun demo(folder);
    demo.firstRead();
    return { summarise(name, mebibytes, repeat(plan, [&] { return programRestMiB(demo, item); })) };
}

} // namespace

QList<FigureLine> measureProgramResident(const RunPlan &plan)
{
    QList<double> peaks;
    QList<double> rests;
    for (int run = 0; run < plan.total(); ++run) {
        // Each fresh process writes its peak, then its rest.
        const QList<double> values = valuesInside(peakName, { .warmups = 0, .runs = 1 }, 2);
        if (run < plan.warmups)
            continue;
        peaks << values[0];
        rests << values[1];
    }
    return { summarise(peakName, mebibytes, peaks), summarise(restName, mebibytes, rests) };
}

QList<double> programResidentInside(const RunPlan &)
{
    BoardDesk desk(programRooms);
    desk.reach();
    runFor(settling);
    return { peakResidentMiB(), residentMiB() };
}

QList<FigureLine> measureProgramOnBoard(const RunPlan &plan)
{
    return programOnDemoLines(plan, u"memory.rss.program.board200"_s, u"nav-board"_s);
}

QList<FigureLine> measureProgramOnBills(const RunPlan &plan)
{
    return programOnDemoLines(plan, u"memory.rss.program.bills"_s, u"nav-bills"_s);
}
