// The real program under an X server: the window it opens, how it ends, and how it refuses
// to start without its application library.

#include "test_main.h"
#include "test_paths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <xcb/xcb.h>

#include <cstring>
#include <memory>
#include <optional>

namespace {

const QString binDir = TestPaths::binDir();

struct FoundWindow {
    xcb_window_t id;
    QRect geometry;
};

// A separate client connection to the display the program uses, so the tests see its windows from
// outside the process. Replies from xcb are allocated with malloc and belong to the caller, hence
// the unique_ptr with free around each of them.
class XServer {
public:
    // A null name takes the display from DISPLAY. xcb reports a failed connection through its
    // error state, which ok() asks for, and even then the connection has to be disconnected.
    XServer() : connection(xcb_connect(nullptr, nullptr)) {}
    ~XServer() { xcb_disconnect(connection); }
    bool ok() const { return connection && !xcb_connection_has_error(connection); }

    // A mapped top-level window with the given title.
    std::optional<FoundWindow> findWindow(const QByteArray &title)
    {
        // Looks on the first screen and only at direct children of the root, so a window that a
        // window manager has put inside its own frame is not found.
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr), &free);
        if (!tree)
            return std::nullopt;
        // Points into the reply, so `tree` has to live until the loop is done.
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            if (titleOf(children[i]) == title && isViewable(children[i]))
                return FoundWindow{children[i], geometryOf(children[i])};
        }
        return std::nullopt;
    }

    // What a window manager sends when the user clicks the close button.
    void requestClose(xcb_window_t window)
    {
        xcb_client_message_event_t event;
        // The event goes out as raw bytes, so the data words not set below must be zero.
        std::memset(&event, 0, sizeof(event));
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        // The close protocol: the message type is WM_PROTOCOLS and the first data word names
        // WM_DELETE_WINDOW. With an empty event mask the server delivers it to the client that
        // created the window.
        event.type = atom("WM_PROTOCOLS");
        event.data.data32[0] = atom("WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection, false, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
        // xcb buffers requests; without the flush the message could stay here while the test waits
        // for the program to end.
        xcb_flush(connection);
    }

private:
    xcb_atom_t atom(const char *name)
    {
        // The 0 is only_if_exists: the atom is created when no client has named it yet.
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr), &free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    QByteArray titleOf(xcb_window_t window)
    {
        // Accepts any property type and reads up to 256 four-byte units, that is 1024 bytes. A
        // window without a title gives an empty array.
        std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
            xcb_get_property_reply(connection,
                                   xcb_get_property(connection, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                                   nullptr),
            &free);
        if (!reply)
            return {};
        return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                          xcb_get_property_value_length(reply.get()));
    }

    bool isViewable(xcb_window_t window)
    {
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> reply(
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr), &free);
        // Viewable means that the window and all its ancestors are mapped; a window that exists
        // but is not shown yet does not count.
        return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    QRect geometryOf(xcb_window_t window)
    {
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> reply(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr), &free);
        // The position is relative to the parent, which for the windows found here is the root, so
        // it is a screen position.
        return reply ? QRect(reply->x, reply->y, reply->width, reply->height) : QRect();
    }

    xcb_connection_t *connection;
};

QProcessEnvironment xcbEnvironment()
{
    // Starts from the test's own environment so that DISPLAY is passed on, then sets the platform
    // so that the program opens an X window even if the tests use another one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

} // namespace

class RunnerWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X server (run under xvfb-run)");
        // Checked once for the whole class, because findWindow() reads the connection's setup data
        // without asking ok() first.
        QVERIFY(XServer().ok());
    }

    void windowOpensTitledAtItsSizeAndClosingEndsWithZero()
    {
        QProcess program;
        program.setProcessEnvironment(xcbEnvironment());
        program.start(binDir + QStringLiteral("/tollora"), {QStringLiteral("ignored-argument")});
        QVERIFY(program.waitForStarted());

        XServer x;
        std::optional<FoundWindow> window;
        QElapsedTimer waited;
        waited.start();
        // Ends when the window is there, after 20 seconds, or as soon as the program has stopped,
        // so an early exit is reported with its error output at once.
        while (!(window = x.findWindow("Tollora")) && waited.elapsed() < 20000 && program.state() == QProcess::Running)
            QTest::qWait(50);
        QVERIFY2(window, program.readAllStandardError().constData());
        QCOMPARE(window->geometry.size(), QSize(1280, 720));
        QCOMPARE(window->geometry.topLeft(), QPoint(10, 10));

        x.requestClose(window->id);
        QVERIFY(program.waitForFinished(15000));
        const QByteArray said = program.readAllStandardError();
        // Checked before the exit code, which has a meaning only after a normal exit.
        QVERIFY2(program.exitStatus() == QProcess::NormalExit, said.constData());
        QVERIFY2(program.exitCode() == 0, said.constData());
    }

    void missingApplicationLibraryEndsWithOneAndNoWindow()
    {
        // The program and its plug-ins without the data folder.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QDir bin(binDir);
        for (const QString &file : bin.entryList({QStringLiteral("tollora"), QStringLiteral("libtollora_plugin_*.so")}, QDir::Files))
            QVERIFY(QFile::copy(bin.filePath(file), dir.filePath(file)));
        // The copied program must be executable, or it could not be started at all and the exit
        // code below would prove nothing.
        QFile::setPermissions(dir.filePath(QStringLiteral("tollora")), QFile::permissions(bin.filePath(QStringLiteral("tollora"))));

        QProcess program;
        program.setProcessEnvironment(xcbEnvironment());
        program.start(dir.filePath(QStringLiteral("tollora")));
        QVERIFY(program.waitForFinished(15000));
        QCOMPARE(program.exitCode(), 1);
        QVERIFY(program.readAllStandardError().contains("Failed to load the application"));
        QVERIFY(!XServer().findWindow("Tollora"));
    }
};

TOLLORA_TEST_MAIN(RunnerWindowTest)
#include "tst_runner_window.moc"
