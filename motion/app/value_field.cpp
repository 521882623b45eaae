#include "value_field.h"

#include "font_color.h"
#include "number_format.h"

#include <QLineEdit>
#include <QSignalBlocker>

void SetNumberText(QLineEdit *field, double value)
{
    const QSignalBlocker blocker(field);
    field->setText(FormatNumber(value));
}

void ShowValue(QLineEdit *field, const TParamValue &value)
{
    SetNumberText(field, value.Value);
    SetFontColor(field, value.Given ? kGivenColour : kCalculatedColour);
}

void EditToValue(const QLineEdit *field, TParamValue &value)
{
    value.Value = ParseNumber(field->text());
    value.Given = value.Value != 0 && FontColor(field) == kGivenColour;
}
