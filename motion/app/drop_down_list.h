#pragma once
class QColor;
class QComboBox;

// A drop-down list drawn flat: the face filled with the palette's button colour, the current
// item and the arrow in its text colour. It opens as a plain list under the box, in the colours
// given, as the editable lists of the window open.
void MakeFlatDropDownList(QComboBox *box, const QColor &listBack, const QColor &listText);

// The open list at least as wide as its longest item with the scroll bar beside it, so no item
// is cut short. Called once the items are in.
void FitOpenListToItems(QComboBox *box);

// An editable list whose edit shows its text from the first letter while the box is not typed
// in: Qt leaves a text set by code, or a picked item, scrolled to its end, so a name wider than
// the box lost its start ("есто встречи").
void ShowTextFromStart(QComboBox *box);
