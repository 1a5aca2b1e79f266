#pragma once
// The right pane of the wide sign-in layout: the language pill and help on top, the form
// centred in the middle, the footer links and the maker's line at the bottom.

#include <QWidget>

class ProviderContainer;
class SignInForm;

class FormPanel final : public QWidget {
    Q_OBJECT
public:
    static constexpr int formMaxWidth = 400;

    FormPanel(ProviderContainer &container, SignInForm *form, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
