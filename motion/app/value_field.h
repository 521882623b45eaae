#pragma once
#include "param_value.h"
#include "tcolor.h"
#include "window_style.h"

class QLineEdit;
class QString;
class QWidget;

// A value field tells given from calculated by its font colour alone: the window-text system
// colour (compared as that value, never as the colour it paints with) marks a given value, the
// main window's own colour a calculated one.
constexpr TColor kGivenColour = NamedColours::clWindowText;
constexpr TColor kCalculatedColour = WindowColours::kWindow;

// A value field as the window has them: 40 x 14 at the place given, borderless, Verdana 12 px
// on the fields' background, showing 0 as calculated; its right-click menu is left to the
// window, which asks for it through customContextMenuRequested.
QLineEdit *CreateValueField(QWidget *parent, const QString &name, int left, int top);

// A full stop becomes the decimal comma however it comes into the number field: typed, pasted,
// dropped or set as its text.
void TakeFullStopAsComma(QLineEdit *field);

// Puts FormatNumber of the value into the field without its change handlers running, so its
// colour stays as it was.
void SetNumberText(QLineEdit *field, double value);

// The value's text, then the given or calculated colour by its flag.
void ShowValue(QLineEdit *field, const TParamValue &value);

// As its text is changed: a number other than 0 is given, 0 is calculated.
void ColourByTypedValue(QLineEdit *field);

// Reads the field's number; it is given when it is not 0 and shown in the given colour.
void EditToValue(const QLineEdit *field, TParamValue &value);
