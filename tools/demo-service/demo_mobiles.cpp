/*
 * Reads and writes both go through numbersOf, which loads a hotel's numbers on its first use and
 * hands back the kept table.
 */
#include "demo_mobiles.h"

#include "demo_data.h"

using namespace Qt::StringLiterals;

QHash<QString, QString> &DemoMobiles::numbersOf(const QString &hotelId)
{
    const auto found = hotels.find(hotelId);
    if (found != hotels.end())
        return *found;
    QHash<QString, QString> numbers;
    const std::optional<QString> file
        = DemoData::answerFile(u"hotels/:hotelId/mobiles.json"_s, { { u"hotelId"_s, hotelId } });
    // A hotel without a file starts with an empty table.
    const std::optional<QJsonValue> sample = file ? data.document(*file) : std::nullopt;
    if (sample && !sample->isObject())
        throw DemoDataError(QString(*file + u" must hold an object"_s).toStdString());
    const QJsonObject saved = sample ? sample->toObject() : QJsonObject();
    for (auto each = saved.begin(); each != saved.end(); ++each)
        numbers.insert(each.key(), each.value().toString());
    // Inserted only after a clean read, so a failed one is tried again next time. The reference
    // may not outlive another hotel's insert.
    return *hotels.insert(hotelId, numbers);
}

QString DemoMobiles::of(const QString &hotelId, const QString &userId) { return numbersOf(hotelId).value(userId); }

void DemoMobiles::keep(const QString &hotelId, const QString &userId, const QString &mobile)
{
    numbersOf(hotelId).insert(userId, mobile);
}
