#pragma once
// The palette's window: the search row over the list of rows (or the words for no match), with
// a spinner at the end while late items are still coming.

#include "features/shell/command_palette/palette_filter.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class MiniLoader;
class PaletteModel;
class QLabel;
class QLineEdit;
class QListView;
class QMouseEvent;

class CommandPalettePanel final : public QWidget {
    Q_OBJECT
public:
    static constexpr int width = 620;
    static constexpr int height = 480;

    // The chosen item's action is left in `chosen` for the opener to run once the panel is closed.
    CommandPalettePanel(QList<PaletteItem> items, TypedItems typed, bool waiting,
                        std::shared_ptr<std::function<void()>> chosen, QWidget *parent = nullptr);

    // The late items came, or will not: either way the waiting ends.
    void takeLate(QList<PaletteItem> items);
    void stopWaiting();

    const QList<PaletteRow> &rows() const;
    int selectedRow() const { return selected; }

    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *searchRow();
    QWidget *listArea();
    void rebuild(std::optional<PaletteOrigin> keep);
    void select(int row);
    void followPointer(const QMouseEvent &move);
    void choose(int row);
    void showWhatIsListed();
    void restyle();
    bool spinnerShown() const;

    QList<PaletteItem> given;
    QList<PaletteItem> late;
    TypedItems typed;
    bool waiting;
    std::shared_ptr<std::function<void()>> chosen;
    int selected = 0;
    // While the palette itself moves the selection.
    bool selecting = false;
    std::optional<QPointF> lastPointer;

    QLineEdit *query = nullptr;
    QListView *list = nullptr;
    PaletteModel *model = nullptr;
    MiniLoader *spinner = nullptr;
    QLabel *nothing = nullptr;
};
