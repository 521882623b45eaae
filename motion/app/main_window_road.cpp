// The road picture for the road kind and the current, and the speed arrows on the road.
#include "main_window.h"

#include "number_format.h"
#include "picture_box.h"
#include "road_view.h"
#include "task_value_fields.h"

#include <QComboBox>
#include <QLineEdit>

void TfrmMain::boxRoadChange()
{
    const double vs = ParseNumber(fTaskValues->Vs()->text());
    fRoadView->ShowRoadPicture(Roads, vs);
}

void TfrmMain::boxVsChange()
{
    boxRoadChange();
}

void TfrmMain::DrawSpeedArrows()
{
    fRoadView->DrawSpeedArrows({imgUnit1, imgUnit2, imgUnit3}, UnitRecs, fTaskValues->MeasureText());
}
