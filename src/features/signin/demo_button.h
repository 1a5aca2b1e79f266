#pragma once
// "Book a free demo on WhatsApp" as the brand pane's green button; it opens the demo request.

#include <QWidget>

struct Ctx;
class ProviderContainer;
class WhatsAppButton;


class DemoButton final : public QWidget {
public:
    static constexpr qreal height = 50;

    explicit DemoButton(ProviderContainer &container, QWidget *parent = nullptr);

    WhatsAppButton *button() const { return shown; }

protected:
    bool event(QEvent *event) override;

private:
    // The button's label is fixed: a new button takes its place when the language changes.
    void rebuild();

    ProviderContainer &container;
    WhatsAppButton *shown = nullptr;
};

// The words of the demo button and the demo link.
QString bookDemoWords(const Ctx &ctx);
