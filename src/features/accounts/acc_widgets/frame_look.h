#pragma once
// A section's frame is built for a language and a screen class, and made again only when its
// view finds itself under another one: as its context arrives or changes.

#include "l10n/language.h"

#include <optional>
#include <utility>

class QEvent;
class QWidget;

// The language, and whether on a phone.
using FrameLook = std::pair<Language, bool>;

FrameLook frameLookOf(const QWidget *view);
// Whether `event` brings `view` a look other than the one its frame was `built` for; none built
// yet counts as another.
bool frameLookChanged(const QWidget *view, const QEvent *event, const std::optional<FrameLook> &built);
