#include "editor_figure.h"

#include "bench_state.h"
#include "core/async/sleep.h"
#include "core/overlay/overlay.h"
#include "core/state/provider_container.h"
#include "core/theme/ctx_root.h"
#include "doc_figure.h"
#include "features/bookings/booking_state.h"
#include "features/bookings/editor/booking_editor.h"
#include "features/setup/setup_data/setup_state.h"
#include "wait.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// Named: the benchmark compiles a folder at a time, so its helpers must not meet others'.
namespace editor_figure {

constexpr int width = 1280;
constexpr int height = 860;
// A local service answers a read in a few milliseconds.
constexpr auto answerDelay = 5ms;
// The editor counts as settled once nothing was painted for this long.
constexpr auto stillFor = 300ms;
constexpr std::chrono::milliseconds longest = 5s;
constexpr auto frameSpan = 16ms;

// The sample's dates as the demo service writes them: {"$daysFromStart": n} is n days from today.
QJsonValue datedFromToday(const QJsonValue &value)
{
    if (value.isArray()) {
        QJsonArray items;
        for (const QJsonValue &item : value.toArray())
            items.append(datedFromToday(item));
        return items;
    }
    if (!value.isObject())
        return value;
    const QJsonObject object = value.toObject();
    if (object.contains(u"$daysFromStart"_s))
        return QDate::currentDate().addDays(object.value(u"$daysFromStart"_s).toInt()).toString(Qt::ISODate);
    QJsonObject dated;
    for (auto it = object.begin(); it != object.end(); ++it)
        dated.insert(it.key(), datedFromToday(it.value()));
    return dated;
}

// The demo service's sea-view lodge: four room types, 24 rooms, two seasons.
SetupData sampleLodge()
{
    QFile file(QStringLiteral(TOLLORA_DEMO_DATA "/hotels/sagarika-digha/setup.json"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the sample hotel's setup cannot be read");
    return SetupData::fromJson(datedFromToday(QJsonDocument::fromJson(file.readAll()).object()).toObject(), u"h1"_s);
}

// Every room in service free but one of each type.
StayAvailability freeRoomsOf(const SetupData &setup)
{
    StayAvailability answer;
    for (const RoomType &type : setup.roomTypes()) {
        const auto inService = qint64(std::count_if(setup.rooms().cbegin(), setup.rooms().cend(),
            [&](const Room &room) { return room.roomTypeId == type.id && !room.underRepair; }));
        answer.types.append(TypeFree { type.id, inService, std::max<qint64>(0, inService - 1), {} });
    }
    return answer;
}

FreeDays freeDaysOf(const SetupData &setup, const MonthFreeKey &key)
{
    FreeDays days;
    const QDate first = QDate::fromString(key.month + u"-01"_s, Qt::ISODate);
    for (QDate day = first; day.month() == first.month(); day = day.addDays(1))
        days.insert(day.toString(Qt::ISODate), qint64(setup.rooms().size()) - day.day() % 5);
    return days;
}

class SampleSetup final : public SetupController {
public:
    explicit SampleSetup(SetupData setup)
        : setup(std::move(setup))
    { }

protected:
    QCoro::Task<SetupData> build(Ref &) override { co_return SetupData(setup); }

private:
    SetupData setup;
};

// What the window showed in one painted frame: its pixels, and where every shown part of the
// editor stood.
struct Frame {
    double at = 0;
    QImage picture;
    QHash<const QWidget *, QRect> places;
};

QHash<const QWidget *, QRect> placesIn(QWidget *editor)
{
    QHash<const QWidget *, QRect> places;
    if (!editor)
        return places;
    for (QWidget *part : editor->findChildren<QWidget *>())
        if (part->isVisible())
            places.insert(part, QRect(part->mapTo(editor, QPoint()), part->size()));
    return places;
}

// Whether every part shown in both frames stands in the same place: a loader giving way to
// what it held the place of moves nothing.
bool samePlaces(const Frame &one, const Frame &other)
{
    if (one.places.isEmpty() != other.places.isEmpty())
        return false;
    for (auto it = one.places.cbegin(); it != one.places.cend(); ++it)
        if (other.places.contains(it.key()) && other.places.value(it.key()) != it.value())
            return false;
    return true;
}

// Records a frame each time the window paints what changed, leaving out the benchmark's own
// pictures of it.
class FrameRecorder final : public QObject {
public:
    explicit FrameRecorder(QWidget *window)
        : window(window)
    {
        clock.start();
        qApp->installEventFilter(this);
    }
    ~FrameRecorder() override { qApp->removeEventFilter(this); }

    QList<Frame> frames;
    QElapsedTimer clock;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (grabbing)
            return false;
        if (event->type() == QEvent::Paint) {
            auto *widget = qobject_cast<QWidget *>(watched);
            if (widget && (widget == window || window->isAncestorOf(widget)))
                painted = true;
            return false;
        }
        if (watched != window || event->type() != QEvent::UpdateRequest)
            return false;
        // The window paints now, so what it painted can be seen before anything else runs.
        static_cast<QObject *>(window)->event(event);
        if (std::exchange(painted, false))
            record();
        return true;
    }

private:
    // The time of a frame leaves out the pictures taken of the frames before it: the program
    // takes none.
    void record()
    {
        const qint64 at = clock.nsecsElapsed() - recording;
        QElapsedTimer taking;
        taking.start();
        grabbing = true;
        frames.append({ double(at) / 1e6, window->grab().toImage(), placesIn(window->findChild<BookingEditor *>()) });
        grabbing = false;
        recording += taking.nsecsElapsed();
    }

    QWidget *window;
    bool painted = false;
    bool grabbing = false;
    qint64 recording = 0;
};

struct EditorBench {
    EditorBench()
        : setup((loadShippedFonts(), sampleLodge()))
        , container({ sharedPrefsProvider.overrideWithValue(std::make_shared<NoPrefs>()),
              currentHotelProvider.overrideWith([] {
                  return std::make_unique<OpenHotel>(
                      QStringList { u"booking.create"_s, u"booking.rate_change"_s, u"money.collect"_s });
              }),
              setupProvider.overrideWith([this] { return std::make_unique<SampleSetup>(setup); }),
              availabilityProvider.overrideWith([this](Ref &, const AvailabilityKey &) -> QCoro::Task<StayAvailability> {
                  co_await sleepFor(answerDelay);
                  co_return freeRoomsOf(setup);
              }),
              monthFreeProvider.overrideWith([this](Ref &, const MonthFreeKey &key) -> QCoro::Task<FreeDays> {
                  co_await sleepFor(answerDelay);
                  co_return freeDaysOf(setup, key);
              }) })
    {
        new CtxRoot(&window, Ctx { .width = width, .reduceMotion = true });
        window.resize(width, height);
        window.show();
        // The desk reads the setup long before anyone books.
        container.watch(setupProvider, &window, [](const AsyncValue<SetupData> &) { });
        if (!waitFor([&] { return container.read(setupProvider).hasValue(); }, longest))
            throw std::runtime_error("the sample setup did not load");
        runFor(stillFor);
    }

    // Opens the editor, records every frame until it is still, and closes it again.
    QList<Frame> open()
    {
        QList<Frame> frames = framesOfOpening();
        if (auto *editor = window.findChild<BookingEditor *>())
            Overlay::close(editor);
        runFor(stillFor);
        if (frames.isEmpty() || frames.constLast().places.isEmpty())
            throw std::runtime_error("the editor was never painted");
        return frames;
    }

    QList<Frame> framesOfOpening()
    {
        FrameRecorder recorder(&window);
        openBookingEditor(container, &window, { .date = QDate::currentDate().addDays(3) });
        qsizetype seen = 0;
        QElapsedTimer still;
        still.start();
        while (still.elapsed() < stillFor.count() && recorder.clock.elapsed() < longest.count()) {
            runFor(frameSpan);
            if (recorder.frames.size() != std::exchange(seen, recorder.frames.size()))
                still.restart();
        }
        return recorder.frames;
    }

    SetupData setup;
    ProviderContainer container;
    QWidget window;
};

// From the press to the first frame after which no part of the editor moves or changes size.
double completeAt(const QList<Frame> &frames)
{
    qsizetype first = frames.size() - 1;
    while (first > 0 && samePlaces(frames.at(first - 1), frames.constLast()))
        --first;
    return frames.at(first).at;
}

double distinctFrames(const QList<Frame> &frames)
{
    int distinct = 0;
    for (qsizetype n = 0; n < frames.size(); ++n)
        if (n == 0 || frames.at(n).picture != frames.at(n - 1).picture)
            ++distinct;
    return distinct;
}

} // namespace editor_figure

using namespace editor_figure;


QList<FigureLine> measureEditorFirstFrame(const RunPlan &plan)
{
    EditorBench bench;
    QList<double> times;
    QList<double> counts;
    for (int run = 0; run < plan.total(); ++run) {
        const QList<Frame> frames = bench.open();
        if (run < plan.warmups)
            continue;
        times.append(completeAt(frames));
        counts.append(distinctFrames(frames));
    }
    return { summarise(u"bookings.editor.first_frame"_s, u"ms"_s, times),
        summarise(u"bookings.editor.first_frame.frames"_s, u"frames"_s, counts) };
}
