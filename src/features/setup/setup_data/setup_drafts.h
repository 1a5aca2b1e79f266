#pragma once
// The editable forms of a room type and a season, and the request bodies they send. A rate read
// from the service is kept as it came, fraction and all, so reading and saving a draft never
// changes it; only a rate typed anew replaces it (typed rates are whole rupees).

#include "setup_data.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

class MoneyInput;
class QWidget;

// A rate in rupees, or none.
using DraftRate = std::optional<double>;

// What a rate box shows for a stored rate: the nearest whole rupee, the same in every editor.
std::optional<qint64> shownRupees(const DraftRate &rate);
// The same as a box's text, empty for none.
QString shownRupeesText(const DraftRate &rate);

// "AC 2 Bed", "Non-AC 1 Bed": English in both languages.
QString autoTypeName(qint64 beds, bool ac);

// One room type's rates in one season.
struct SeasonRateDraft {
    DraftRate night;
    DraftRate h24;
    DraftRate nightNoAc;
    DraftRate h24NoAc;

    bool isEmpty() const { return !night && !h24 && !nightNoAc && !h24NoAc; }
    bool operator==(const SeasonRateDraft &) const = default;
};

// Rates keyed by a season id or a room type id, in the order they were added.
using SeasonRateList = QList<std::pair<QString, SeasonRateDraft>>;

struct RoomTypeDraft {
    QString name;
    bool nameIsAuto = true;
    qint64 beds = 2;
    bool ac = true;
    qint64 guestsIncluded = 2;
    qint64 maxGuests = 3;
    DraftRate rateNight;
    DraftRate rate24h;
    DraftRate extraAdultRate;
    qint64 childMaxAge = 8;
    double childRate = 0;
    DraftRate rateNightNoAc;
    DraftRate rate24hNoAc;
    // The guest counts were set by hand or come from a saved type, so follow() leaves them.
    bool guestsSet = false;
    // By season id; none sends no season rates at all.
    std::optional<SeasonRateList> seasonRates;

    // A saved type, to edit.
    static RoomTypeDraft of(const RoomType &type);
    // A new type from the two first-time answers.
    static RoomTypeDraft quick(qint64 beds, bool ac);

    // The automatic name follows beds and AC; guest counts follow beds until set by hand.
    void follow();
    // The body that creates or changes the type. Rates a type cannot have (24-hour ones without
    // a 24-hour rate, no-AC ones without AC) are sent as null whatever the draft holds.
    QJsonObject toJson() const;
};

struct SeasonDraft {
    QString name;
    std::optional<QDate> first;
    std::optional<QDate> last;
    // By room type id.
    SeasonRateList rates;
    // Set only by nextYear: the year of the first night of the season copied.
    std::optional<int> copiedFrom;

    static SeasonDraft of(const Season &season);
    // The same season one year on; 29 February becomes 1 March.
    static SeasonDraft nextYear(const Season &season);

    // The rates of a room type, added empty when it has none yet. Valid until rates next grows.
    SeasonRateDraft &rateOf(const QString &roomTypeId);
    // The body that creates or changes the season. Rates of types the hotel no longer has, and
    // empty ones, are left out.
    QJsonObject toJson(const SetupData &setup) const;
};

// One row of the season-rate table: a season in the room type editor, a room type in the season
// editor. The inputs belong to the editor that builds the row.
struct SeasonRateRowData {
    QString id;
    QWidget *icon = nullptr;
    QString title;
    QString subtitle;
    MoneyInput *night = nullptr;
    // None where the type has no 24-hour rate.
    MoneyInput *h24 = nullptr;
    DraftRate wasNight;
    DraftRate wasH24;
    // The type or season exists already, so its saved rates are shown.
    bool saved = false;
    // None where the type has no AC or no night rate without AC.
    MoneyInput *nightNoAc = nullptr;
    // None where the type offers no 24-hour rate without AC.
    MoneyInput *h24NoAc = nullptr;
    DraftRate wasNightNoAc;
    DraftRate wasH24NoAc;
    // The season editor's line of the type's normal rates without AC.
    std::optional<QString> noAcSubtitle;
};
