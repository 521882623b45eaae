#include "value_field.h"

#include "designed_controls.h"
#include "field_editing.h"
#include "font_color.h"
#include "number_format.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QValidator>

namespace {

// A line edit runs its validator on every change of its text and takes the text it gives back.
class FullStopAsComma final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        input = NumberFieldText(input);
        return Acceptable;
    }
};

} // namespace

void TakeFullStopAsComma(QLineEdit *field)
{
    field->setValidator(new FullStopAsComma(field));
}

QLineEdit *CreateValueField(QWidget *parent, const QString &name, int left, int top)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setGeometry(left, top, 40, 14);
    field->setFrame(false);
    field->setTextMargins(0, 0, 0, 0);
    field->setFont(Verdana(12));
    SetBackground(field, WindowColours::kField.toQColor());
    SetFontColour(field, kCalculatedColour);
    field->setText(QStringLiteral("0"));
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    TakeFullStopAsComma(field);
    return field;
}

void SetNumberText(QLineEdit *field, double value)
{
    const QSignalBlocker blocker(field);
    field->setText(FormatNumber(value));
}

void ShowValue(QLineEdit *field, const TParamValue &value)
{
    SetNumberText(field, value.Value);
    SetFontColour(field, value.Given ? kGivenColour : kCalculatedColour);
}

void ColourByTypedValue(QLineEdit *field)
{
    SetFontColour(field, ParseNumber(field->text()) != 0 ? kGivenColour : kCalculatedColour);
}

void EditToValue(const QLineEdit *field, TParamValue &value)
{
    value.Value = ParseNumber(field->text());
    value.Given = value.Value != 0 && FontColour(field) == kGivenColour;
}
