// The properties panel opened and accepted for an object on the road, and the rules every value
// and text field of the window follows while it is edited.
#include "main_window.h"

#include "field_editing.h"
#include "font_color.h"
#include "number_format.h"
#include "properties_panel.h"
#include "speed_button.h"
#include "task_value_fields.h"
#include "value_field.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVariant>

namespace {

constexpr char kHintProperty[] = "Hint";

bool isReadOnly(const QWidget *field)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(field))
        return edit->isReadOnly();
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(field))
        return memo->isReadOnly();
    return true;
}

QString fieldText(const QWidget *field)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(field))
        return edit->text();
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(field))
        return memo->toPlainText();
    return QString();
}

void setFieldText(QWidget *field, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->setText(text);
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
        memo->setPlainText(text);
}

} // namespace

void TfrmMain::btnPlus1Click(SpeedButton *button)
{
    const int slot = button->tag;
    if (slot < 1 || slot > 3)
        return;
    boxProperties->ShowFor(slot, button->geometry(), UnitRecs[SlotIndex(slot)]);
}

void TfrmMain::btnAcceptClick()
{
    const int slot = boxProperties->Slot();
    if (slot < 1 || slot > 3)
        return;
    const TColor colour = boxProperties->WriteTo(UnitRecs[SlotIndex(slot)], ParseNumber(fTaskValues->Ts()->text()));
    HidePropertiesPanel();
    if (SpeedButton *plus = PlusButton(slot))
        SetFontColour(plus, colour);
}

void TfrmMain::HidePropertiesPanel()
{
    boxProperties->HidePanel();
}

bool TfrmMain::boxSsKeyPress(QLineEdit *field, QKeyEvent *event)
{
    // Enter in a hint answer steps on as Далее does, also once Далее is disabled after the last
    // hint, so the pupil sees the verdict on the last answer again; the key goes on.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && field->objectName() == QLatin1String("boxHintAnswer"))
        if (auto *next = field->parentWidget()->findChild<SpeedButton *>(QStringLiteral("btnHintNext"),
                                                                         Qt::FindDirectChildrenOnly))
            btnHintNextClick(next);
    return false;
}

void TfrmMain::boxVChange(QLineEdit *field)
{
    ColourByTypedValue(field);
}

void TfrmMain::boxTextEnter(QWidget *field)
{
    const QString text = fieldText(field);
    if (isReadOnly(field) || !IsPlaceholderText(text))
        return;
    field->setProperty(kHintProperty, text);
    setFieldText(field, QString());
}

void TfrmMain::boxTextExit(QWidget *field)
{
    if (isReadOnly(field) || !fieldText(field).isEmpty())
        return;
    setFieldText(field, field->property(kHintProperty).toString());
    field->setProperty(kHintProperty, QString());
}
