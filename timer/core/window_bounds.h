#pragma once
#include <QList>
#include <QRect>

// The stored bounds of the main window made reachable: bounds that meet no screen (a screen
// taken away since the last run, a hand-edited file) are moved onto the screen nearest to
// them, keeping their size where it fits. Bounds that meet a screen stay as they are, as do
// all bounds when no screen is known. screens: the available geometry of every screen.
QRect BoundsOnScreen(const QRect &bounds, const QList<QRect> &screens);
