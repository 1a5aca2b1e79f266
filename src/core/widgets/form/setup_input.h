#pragma once
// The form's text and money inputs: a borderless editor inside the kit's decoration. The screen
// owns the editor's text (editor()), as it owns a controller.

#include "core/widgets/controls/text_look.h"
#include "core/widgets/form/field_decoration.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLineEdit;
class QPlainTextEdit;
class QValidator;

struct SetupInputOptions {
    QString hintText;
    bool error = false;
    bool enabled = true;
    bool autofocus = false;
    std::function<void(const QString &)> onChanged;
    std::function<void(const QString &)> onSubmitted;
    // Applied first; an input formatter (a validator that rewrites the text) owned by the input.
    QValidator *inputFormatter = nullptr;
    int lineCount = 1;
    std::optional<int> maxLength;
    QString semanticsLabel;
    // Object name of the editor, for tests and help links.
    QString key;
    // A Material icon in the muted colour before the text (a search field's).
    QString prefixIcon;
    // The text's size and weight in place of the kit's; a prefix follows it.
    std::optional<TextLook> textLook;
};

// An editor drawn bare (no frame, fill or padding of its own), inside a box painted around it.
void makeBare(QWidget *editor);
// The editor's text and hint colours, set again whenever its context changes.
void colourEditor(QWidget *editor, const QColor &text, const QColor &hint);

class SetupInput : public QWidget {
public:
    explicit SetupInput(SetupInputOptions options, QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    void setError(bool error);
    // One line: a QLineEdit; several: a QPlainTextEdit that keeps Enter for new lines.
    QLineEdit *lineEdit() const { return line; }
    QPlainTextEdit *textEdit() const { return lines; }
    QWidget *editor() const;

protected:
    SetupInput(SetupInputOptions options, const QString &prefix, QWidget *parent);
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Anywhere in the drawn box, not only on the inner editor, puts the cursor in the field.
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    // Font, padding and height: the same in every context.
    void fitSize();
    void recolour();
    TextLook prefixLook() const;

    SetupInputOptions options;
    QString prefix;
    QLineEdit *line = nullptr;
    QPlainTextEdit *lines = nullptr;
};

// Whole rupees, 0 to 9999999: digits only (Bengali digits become Latin), behind a "₹".
class MoneyInput final : public SetupInput {
public:
    static constexpr int maxDigits = 7;

    struct Options {
        QString hintText;
        QString semanticsLabel;
        bool error = false;
        std::function<void(const QString &)> onChanged;
        std::function<void(const QString &)> onSubmitted;
        QString key;
    };

    explicit MoneyInput(Options options, QWidget *parent = nullptr);
};

// None for an empty or unreadable text, else the whole number.
std::optional<int> moneyOf(const QString &text);
std::optional<int> moneyOf(const SetupInput *input);
