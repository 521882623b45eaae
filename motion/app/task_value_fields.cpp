// The task-wide values on the main window: their fields, units and captions, and the unit box.
#include "task_value_fields.h"

#include "control_lists.h"
#include "designed_controls.h"
#include "field_editing.h"
#include "font_color.h"
#include "task.h"
#include "value_field.h"
#include "window_style.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

QLineEdit *hiddenField(QWidget *window, const char *name, int left, int top)
{
    QLineEdit *field = CreateValueField(window, QLatin1String(name), left, top);
    field->hide();
    return field;
}

} // namespace

TaskValueFields::TaskValueFields(QWidget *window) : QObject(window), fWindow(window)
{
    fVu = MakeLabel(window, "lblVu", 272, 704, QStringLiteral("км/ч"));
    fTu = MakeLabel(window, "lblTu", 272, 724, QStringLiteral("ч"));
    fSu = MakeLabel(window, "lblSu", 534, 353, QStringLiteral("км"));
    fSu1 = MakeLabel(window, "lblSu1", 214, 333, QStringLiteral("км"));
    fSu2 = MakeLabel(window, "lblSu2", 838, 333, QStringLiteral("км"));
    fCaptions = {MakeWhiteLabel(window, "Label1", 24, 704, QStringLiteral("Скорость течения или ветра:")),
                 MakeWhiteLabel(window, "Label2", 24, 724, QStringLiteral("Продолжительность событий:")),
                 MakeWhiteLabel(window, "Label3", 344, 704, QStringLiteral("Единицы измерения:"))};
}

void TaskValueFields::CreateFields()
{
    fVs = hiddenField(fWindow, "boxVs", 228, 704);
    fTs = hiddenField(fWindow, "boxTs", 228, 724);
    fSs = hiddenField(fWindow, "boxSs", 490, 353);
    fS1 = hiddenField(fWindow, "boxS1", 170, 333);
    fS2 = hiddenField(fWindow, "boxS2", 794, 333);
    const QString partHint = QStringLiteral("Это расстояние изменяется перемещением флага");
    for (QLineEdit *part : {fS1, fS2}) {
        part->setReadOnly(true);
        part->setToolTip(partHint);
    }

    fMeasure = MakeControl<QComboBox>(fWindow, "boxMeasure", 344, 720, 136, 22);
    fMeasure->setEditable(true);
    fMeasure->setInsertPolicy(QComboBox::NoInsert);
    fMeasure->setFont(Verdana(12));
    SetBackground(fMeasure, WindowColours::kField.toQColor());
    SetFontColour(fMeasure, NamedColours::clWindowText);
    fMeasure->addItems(
        {QStringLiteral("км/ч"), QStringLiteral("м/с"), QStringLiteral("км/мин"), QStringLiteral("м/мин")});
    fMeasure->setCurrentIndex(0);

    // A typed number makes the value given; the parts, set as the middle flag moves, keep their
    // colour.
    for (QLineEdit *field : {fVs, fTs, fSs})
        connect(field, &QLineEdit::textChanged, this, [field] { ColourByTypedValue(field); });
    // Choosing an item, not setting one by code, runs the handler; a typed measure changes the
    // units as a picked one does.
    connect(fMeasure, &QComboBox::activated, this, &TaskValueFields::boxMeasureChange);
    connect(fMeasure, &QComboBox::editTextChanged, this, &TaskValueFields::boxMeasureChange);
}

std::array<QLineEdit *, 5> TaskValueFields::Fields() const
{
    return {fS1, fS2, fSs, fVs, fTs};
}

QList<QWidget *> TaskValueFields::Controls() const
{
    return {fVs, fTs, fSs, fS1, fS2, fVu, fTu, fSu, fSu1, fSu2, fCaptions[0], fCaptions[1], fCaptions[2], fMeasure};
}

QString TaskValueFields::MeasureText() const
{
    return fMeasure->currentText();
}

void TaskValueFields::ShowNoTaskValues()
{
    for (QLineEdit *field : Fields())
        ShowValue(field, TParamValue{});
}

void TaskValueFields::ShowTask(const TaskData &task)
{
    fMeasure->setCurrentIndex(task.MeasureIndex >= 0 && task.MeasureIndex < fMeasure->count() ? task.MeasureIndex : -1);
    const TParamValue *values[] = {&task.S1, &task.S2, &task.Ss, &task.Vs, &task.Ts};
    const auto fields = Fields();
    for (size_t i = 0; i < fields.size(); ++i)
        ShowValue(fields[i], *values[i]);
    boxMeasureChange();
}

void TaskValueFields::WriteTo(TaskData &task) const
{
    task.MeasureIndex = fMeasure->currentIndex();
    TParamValue *values[] = {&task.S1, &task.S2, &task.Ss, &task.Vs, &task.Ts};
    const auto fields = Fields();
    for (size_t i = 0; i < fields.size(); ++i)
        EditToValue(fields[i], *values[i]);
}

void TaskValueFields::ShowFirstMeasure()
{
    fMeasure->setCurrentIndex(0);
    boxMeasureChange();
}

void TaskValueFields::SetDistancesEditable(bool editable)
{
    SetEditable({fSs, fS1, fS2}, editable);
}

void TaskValueFields::ShowGivenDistances(bool hideOthers)
{
    for (const auto &[field, unit] : distances()) {
        const bool given = FontColour(field) == kGivenColour;
        if (given || hideOthers) {
            field->setVisible(given);
            unit->setVisible(given);
        }
    }
}

void TaskValueFields::RevealDistances(bool parts)
{
    ShowControls({fSs, fSu});
    SetFontColour(fSs, kGivenColour);
    if (parts) {
        ShowControls({fS1, fS2, fSu1, fSu2});
        SetFontColour(fS1, kGivenColour);
        SetFontColour(fS2, kGivenColour);
    }
}

void TaskValueFields::CentreWholeDistanceOn(int x)
{
    const int unitOffset = fSu->x() - fSs->x();
    fSs->move(x - fSs->width() / 2, fSs->y());
    fSu->move(fSs->x() + unitOffset, fSu->y());
}

void TaskValueFields::boxMeasureChange()
{
    const auto captions = UnitCaptionsFromMeasure(fMeasure->currentText());
    if (!captions)
        return;
    fVu->setText(captions->speed);
    fTu->setText(captions->time);
    fSu->setText(captions->distance);
    fSu1->setText(fSu->text());
    fSu2->setText(fSu->text());
    for (QLabel *l : {fVu, fTu, fSu, fSu1, fSu2})
        l->adjustSize();
}

std::array<std::pair<QLineEdit *, QLabel *>, 3> TaskValueFields::distances() const
{
    return {{{fSs, fSu}, {fS1, fSu1}, {fS2, fSu2}}};
}
