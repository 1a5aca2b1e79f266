// The smallest Qt Widgets program, one label, reporting its first frame as `tollora` does: the
// yardstick of startup.first_frame.

#include "first_frame_probe.h"

#include <QApplication>
#include <QLabel>

#include <vector>

int main(int argc, char **argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool reportFirstFrame = FirstFrameProbe::takeFlag(arguments);
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Tollora"));
    label.resize(1280, 720);
    if (reportFirstFrame)
        FirstFrameProbe::watch(&label);
    label.show();
    return application.exec();
}
