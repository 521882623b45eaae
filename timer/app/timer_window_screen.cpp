#include "timer_window.h"

#include <algorithm>

void TfrmTimer::ApplyAlphaBlend()
{
    const bool on = FFullScreen ? FAlphaBlendMode != 0 : FAlphaBlendMode == 1;
    setWindowOpacity(on ? std::clamp(fAlphaBlendValue, 0, 255) / 255.0 : 1.0);
}

void TfrmTimer::ToggleFullScreen()
{
    // Full screen is not built yet; the keys, the button, the menu item and the double click
    // already lead here.
}
