// Loaded into the real program by its memory figures (LD_PRELOAD), in place of its keychain
// plug-in: the keychain holds the session the benchmark signed in (TOLLORA_BENCH_REFRESH), and
// once the shell shows, the side item named by TOLLORA_BENCH_OPEN ("nav-board", "nav-bills") is
// clicked as a user clicks it; then "opened" is written on standard output.

#include "core/platform/secure_storage.h"

#include <QApplication>
#include <QHash>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

constexpr int lookEveryMs = 50;

class BenchKeychain final : public SecureStorage {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override
    {
        const auto found = values.constFind(key);
        co_return found == values.constEnd() ? std::nullopt : std::optional(*found);
    }
    QCoro::Task<PlatformStatus> write(QString key, QString value) override
    {
        values.insert(key, value);
        co_return PlatformStatus {};
    }
    QCoro::Task<PlatformStatus> remove(QString key) override
    {
        values.remove(key);
        co_return PlatformStatus {};
    }

private:
    QHash<QString, QString> values { { QStringLiteral("tollora_refresh"), qEnvironmentVariable("TOLLORA_BENCH_REFRESH") } };
};

QWidget *shownWidget(const QString &name)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *found = top->findChild<QWidget *>(name); found && found->isVisible())
            return found;
    }
    return nullptr;
}

void click(QWidget *target)
{
    const QPointF centre = QRectF(target->rect()).center();
    const QPointF global = target->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

void clickWhenShown(const QString &name)
{
    auto *look = new QTimer(qApp);
    look->setInterval(lookEveryMs);
    QObject::connect(look, &QTimer::timeout, look, [look, name] {
        QWidget *target = shownWidget(name);
        if (!target)
            return;
        look->stop();
        look->deleteLater();
        click(target);
        std::printf("opened\n");
        std::fflush(stdout);
    });
    look->start();
}

} // namespace

extern "C" Q_DECL_EXPORT void tollora_register_secure_storage(PluginRegistrar *registrar)
{
    registrar->provide(new BenchKeychain);
    clickWhenShown(qEnvironmentVariable("TOLLORA_BENCH_OPEN"));
}
