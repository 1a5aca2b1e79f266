#pragma once
// One change the service announces on the live hub.

#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>

class ChangedNote {
public:
    ChangedNote() = default;
    ChangedNote(QString kind, std::optional<QString> bookingId, QStringList roomIds, QString by, QString action);

    // Absent or null keys take their empty value; a key of another JSON type throws
    // std::invalid_argument naming the key.
    static ChangedNote fromJson(const QJsonObject &json);
    QJsonObject toJson() const;

    // What kind of data changed; "setup" is the hotel's setup.
    const QString &kind() const { return kindValue; }
    const std::optional<QString> &bookingId() const { return bookingIdValue; }
    const QStringList &roomIds() const { return roomIdsValue; }
    // The display name of the user who made the change.
    const QString &by() const { return byValue; }
    // The activity action key, such as "booking.checked_in".
    const QString &action() const { return actionValue; }

    bool operator==(const ChangedNote &other) const = default;

private:
    QString kindValue;
    std::optional<QString> bookingIdValue;
    QStringList roomIdsValue;
    QString byValue;
    QString actionValue;
};

Q_DECLARE_METATYPE(ChangedNote)
