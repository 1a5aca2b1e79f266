#pragma once
// The pill with "English" and "বাংলা": the chosen language is filled; a tap switches the whole
// program at once and stores the choice.

#include "l10n/language.h"

#include <QWidget>

class LangOption;
class ProviderContainer;

class LangToggle final : public QWidget {
    Q_OBJECT
public:
    static constexpr int margin = 3;

    // `onDark`: drawn on the blue of the phone layout.
    LangToggle(ProviderContainer &container, bool onDark, QWidget *parent = nullptr);

    LangOption *option(Language language) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool onDark;
    LangOption *english;
    LangOption *bengali;
};
