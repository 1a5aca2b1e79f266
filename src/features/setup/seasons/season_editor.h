#pragma once
// The window that makes a season, changes it, copies it to the next year or removes it: its
// name (with presets for a new one), its nights picked on the season calendar, and its rates for
// every room type, with one-tap fills from the normal rates. A season sharing a night with
// another is refused; for a saved season the bookings already in it are named.

#include "core/async/once_per_turn.h"
#include "core/state/async_value.h"
#include "features/bookings/booking_answers.h"
#include "features/setup/setup_data/setup_drafts.h"

#include <qcoro/qcorotask.h>

#include <QHash>
#include <QMap>
#include <QWidget>

#include <optional>

class FieldBox;
class MoneyInput;
class ProviderContainer;
class QVBoxLayout;
class SeasonRateTable;
class SetupInput;
class TextBlock;
struct Ctx;

class SeasonEditor final : public QWidget {
    Q_OBJECT
public:
    static constexpr int windowWidth = 1080;
    static constexpr int besideFrom = 860;

    SeasonEditor(ProviderContainer &container, std::optional<Season> season, bool sheet, QWidget *parent = nullptr);

    QCoro::Task<> _save();
    void _pick(const QDate &date);
    void _fillAll(const QString &key);
    void _copy();
    const SeasonDraft &draft() const { return d; }
    const QMap<QString, QString> &errors() const { return errorTexts; }
    const QDate &shownMonth() const { return _month; }
    // "Remove season" and "Copy to": at the left of a window's footer; at the end of a sheet's body.
    QWidget *extraButtons() const { return extras; }

protected:
    bool event(QEvent *event) override;

private:
    void build(const Ctx &ctx);
    void render();
    void renderNotes(const Ctx &ctx, const SetupData &data);
    void renderPresets(const Ctx &ctx, const SetupData &data);
    void renderNights(const Ctx &ctx, const SetupData &data);
    void renderFills(const Ctx &ctx);
    void renderRows(const Ctx &ctx, const SetupData &data);
    void renderRemove(const Ctx &ctx);
    MoneyInput *_box(const QString &typeId, const QString &kind);
    void _setBox(const QString &typeId, const QString &kind, const DraftRate &value);
    void setRate(const QString &typeId, const QString &kind, std::optional<int> value);
    std::optional<SetupData> document() const;
    qsizetype bookingsCount(QStringList *names = nullptr) const;
    QCoro::Task<> _remove();
    void retitle(const Ctx &ctx);

    ProviderContainer &container;
    std::optional<Season> _season;
    bool sheet;
    AsyncValue<SetupData> setup = AsyncValue<SetupData>::loading();
    std::optional<BookingList> upcoming;
    SeasonDraft d;
    QDate _month;
    QHash<QString, MoneyInput *> _boxes;
    QMap<QString, QString> errorTexts;
    std::optional<QString> _fill;
    bool _busy = false;
    bool _askRemove = false;

    SetupInput *_name;
    QWidget *extras;
    QWidget *body = nullptr;
    QWidget *loading = nullptr;
    QVBoxLayout *notesHolder = nullptr;
    FieldBox *nameBox = nullptr;
    QVBoxLayout *presetsHolder = nullptr;
    FieldBox *nightsBox = nullptr;
    QVBoxLayout *calendarHolder = nullptr;
    QString calendarKey;
    QVBoxLayout *fillHolder = nullptr;
    SeasonRateTable *table = nullptr;
    TextBlock *ratesHint = nullptr;
    TextBlock *ratesError = nullptr;
    QVBoxLayout *removeHolder = nullptr;
    OncePerTurn redraw { this, [this] { render(); } };
};
