#pragma once

// Starts Qt's accessibility bridge, which any widget's first change asks for anyway. It reaches
// the session bus through a thread of Qt's own, and the thread that asks waits for that thread
// without end when it cannot be started (a user's process limit). Asked for before the
// start-up's workers take what threads the system gives, it gets one.
void StartAccessibilityBridge();
