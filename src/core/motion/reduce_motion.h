#pragma once
// Whether the desktop asks for animations to be reduced: TOLLORA_REDUCE_MOTION=1, or GNOME's
// "enable-animations" turned off. Views read the answer from their context, where tests set it.

// Starts reading the desktop's setting in the background (another program answers it), so the
// first view that asks waits less; asking without it reads the setting then.
void askDesktopMotion();
bool systemReducesMotion();
