#pragma once
// The demo request form: name, hotel, town, rooms and mobile; sending opens the support chat on
// WhatsApp with the answers and closes the form. Nothing goes to the service.

#include "core/widgets/form/panel_submit.h"
#include "demo_message.h"

struct Ctx;
class ProviderContainer;
class Dropdown;
class QScrollArea;
class SetupInput;
class WhatsAppButton;

class DemoForm final : public SubmitPanel {
public:
    // Worded for `ctx`; `sheet`: shown as a bottom sheet, with no top inset.
    DemoForm(ProviderContainer &container, const Ctx &ctx, bool sheet, QWidget *parent = nullptr);

    DemoAnswers answers() const;
    bool showsMissing() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent *event) override;

private:
    QWidget *buildContent(const Ctx &ctx, bool sheet);
    QCoro::Task<> send();

    ProviderContainer &container;
    QScrollArea *scroll = nullptr;
    QWidget *content = nullptr;
    SetupInput *name = nullptr;
    SetupInput *hotel = nullptr;
    SetupInput *town = nullptr;
    SetupInput *mobile = nullptr;
    Dropdown *rooms = nullptr;
    QWidget *missing = nullptr;
    WhatsAppButton *sendButton = nullptr;
};
