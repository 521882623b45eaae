#pragma once
#include <QString>

class QWidget;

// The hint of what is under the mouse in this window, or of the nearest box around it that
// has one; empty when there is none. A control the mouse leaves clears the status bar, though
// the mouse may now be over a label or margin of a box whose hint covers it.
QString hintUnderMouse(const QWidget *window);
