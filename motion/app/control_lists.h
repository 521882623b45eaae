#pragma once
#include <QList>

class QWidget;

// Shows each control of the list, in list order.
void ShowControls(const QList<QWidget *> &controls);
// Hides each control of the list, in list order; a control that had the focus leaves it with
// its window.
void HideControls(const QList<QWidget *> &controls);
// Memos and edits become read-only when not editable; every other control is disabled.
void SetEditable(const QList<QWidget *> &controls, bool editable);
// Whether the point, in the coordinates of the control's parent, lies inside the control.
bool PointInControl(int x, int y, const QWidget *control);
