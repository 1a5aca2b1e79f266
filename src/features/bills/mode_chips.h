#pragma once
// The payment-mode chips of a money form: one per mode in the order given, named and drawn by the
// mode, the chosen one on.

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

struct Ctx;

// One chip per mode, keyed "mode-" + mode; the chosen one on.
class ModeChips final : public QWidget {
public:
    ModeChips(const Ctx &ctx, const QStringList &modes, const std::optional<QString> &chosen,
        std::function<void(const QString &mode)> onPick, QWidget *parent = nullptr);
};
