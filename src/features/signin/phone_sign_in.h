#pragma once
// The one-column sign-in layout below 900 px: on the blue, the lockup with the language pill
// and help, the mark ringed by notes, and a sheet holding the headline, the form and the footer.

#include <QWidget>

class ProviderContainer;
class QScrollArea;
class SignInForm;

class PhoneSignIn final : public QWidget {
    Q_OBJECT
public:
    // The ring is compact on screens narrower than this.
    static constexpr int compactBelow = 560;
    static constexpr int sheetMaxWidth = 520;

    PhoneSignIn(ProviderContainer &container, SignInForm *form, QWidget *parent = nullptr);

    // The height of the mark area for a screen width.
    static int markHeight(int width);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *sheet(ProviderContainer &container, SignInForm *form);
    void placeMark();

    QScrollArea *scroll;
    QWidget *page;
    QWidget *markArea;
    QWidget *mark = nullptr;
    int markWidth = -1;
};
