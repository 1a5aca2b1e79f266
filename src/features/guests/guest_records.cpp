/*
 * Builds the guests records from JSON objects, one fromJson() per record, with nested records read
 * by their own fromJson(). Ids and the keys of columns and fields are read with requiredText() and
 * throw when missing, while flags, counts and descriptive texts mostly fall back to defaults.
 * RegisterColumn also goes the other way, through toJson().
 */
#include "guest_records.h"

#include "guest_fields.h"

using namespace guest_fields;
using namespace json_fields;
using namespace Qt::StringLiterals;

CardCode CardCode::fromJson(const QJsonObject &json) { return { guest_fields::requiredText(json, u"sentTo"_s) }; }

CardPerson CardPerson::fromJson(const QJsonObject &json)
{
    return { guest_fields::requiredText(json, u"versionId"_s), text(json, u"name"_s), text(json, u"idType"_s),
        text(json, u"idShown"_s), wholeNumberOr(json, u"version"_s, 1), timeOrNone(json, u"takenOn"_s) };
}

RegisterRow RegisterRow::fromJson(const QJsonObject &json)
{
    RegisterRow row;
    row.guestId = guest_fields::requiredText(json, u"guestId"_s);
    const QJsonObject values = present(json, u"values"_s).value_or(QJsonObject {});
    // Each value passes through text(), so the number 34 is kept as "34" and a null as an empty
    // text, which is also what v() gives for a key the row lacks.
    for (auto value = values.begin(); value != values.end(); ++value)
        row.values.insert(value.key(), text(values, value.key()));
    row.sides = texts(json, u"sides"_s);
    row.foreign = strictFlag(json, u"foreign"_s);
    return row;
}

RegisterColumn RegisterColumn::fromJson(const QJsonObject &json)
{
    // A column without "on" counts as printed.
    return { guest_fields::requiredText(json, u"key"_s), text(json, u"label"_s), flagOrTrue(json, u"on"_s) };
}

// fromJson() reads these same three keys, so the two must change together.
QJsonObject RegisterColumn::toJson() const { return { { u"key"_s, key }, { u"label"_s, label }, { u"on"_s, on } }; }

// None keeps the present value, but an empty newLabel is a value and does replace the label.
// copy(std::nullopt, false) keeps the label and turns the column off.
RegisterColumn RegisterColumn::copy(std::optional<QString> newLabel, std::optional<bool> newOn) const
{
    return { key, newLabel.value_or(label), newOn.value_or(on) };
}

RegisterLayout RegisterLayout::fromJson(const QJsonObject &json)
{
    return { guest_fields::requiredText(json, u"id"_s), guest_fields::requiredText(json, u"name"_s),
        recordsOr<RegisterColumn>(json, u"columns"_s), strictFlag(json, u"isDefault"_s) };
}

// Columns a, b and c with b off give a and c; the stored list is left as it is.
QList<RegisterColumn> RegisterLayout::shown() const
{
    QList<RegisterColumn> printed;
    std::copy_if(columns.begin(), columns.end(), std::back_inserter(printed),
        [](const RegisterColumn &column) { return column.on; });
    return printed;
}

RegisterField RegisterField::fromJson(const QJsonObject &json)
{
    return { guest_fields::requiredText(json, u"key"_s), guest_fields::requiredText(json, u"group"_s),
        guest_fields::requiredText(json, u"en"_s), guest_fields::requiredText(json, u"bn"_s) };
}

RegisterLayouts RegisterLayouts::fromJson(const QJsonObject &json)
{
    return { recordsOr<RegisterLayout>(json, u"layouts"_s), recordsOr<RegisterField>(json, u"fields"_s),
        strictFlag(json, u"canDocs"_s) };
}

RegisterExported RegisterExported::fromJson(const QJsonObject &json)
{
    return { optionalText(json, u"key"_s), text(json, u"watermark"_s) };
}

StorageMove StorageMove::fromJson(const QJsonObject &json)
{
    return { guest_fields::requiredText(json, u"to"_s), text(json, u"error"_s), wholeNumberOr(json, u"total"_s, 0),
        wholeNumberOr(json, u"moved"_s, 0), strictFlag(json, u"done"_s), strictFlag(json, u"failed"_s) };
}

StorageInfo StorageInfo::fromJson(const QJsonObject &json)
{
    StorageInfo info;
    // With no place given the hotel counts as on "stay", so onDrive() is false.
    info.place = text(json, u"place"_s, u"stay"_s);
    info.driveAccount = text(json, u"driveAccount"_s);
    info.driveDown = strictFlag(json, u"driveDown"_s);
    info.canChange = strictFlag(json, u"canChange"_s);
    info.driveReady = strictFlag(json, u"driveReady"_s);
    info.waitDaysLeft = wholeNumberOr(json, u"waitDaysLeft"_s, 0);
    info.waiting = wholeNumberOr(json, u"waiting"_s, 0);
    info.files = wholeNumberOr(json, u"files"_s, 0);
    // An absent photos object still yields a PhotosInfo, read from an empty object. An absent move
    // stays none, which keeps it apart from a move that has 0 of 0 photos done.
    info.photos = objectOr<PhotosInfo>(json, u"photos"_s);
    info.move = objectOrNone<StorageMove>(json, u"move"_s);
    return info;
}
