#pragma once

#include "engine_library.h"
#include "engine_project.h"

#include <QWidget>

// The one main window: it hosts the application's root view and stays hidden until the
// application has drawn its first frame.
class HostWindow : public QWidget {
    Q_OBJECT
public:
    explicit HostWindow(EngineProject project);
    ~HostWindow() override;

    // Loads the application library, as open() does when it has not been; false, with a line on
    // standard error, when it cannot be.
    bool loadApplication();
    // False when the application cannot be started; nothing is shown then.
    bool open(const QString &title, QPoint origin, QSize size);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void destroyEngine();

    EngineProject project;
    EngineLibrary library;
    TolloraEngine *engine = nullptr;
};
