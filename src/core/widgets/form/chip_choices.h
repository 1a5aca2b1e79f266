#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class WrapRow;

struct ChipChoice {
    QString key;
    QString label;
    QString icon;
    // The chip's object name; "choice-" and the key without one.
    QString name;
};

// A wrapping row of pick chips, one for each choice, the chosen one in its "on" look; a tap
// chooses and tells.
class ChipChoices final : public QWidget {
public:
    ChipChoices(QList<ChipChoice> choices, std::optional<QString> chosen, std::function<void(const QString &)> onChosen,
        QWidget *parent = nullptr);

    std::optional<QString> chosen() const { return current; }

private:
    void build();

    QList<ChipChoice> choices;
    std::optional<QString> current;
    std::function<void(const QString &)> onChosen;
    WrapRow *row;
};
