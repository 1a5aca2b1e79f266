#include "first_frame_probe.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>

bool FirstFrameProbe::takeFlag(std::vector<std::string> &arguments)
{
    const auto found = std::find(arguments.begin(), arguments.end(), flag);
    if (found == arguments.end())
        return false;
    arguments.erase(found);
    return true;
}

void FirstFrameProbe::watch(QWidget *window) { qApp->installEventFilter(new FirstFrameProbe(window)); }

FirstFrameProbe::FirstFrameProbe(QWidget *window) : QObject(qApp), window(window) {}

bool FirstFrameProbe::eventFilter(QObject *watched, QEvent *event)
{
    // Paints while the window is hidden are offscreen renders, not frames.
    auto *widget = qobject_cast<QWidget *>(watched);
    if (event->type() != QEvent::Paint || !widget || widget->window() != window || !window->isVisible())
        return false;
    qApp->removeEventFilter(this);
    // Reported once the paint has been flushed to the window.
    QTimer::singleShot(0, qApp, [] {
        std::printf("%s\n", line);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    deleteLater();
    return false;
}
