#pragma once
#include "param_value.h"
#include "tcolor.h"

class QLineEdit;

// A value field tells given from calculated by its font colour alone: the window-text system
// colour (compared as that value, never as the colour it paints with) marks a given value, the
// main window's own colour a calculated one.
constexpr TColor kGivenColour = Colors::clWindowText;
constexpr TColor kCalculatedColour = TColor(8433817); // RGB 153, 176, 128

// Puts FormatNumber of the value into the field without its change handlers running, so its
// colour stays as it was.
void SetNumberText(QLineEdit *field, double value);

// The value's text, then the given or calculated colour by its flag.
void ShowValue(QLineEdit *field, const TParamValue &value);

// Reads the field's number; it is given when it is not 0 and shown in the given colour.
void EditToValue(const QLineEdit *field, TParamValue &value);
