#pragma once
// The help button of page headers, keyed "help-" + slug: a tap opens its menu under it (this
// page's guide, all guides, help on WhatsApp) and a second tap closes it.

#include "core/widgets/band/page_header.h"

#include <QPointer>
#include <QWidget>

class HelpMenu;
class ProviderContainer;
class TopIconButton;

class HelpMenuButton final : public QWidget {
    Q_OBJECT
public:
    // `slug` may be empty: the first entry then opens the list of all guides. `topic` is what
    // the page is about, for the WhatsApp message. `container` outlives the button.
    HelpMenuButton(ProviderContainer &container, const QString &slug, const QString &topic, bool onBand = false,
        QWidget *parent = nullptr);

    // The page's title changed (with the language, say).
    void setTopic(const QString &topic);
    TopIconButton *button() const { return iconButton; }
    // The open menu; none while it is closed.
    HelpMenu *openMenu() const;

protected:
    bool event(QEvent *event) override;

private:
    void toggleMenu();

    ProviderContainer &container;
    QString slug;
    QString topic;
    TopIconButton *iconButton;
    // Held as a plain widget so that includers need not see HelpMenu whole.
    QPointer<QWidget> menu;
};

// What page headers on the band are given to make their help button.
HelpButtonMaker headerHelp(ProviderContainer &container);
