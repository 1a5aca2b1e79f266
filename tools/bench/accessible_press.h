#pragma once
// Pressing a control as assistive technology would: through its accessible press action, so a
// figure goes the way a user's press does without faking mouse events.

class QWidget;

// Presses `root`, or else the first control under it that offers a press; whether one did.
bool pressAccessibly(QWidget *root);
