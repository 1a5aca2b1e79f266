#pragma once
// A print sheet's WhatsApp box on the green tint: "Send on WhatsApp to " and the mobile, an
// optional line under it, the button that sends the link, what WhatsApp will do (worded for
// phones or desktops), and the current link's status line with its stop.

#include "core/share_link/share_link.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;
struct Ctx;

struct WhatsAppBoxParts {
    QString key;
    // Ten digits; shown five and five.
    QString mobile;
    // Under the heading (the guest's name); none when empty.
    QString detail;
    QString sendKey;
    bool canSend = false;
    std::function<void()> onSend;
    std::optional<ShareLink> link;
    std::function<void(const ShareLink &)> onStop;
    bool stopping = false;
};

QWidget *whatsAppBox(const Ctx &ctx, const WhatsAppBoxParts &parts);
