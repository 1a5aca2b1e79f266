#pragma once
// The floating bar of the setup page's forms that are saved as a whole (the hotel details and
// the bill settings): "Changes not saved yet" with Discard and Save. A tab publishes a model
// while its form differs from the stored values; the page shows the bar while its holder has one.

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class BusyCreateButton;
class QKeyEvent;

struct SaveBarModel {
    // The tab's save is running.
    bool busy = false;
    std::function<void()> onSave;
    // Reloads the tab's form from the stored values.
    std::function<void()> onDiscard;
};

// The page's one holder of the bar's model; none is no bar. Its listeners hear of a change only
// when the bar must appear, disappear or change its busy look.
class SaveBarHolder final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const std::optional<SaveBarModel> &value() const { return model; }
    // At once: keeps the model it holds when `candidate` repeats its presence and busy flag.
    void set(std::optional<SaveBarModel> candidate);
    // The same after the current frame, so the holder never changes while a page is built.
    void publish(std::optional<SaveBarModel> candidate);
    // Publishes the bar of `tab` while it has `changes` (else none); its buttons run `save` and
    // `discard` only while the tab lives.
    void publishFor(QObject *tab, bool changes, bool busy, std::function<void()> save, std::function<void()> discard);

Q_SIGNALS:
    void changed();

private:
    std::optional<SaveBarModel> model;
};

// Ctrl+S (Cmd+S) on a tab saved from the bar: taken (true) while `tab` is shown with nothing above
// it, and then `save` runs once per press, not again for a held key.
bool takeSaveKey(const QWidget *tab, const QKeyEvent *event, const std::function<void()> &save);

// The bar itself, on the inverse colour with its shadow inside its own margins.
class SaveBar final : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal radius = 16;
    static constexpr int shadowRoom = 18;
    static constexpr int buttonHeight = 36;

    explicit SaveBar(QWidget *parent = nullptr);

    const SaveBarModel &model() const { return shown; }
    void setModel(SaveBarModel model);
    QWidget *discardButton() const { return discard; }
    BusyCreateButton *saveButton() const { return save; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void build();

    SaveBarModel shown;
    QWidget *discard = nullptr;
    BusyCreateButton *save = nullptr;
};

// The bar as the setup page floats it: centred over the bottom of its parent, at most 1256 wide,
// 12 above the edge with side margins by screen class; it rises and fades in when the holder
// gets a model and sinks away when the holder empties. The page says when it may show at all.
class FloatingSaveBar final : public QWidget {
    Q_OBJECT
public:
    static constexpr int maxWidth = 1256;
    static constexpr int bottomGap = 12;

    FloatingSaveBar(SaveBarHolder *holder, QWidget *page);
    ~FloatingSaveBar() override;

    // Off on tabs without a bar and while the setup document is not loaded.
    void setAllowed(bool allowed);
    // The bar while it shows, else none.
    SaveBar *bar() const;
    // 0 gone, 1 in place (it overshoots a little on the way).
    double shownShare() const;
    void place();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    class Slide;
    void follow();

    QPointer<SaveBarHolder> holder;
    SaveBar *content;
    std::unique_ptr<Slide> slide;
    bool allowed = false;
};
