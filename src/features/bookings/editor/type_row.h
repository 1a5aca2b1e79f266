#pragma once
// One room type in the booking editor's rooms column: its rate, its free rooms for the stay, the
// count stepper, and the sub-row without AC. The counts of one type together stay within its
// free rooms; while the free rooms are unknown no count can change. Updated in place, so the
// steppers keep the keyboard focus while the desk counts.

#include "core/theme/ctx.h"
#include "core/widgets/controls/tone.h"
#include "features/bookings/booking_answers.h"
#include "features/setup/setup_data/setup_records.h"

#include <QWidget>

#include <functional>

class FixedItem;
class MiniLoader;
class ParagraphItem;
class QSpacerItem;
class NumberStepper;
class QGraphicsOpacityEffect;
class QHBoxLayout;
class RichLine;

struct TypeRowData {
    RoomType type;
    QString kind;
    qint64 count = 0;
    // None while the availability loads or has no entry for the type.
    std::optional<TypeFree> free;
    // The type's rooms in service by the setup: the room the free count takes while it loads.
    qint64 setupRooms = 0;
    QList<double> seasonRates;
    // None: no choice without AC.
    std::optional<double> noAcRate;
    qint64 noAcCount = 0;
    QList<double> noAcSeasonRates;
};

class TypeRow final : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal radius = 14;
    static constexpr qreal dimmedOpacity = 0.62;

    TypeRow(std::function<void(qint64)> onCount, std::function<void(qint64)> onNoAcCount, QWidget *parent = nullptr);

    void setData(const TypeRowData &data);
    const TypeRowData &data() const { return shown; }
    bool isOver() const;
    bool isDimmed() const;
    NumberStepper *stepper() const { return countStepper; }
    NumberStepper *noAcStepper() const { return offStepper; }
    QString note() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // What the row's words and colours were last drawn in.
    struct DrawnIn {
        quint64 version;
        Language language;
        bool dark;
        bool operator==(const DrawnIn &) const = default;
    };
    static DrawnIn drawnIn(const Ctx &ctx) { return { ctx.version, ctx.language, ctx.colors.isDark }; }

    void redraw();
    // The name, the note and the tag take their room; the layout is asked again when it changed.
    void placeWords(const QString &typeName, const QString &noteText);
    bool noDayRate() const;
    bool offerNoAc() const;
    qint64 chosen() const { return shown.count + shown.noAcCount; }
    bool full() const;

    std::function<void(qint64)> onCount;
    std::function<void(qint64)> onNoAcCount;
    TypeRowData shown;
    QSpacerItem *tile;
    ParagraphItem *name;
    RichLine *detail;
    // The note under the rate, red when more are picked than are free; the tag of a type that
    // cannot be picked. The row paints both.
    ParagraphItem *noteWords;
    FixedItem *tagRoom;
    QString tagWords;
    Tone tagTone = Tone::Muted;
    MiniLoader *loader;
    NumberStepper *countStepper;
    QWidget *offRow;
    QSpacerItem *fan;
    RichLine *offText;
    MiniLoader *offLoader;
    NumberStepper *offStepper;
    QGraphicsOpacityEffect *dim;
    std::optional<DrawnIn> drawn;
};
