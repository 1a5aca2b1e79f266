// The smallest Qt Widgets program worth comparing with: a main window holding one label, reporting
// its first frame as `tollora` does. The yardstick of the start-up figures.

#include "first_frame_probe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include <vector>

int main(int argc, char **argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool reportFirstFrame = FirstFrameProbe::takeFlag(arguments);
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tollora"));
    window.setCentralWidget(new QLabel(QStringLiteral("Tollora")));
    window.move(10, 10);
    window.resize(1280, 720);
    if (reportFirstFrame)
        FirstFrameProbe::watch(&window);
    window.show();
    return application.exec();
}
