// The editor's scene: objects taken from the palette and dragged along the road, the middle
// flag, the tabs between palette and questions, and the mouse wheel over these boxes.
#include "main_window.h"

#include "control_drag.h"
#include "control_lists.h"
#include "editor_rules.h"
#include "font_color.h"
#include "number_format.h"
#include "object_properties.h"
#include "picture_box.h"
#include "road_view.h"
#include "speed_button.h"
#include "task_value_fields.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

PictureBox *TfrmMain::SlotPicture(int slot) const
{
    return findChild<PictureBox *>(QStringLiteral("imgUnit") + NumToStr(slot), Qt::FindDirectChildrenOnly);
}

SpeedButton *TfrmMain::PlusButton(int slot) const
{
    return findChild<SpeedButton *>(QStringLiteral("btnPlus") + NumToStr(slot), Qt::FindDirectChildrenOnly);
}

void TfrmMain::MovePlusButton(PictureBox *unit)
{
    SpeedButton *plus = PlusButton(unit->tag);
    if (!plus)
        return;
    const PlusButtonLayout place = PlusButtonPlace(unit->geometry(), plus->size(), unit->helpContext);
    plus->move(place.topLeft);
    plus->setText(place.caption);
}

void TfrmMain::UnitMouseDown(PictureBox *palettePicture, QPoint pos)
{
    int slot = 0;
    for (int free : kSlots)
        if (slot == 0 && SlotPicture(free)->isHidden())
            slot = free;
    if (slot == 0)
        return;
    GrabX = pos.x();
    GrabY = pos.y();
    HidePropertiesPanel();
    UnitRecs[SlotIndex(slot)] = TUnitRec{};
    UnitRecs[SlotIndex(slot)].Direction = 1;

    PictureBox *unit = SlotPicture(slot);
    const QPoint at = palettePicture->mapTo(this, pos);
    unit->setGeometry(at.x() - GrabX, at.y() - GrabY, palettePicture->width(), palettePicture->height());
    unit->setHint(palettePicture->hint);
    unit->helpKeyword = palettePicture->helpKeyword;
    unit->setPicture(QImage());
    unit->setPicture(palettePicture->picture());
    unit->helpContext = 1;
    unit->show();
    fUnitDrag->begin(unit, Qt::SizeAllCursor);

    SpeedButton *plus = PlusButton(slot);
    SetFontColour(plus, PlusButtonColours::kIncomplete);
    MovePlusButton(unit); // facing right: "»" under the bottom-right corner
    plus->show();
}

void TfrmMain::imgUnit1MouseDown(PictureBox *unit, QPoint pos)
{
    if (CurrentMode != kModeEditor)
        return;
    GrabX = pos.x();
    GrabY = pos.y();
    HidePropertiesPanel();
    fUnitDrag->begin(unit, Qt::SizeAllCursor);
}

bool TfrmMain::imgUnit1DragOver(PictureBox *unit, QWidget *target, QPoint pos)
{
    const QPoint m = target == this ? pos : target->mapTo(this, pos);
    unit->move(m.x() - GrabX, m.y() - GrabY);
    const bool accept = fRoadView->OnRoad(m);
    if (accept && ShouldTurn(unit->helpContext, m.x(), fRoadView->RoadWidth())) {
        // The key colour is taken anew from the turned picture, as the transparency is
        // switched off for the mirroring and on again after it.
        unit->setPicture(unit->picture().mirrored(true, false));
        unit->helpContext = -unit->helpContext;
    }
    MovePlusButton(unit);
    return accept;
}

void TfrmMain::imgUnit1EndDrag(PictureBox *unit, QWidget *target)
{
    const int slot = unit->tag;
    if (slot < 1 || slot > 3)
        return;
    if (target) {
        TUnitRec &rec = UnitRecs[SlotIndex(slot)];
        rec.Left = unit->x();
        rec.Top = unit->y();
        rec.Direction = unit->helpContext;
        return;
    }
    unit->hide();
    if (SpeedButton *plus = PlusButton(slot))
        plus->hide();
}

bool TfrmMain::FormMouseWheel(int delta, QPoint mousePos)
{
    if (fRoadView->RoadKindListOpen())
        return false;
    const int d = WheelScrollAmount(delta);
    bool handled = false;
    for (QScrollArea *box : {boxUnits, boxQuestions}) {
        if (box->isHidden() || !PointInControl(mousePos.x(), mousePos.y(), box))
            continue;
        QScrollBar *bar = box->verticalScrollBar();
        bar->setValue(bar->value() - d);
        handled = true;
    }
    return handled;
}

void TfrmMain::tabUnitsClick()
{
    boxQuestions->hide();
    boxUnits->show();
}

void TfrmMain::tabQuestionsClick()
{
    boxUnits->hide();
    boxQuestions->show();
}

void TfrmMain::imgFlag2MouseDown(Qt::MouseButton button, int x)
{
    if (CurrentMode != kModeEditor || button != Qt::LeftButton)
        return;
    fRoadView->imgFlag2MouseDown(x);
}

void TfrmMain::imgFlag2MouseMove(Qt::MouseButtons buttons, int x)
{
    if (CurrentMode != kModeEditor || !(buttons & Qt::LeftButton))
        return;
    if (!fRoadView->imgFlag2MouseMove(x))
        return;
    const double total = ParseNumber(fTaskValues->Ss()->text());
    if (const auto parts = fRoadView->PartDistances(total)) {
        fTaskValues->S1()->setText(FormatNumber(parts->S1));
        fTaskValues->S2()->setText(FormatNumber(parts->S2));
    }
}

void TfrmMain::imgFlag2MouseUp(Qt::MouseButton button)
{
    if (CurrentMode != kModeEditor || button != Qt::LeftButton)
        return;
    fRoadView->imgFlag2MouseUp();
}
