#pragma once
// The QR text window: the text of an Aadhaar QR code, typed into its box by a USB scanner (the
// scanner's Enter gives it; Shift+Enter makes a new line).

#include "core/theme/ctx.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class ProviderContainer;
class SetupInput;

class QrScanWindow final : public QWidget {
public:
    static constexpr int windowWidth = 560;
    static constexpr int windowHeight = 720;
    // A shorter text is no QR's.
    static constexpr int shortestText = 20;

    explicit QrScanWindow(const Ctx &ctx, QWidget *parent = nullptr);

    SetupInput *field() const { return box; }
    // Closes with the trimmed text once it is long enough; at most once.
    void use();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SetupInput *box;
    bool answered = false;
};

// The scanned text, trimmed; none when the window was shut.
QCoro::Task<std::optional<QString>> openQrScan(ProviderContainer &container, QWidget *context);
