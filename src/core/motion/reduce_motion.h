#pragma once
// Whether the desktop asks for animations to be reduced: TOLLORA_REDUCE_MOTION=1, or GNOME's
// "enable-animations" turned off. Views read the answer from their context, where tests set it.

bool systemReducesMotion();
