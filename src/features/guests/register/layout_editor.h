#pragma once
// The layout editor of the police register: a new layout or the columns of one, each column
// switched on or off, headed as the thana writes it, moved up or down or taken out, fields added
// by search, and the layout saved for the hotel. A plain header: it carries a QCoro task.

#include "core/theme/ctx.h"
#include "features/guests/guest_records.h"

#include <QMap>
#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class DeskFrame;
class KitLabel;
class ProviderContainer;
class QVBoxLayout;
class SearchField;
class SetupInput;
class PickChip;
class WrapRow;

class LayoutEditor final : public QWidget {
public:
    static constexpr int windowWidth = 760;
    static constexpr int windowHeight = 820;

    // `layout` none for a new one; `lang` "bn" or "en", that of the register screen.
    LayoutEditor(ProviderContainer &container, const Ctx &ctx, RegisterLayouts layouts,
        std::optional<RegisterLayout> layout, bool sheet, QString lang, QWidget *parent = nullptr);

    const QList<RegisterColumn> &columns() const { return cols; }
    // Appends a column for the field, labelled in the editor's language and switched on.
    void addField(const RegisterField &field);

private:
    QCoro::Task<> save();
    void redraw();
    void showNameError(bool shown);
    QWidget *columnRow(qsizetype index);
    void move(qsizetype index, int by);
    void remove(qsizetype index);
    SetupInput *labelField(const QString &key, const QString &label);

    ProviderContainer &container;
    Ctx words;
    RegisterLayouts layouts;
    std::optional<RegisterLayout> layout;
    QString lang;
    QList<RegisterColumn> cols;
    bool useFirst = false;
    QString search;
    QMap<QString, QPointer<SetupInput>> labels;
    DeskFrame *frame;
    SetupInput *name;
    PickChip *defaultChip;
    QVBoxLayout *columnList;
    WrapRow *offered;
    KitLabel *error;
    // Beside the name field: the name is blank.
    KitLabel *nameError = nullptr;
};

// Opens the editor over `context`; the hotel's layouts as the service returned them after a
// save, none when it was closed.
QCoro::Task<std::optional<RegisterLayouts>> editRegisterLayout(ProviderContainer &container, QWidget *context,
    RegisterLayouts layouts, std::optional<RegisterLayout> layout, QString lang);
