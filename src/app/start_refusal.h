#pragma once
// What the program shows instead of its pages when the service address cannot be used (plain
// http to a host that is not this machine, say): why, and nothing is sent anywhere. It stands in
// the stored theme and language, like every screen.

#include <QWidget>

class ProviderContainer;
class TextBlock;

class StartRefusal final : public QWidget {
    Q_OBJECT
public:
    static constexpr int padding = 32;
    static constexpr int maxTextWidth = 560;

    StartRefusal(ProviderContainer &container, const QString &problem, QWidget *parent = nullptr);

    QString text() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TextBlock *reason;
};
