#pragma once
// A start-up probe for the benchmark: the program writes one line on standard output when its
// window first paints while shown, then ends. Nothing else asks for it.

#include <QObject>

#include <string>
#include <vector>

class QWidget;

class FirstFrameProbe final : public QObject {
public:
    static constexpr const char *flag = "--report-first-frame";
    static constexpr const char *line = "first-frame";

    // Whether `arguments` ask for the probe; the flag is taken out of them.
    static bool takeFlag(std::vector<std::string> &arguments);
    // Reports the first paint of `window` (or of a widget inside it) while it is shown.
    static void watch(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FirstFrameProbe(QWidget *window);

    QWidget *window;
};
