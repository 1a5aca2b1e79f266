#pragma once
// What a view shows when its data could not be read: the failure's words and a button that tries
// again.

#include <QWidget>

#include <functional>

class QPushButton;
class TextBlock;

class ErrorBox final : public QWidget {
    Q_OBJECT
public:
    static constexpr int padding = 24;
    static constexpr int gap = 12;

    ErrorBox(const QString &message, std::function<void()> onRetry, QWidget *parent = nullptr);

    void setMessage(const QString &message);
    QPushButton *retryButton() const { return retry; }

protected:
    bool event(QEvent *event) override;

private:
    TextBlock *message;
    QPushButton *retry;
};
