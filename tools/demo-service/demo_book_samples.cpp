/*
 * Folds a sample's "more" object into the sample by the kind of each value: arrays are appended,
 * objects are merged with the added field winning, and a plain value replaces the sample's own.
 */
#include "demo_book_samples.h"

#include <QJsonArray>

QJsonObject withMoreSamples(QJsonObject sample)
{
    // take also removes "more", so the result does not carry it.
    const QJsonObject more = sample.take(QLatin1String("more")).toObject();
    for (auto part = more.begin(); part != more.end(); ++part) {
        QJsonValue own = sample.value(part.key());
        if (part->isArray()) {
            QJsonArray all = own.toArray();
            for (const QJsonValue &item : part->toArray())
                all << item;
            own = all;
        } else if (part->isObject()) {
            QJsonObject all = own.toObject();
            const QJsonObject added = part->toObject();
            for (auto field = added.begin(); field != added.end(); ++field)
                all.insert(field.key(), field.value());
            own = all;
        } else {
            own = *part;
        }
        sample.insert(part.key(), own);
    }
    return sample;
}
