#pragma once
// The window in which one room type is made, changed or deleted: the room (name, beds, AC,
// guests), its rates with and without AC, and its rates in every season not yet over. The checks
// run on save and stand under their fields; a refused delete names the rooms that use the type.

#include "core/async/once_per_turn.h"
#include "core/state/async_value.h"
#include "features/setup/setup_data/setup_drafts.h"

#include <qcoro/qcorotask.h>

#include <QHash>
#include <QMap>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class BusyCreateButton;
class ChoiceRow;
class DangerBox;
class FieldBox;
class MoneyInput;
class NumberStepper;
class ProviderContainer;
class QVBoxLayout;
class SeasonRateTable;
class SetupInput;
class SmallButton;
struct Ctx;

class RoomTypeEditor final : public QWidget {
    Q_OBJECT
public:
    static constexpr int windowWidth = 1040;
    static constexpr int twoColumnsFrom = 760;

    RoomTypeEditor(ProviderContainer &container, std::optional<RoomType> type, std::optional<RoomTypeDraft> preset,
        bool sheet, std::function<void(const QString &)> showRooms, QWidget *parent = nullptr);

    // Checks, then sends; closes the window when the change went through.
    QCoro::Task<> _save();
    const RoomTypeDraft &draft() const { return d; }
    const QMap<QString, QString> &errors() const { return errorTexts; }
    // "Delete room type" of a saved type: at the left of a window's footer, or at the end of a
    // sheet's body. The editor shows it while no delete box is shown.
    void setDeleteButton(SmallButton *button);
    void _delete();

protected:
    bool event(QEvent *event) override;

private:
    using SeasonBoxes = std::array<MoneyInput *, 4>;

    void build(const Ctx &ctx);
    QWidget *roomSection(const Ctx &ctx);
    QWidget *ratesSection(const Ctx &ctx);
    QWidget *noAcBox(const Ctx &ctx);
    QWidget *seasonSection(const Ctx &ctx);
    void render();
    void renderBeds(const Ctx &ctx);
    void renderNoAc(const Ctx &ctx);
    void renderSeasons(const Ctx &ctx, const SetupData &data);
    void renderDelete(const Ctx &ctx, const SetupData &data);
    MoneyInput *money(const QString &key, std::function<void()> changed = {});
    SeasonBoxes &_seasonBoxes(const Season &season);
    void _follow();
    void _setBeds(qint64 beds);
    void readRates();
    QCoro::Task<> _deleteYes();
    void done(const QString &toast);

    ProviderContainer &container;
    std::optional<RoomType> type;
    bool sheet;
    std::function<void(const QString &)> showRooms;
    AsyncValue<SetupData> setup = AsyncValue<SetupData>::loading();
    RoomTypeDraft d;
    bool _otherBeds = false;
    QMap<QString, QString> errorTexts;
    bool busy = false;
    bool asking = false;
    bool refused = false;

    SetupInput *_name;
    SetupInput *_beds;
    MoneyInput *_night;
    MoneyInput *_h24;
    MoneyInput *_extra;
    MoneyInput *_child;
    MoneyInput *_nightOff;
    MoneyInput *_h24Off;
    QHash<QString, SeasonBoxes> seasonBoxes;
    // Seasons in the order their boxes were made.
    QStringList seasonOrder;

    FieldBox *nameBox = nullptr;
    QVBoxLayout *bedsHolder = nullptr;
    QVBoxLayout *acHolder = nullptr;
    NumberStepper *guests = nullptr;
    NumberStepper *most = nullptr;
    FieldBox *mostBox = nullptr;
    NumberStepper *childAge = nullptr;
    FieldBox *nightBox = nullptr;
    FieldBox *extraBox = nullptr;
    QWidget *noAc = nullptr;
    FieldBox *nightOffBox = nullptr;
    FieldBox *h24OffBox = nullptr;
    QVBoxLayout *seasonHolder = nullptr;
    SeasonRateTable *table = nullptr;
    QWidget *seasonNote = nullptr;
    QWidget *noSeasons = nullptr;
    QVBoxLayout *deleteHolder = nullptr;
    SmallButton *deleteAsk = nullptr;
    OncePerTurn redraw { this, [this] { render(); } };
};
