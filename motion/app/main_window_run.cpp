// Start and Stop: the task on screen solved, its objects run along the road and put back.
#include "main_window.h"

#include "actions/run.h"
#include "font_color.h"
#include "number_format.h"
#include "object_properties.h"
#include "picture_box.h"
#include "road_view.h"
#include "speed_button.h"
#include "task_value_fields.h"
#include "value_field.h"

#include <QLineEdit>

std::unique_ptr<TRun> TfrmMain::PrepareRun()
{
    auto run = std::make_unique<TRun>(UnitRecs, std::array<QWidget *, kSlotCount>{imgUnit1, imgUnit2, imgUnit3},
                                      fRoadView->FlagLeft(1), fRoadView->FlagLeft(3));
    RunInput input;
    for (int slot : kSlots)
        input.InUse[SlotIndex(slot)] = !SlotPicture(slot)->isHidden();
    EditToValue(fTaskValues->Ss(), input.Ss);
    EditToValue(fTaskValues->Ts(), input.Ts);
    input.Vs = ParseNumber(fTaskValues->Vs()->text());

    const PrepareResult result = run->Prepare(input);
    // What was found stays shown also when the task then fails.
    if (result.SsShown)
        SetNumberText(fTaskValues->Ss(), result.Run.S);
    if (result.TsShown)
        SetNumberText(fTaskValues->Ts(), result.Run.T);
    if (!result.ok())
        return nullptr;
    for (SpeedButton *plus : {btnPlus1, btnPlus2, btnPlus3})
        SetFontColour(plus, PlusButtonColours::kComplete);
    // The run starts from a clean road: the speed arrows go.
    if (CurrentMode != kModeEditor)
        boxRoadChange();
    return run;
}

void TfrmMain::btnStartClick()
{
    std::unique_ptr<TRun> run = PrepareRun();
    if (!run) {
        showWarning(QStringLiteral("Ошибка"), QStringLiteral("Задано недостаточно исходных данных!"));
        return;
    }
    btnStart->hide();
    btnStop->show();
    for (SpeedButton *plus : {btnPlus1, btnPlus2, btnPlus3})
        plus->hide();
    TimerQueue->Add(std::move(run));
}

void TfrmMain::btnStopClick()
{
    TimerQueue->Clear();
    btnStop->hide();
    btnStart->show();
    for (int slot : kSlots) {
        PictureBox *unit = SlotPicture(slot);
        if (unit->isHidden())
            continue;
        const TUnitRec &rec = UnitRecs[SlotIndex(slot)];
        unit->move(rec.Left, rec.Top);
        if (CurrentMode == kModeEditor)
            PlusButton(slot)->show();
    }
    if (CurrentMode != kModeEditor)
        DrawSpeedArrows();
}
