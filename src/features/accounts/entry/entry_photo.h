#pragma once
// The photo of an expense's paper bill, read by its id: a loader while it is read, "No photo"
// when the service has none, a broken picture with "Try again" when it cannot be read, else the
// picture cropped to cover, which a tap opens whole in a window that pans and zooms. The bytes
// are decoded off the UI thread, scaled to what a screen can show.

#include "core/state/async_value.h"

#include <QByteArray>
#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

class ProviderContainer;
class QVBoxLayout;

enum class PhotoState { reading, none, broken, shown };

// A stored photo read by its id and decoded off the UI thread, its longest side at most
// `longest`: `onState` hears each state it comes to; the picture stands once shown.
class PhotoReader {
public:
    PhotoReader(ProviderContainer &container, QString photoId, int longest, QObject *owner,
        std::function<void(PhotoState)> onState);

    void start();
    // After a failure: the bytes are asked of the service again.
    void readAgain();
    const QImage &picture() const { return decoded; }

private:
    void take(const AsyncValue<std::optional<QByteArray>> &value);
    QCoro::Task<> decode(QByteArray bytes);

    ProviderContainer &container;
    QString id;
    int longest;
    QObject *owner;
    std::function<void(PhotoState)> onState;
    QImage decoded;
    QByteArray decodedFrom;
};

class EntryPhoto final : public QWidget {
    Q_OBJECT
public:
    static constexpr int loaderHeight = 120;
    static constexpr int pictureHeight = 180;
    static constexpr qreal radius = 12;
    // The longest side kept of a decoded photo.
    static constexpr int longestSide = 2000;

    using State = PhotoState;

    EntryPhoto(ProviderContainer &container, const QString &photoId, QWidget *parent = nullptr);

    State state() const { return shownState; }

private:
    void showState(State state);
    void openWhole();

    QVBoxLayout *column;
    PhotoReader reader;
    State shownState = State::reading;
    bool placedOnce = false;
};

// The photo decoded and scaled so its longest side is at most `longest`; null when the bytes are
// no picture.
QImage decodePhoto(const QByteArray &bytes, int longest);
