#include "program_memory_figure.h"

#include "board_desk.h"
#include "inside_run.h"
#include "process_use.h"
#include "wait.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString peakName = u"memory.rss.board200"_s;
const QString restName = u"memory.rss.board200.rest"_s;
const QString mebibytes = u"MiB"_s;
constexpr int programRooms = 200;
// Left open this long after its motion ended, the board is at rest.
constexpr auto settling = 2s;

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
