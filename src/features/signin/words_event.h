#pragma once
// Pages are built before they join the window, so their words are read when first polished (by
// then they sit under the window's context) and again whenever the language changes.

class QEvent;

bool asksForWords(const QEvent *event);
