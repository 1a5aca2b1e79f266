#pragma once
// The other guests answers: saved IDs by code, the police register's rows, layouts and exports,
// and where the hotel's ID photos are stored. Immutable values read like GuestsInfo.

#include "guests_info.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// Where a saved-ID code went, as the code window shows it.
struct CardCode {
    QString sentTo;

    static CardCode fromJson(const QJsonObject &json);

    bool operator==(const CardCode &) const = default;
};

// One saved ID version found by mobile and code.
struct CardPerson {
    // Handed back by GuestsApi::use.
    QString versionId;
    QString name;
    QString idType;
    QString idShown;
    qint64 version = 1;
    // When that version's photos were taken.
    std::optional<QDateTime> takenOn;

    static CardPerson fromJson(const QJsonObject &json);

    bool operator==(const CardPerson &) const = default;
};

// One guest's row of the police register.
struct RegisterRow {
    QString guestId;
    // Field key to its value as text.
    QMap<QString, QString> values;
    QStringList sides;
    // A foreign guest, who also needs Form C.
    bool foreign = false;

    static RegisterRow fromJson(const QJsonObject &json);

    // Empty for a key the row lacks.
    QString v(const QString &key) const { return values.value(key); }

    bool operator==(const RegisterRow &) const = default;
};

// One printed column: the value of field `key` under the heading `label`.
struct RegisterColumn {
    QString key;
    QString label;
    bool on = true;

    static RegisterColumn fromJson(const QJsonObject &json);
    QJsonObject toJson() const;

    // The same key with what is given changed.
    RegisterColumn copy(std::optional<QString> newLabel = std::nullopt, std::optional<bool> newOn = std::nullopt) const;

    bool operator==(const RegisterColumn &) const = default;
};

struct RegisterLayout {
    QString id;
    QString name;
    // In printing order.
    QList<RegisterColumn> columns;
    bool isDefault = false;

    static RegisterLayout fromJson(const QJsonObject &json);

    // The columns that are printed, in order.
    QList<RegisterColumn> shown() const;

    bool operator==(const RegisterLayout &) const = default;
};

// A value the register can print, with its English and Bengali names.
struct RegisterField {
    QString key;
    QString group;
    QString en;
    QString bn;

    static RegisterField fromJson(const QJsonObject &json);

    bool operator==(const RegisterField &) const = default;
};

struct RegisterLayouts {
    QList<RegisterLayout> layouts;
    QList<RegisterField> fields;
    // The user may give the register with the guests' ID photos.
    bool canDocs = false;

    static RegisterLayouts fromJson(const QJsonObject &json);

    bool operator==(const RegisterLayouts &) const = default;
};

// A register given out.
struct RegisterExported {
    // With which the output fetches this export's ID photos.
    std::optional<QString> key;
    // Placed on each ID photo page.
    QString watermark;

    static RegisterExported fromJson(const QJsonObject &json);

    bool operator==(const RegisterExported &) const = default;
};

// The latest move of the photos between the two places.
struct StorageMove {
    // "stay" or "drive".
    QString to;
    // Why the move stopped.
    QString error;
    qint64 total = 0;
    qint64 moved = 0;
    bool done = false;
    bool failed = false;

    static StorageMove fromJson(const QJsonObject &json);

    bool operator==(const StorageMove &) const = default;
};

// Where the hotel's ID photos are stored.
struct StorageInfo {
    // "stay": the service's own storage; "drive": the hotel's Google Drive.
    QString place;
    // The Google account of the connected Drive.
    QString driveAccount;
    // The connected Drive is cut off.
    bool driveDown = false;
    // The user may change the place.
    bool canChange = false;
    // Google Drive is set up on the service.
    bool driveReady = false;
    // Days left to connect the Drive again.
    qint64 waitDaysLeft = 0;
    // Photos waiting on the service's own storage.
    qint64 waiting = 0;
    qint64 files = 0;
    PhotosInfo photos;
    std::optional<StorageMove> move;

    static StorageInfo fromJson(const QJsonObject &json);

    bool onDrive() const { return place == QLatin1String("drive"); }

    bool operator==(const StorageInfo &) const = default;
};
