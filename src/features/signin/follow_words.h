#pragma once
// Texts of the sign-in screen that follow the language in place: the widget keeps its place,
// focus and animation while its words change.

#include <QString>

#include <functional>

class QWidget;
class TextBlock;
struct Ctx;

using Words = std::function<QString(const Ctx &)>;

// Hands `words` to `apply` now (when `widget` is under a context root), when the widget is
// polished and whenever the language changes.
void followWords(QWidget *widget, Words words, std::function<void(const QString &)> apply);
// The block's text.
void followWords(TextBlock *block, Words words);
