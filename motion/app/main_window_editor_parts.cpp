// Binds the editor, middle flag and field handlers to their controls.
#include "main_window.h"

#include "control_drag.h"
#include "event_hook.h"
#include "pixel_clamp.h"
#include "picture_box.h"
#include "properties_panel.h"
#include "road_view.h"
#include "speed_button.h"
#include "task_value_fields.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QWheelEvent>

namespace {

// The mouse position of an event in whole pixels.
QPoint pixelPoint(const QPointF &p)
{
    return QPoint(ClampToPixel(p.x()), ClampToPixel(p.y()));
}

// A mouse button going down: the second press of a double click reaches a widget as the double
// click alone, and it grabs like the first.
bool isMouseDown(const QEvent *e)
{
    return e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick;
}

} // namespace

void TfrmMain::CreateEditorParts()
{
    const auto objectFields = boxProperties->ValueFields();
    for (QLineEdit *field : objectFields)
        connect(field, &QWidget::customContextMenuRequested, this,
                [this, field](const QPoint &at) { popupVariableMenu(field, at); });
    connect(boxProperties, &PropertiesPanel::accepted, this, &TfrmMain::btnAcceptClick);

    // The current's speed chooses the road picture.
    connect(fTaskValues->Vs(), &QLineEdit::textChanged, this, &TfrmMain::boxVsChange);
    for (QLineEdit *field : objectFields)
        connect(field, &QLineEdit::textChanged, this, [this, field] { boxVChange(field); });
    // The memo loses its focus also while the window is being destroyed.
    const auto windowAlive = [memo = boxText] { return qobject_cast<TfrmMain *>(memo->parentWidget()) != nullptr; };
    InstallEnterLeaveHook(
        boxText,
        [this, windowAlive] {
            if (windowAlive())
                boxTextEnter(boxText);
        },
        [this, windowAlive] {
            if (windowAlive())
                boxTextExit(boxText);
        });

    fUnitDrag = new ControlDrag(this);
    fUnitDrag->setDragOverTargets(
        QList<QWidget *>{tabQuestions, tabUnits, tabText} + fRoadView->DragOverTargets() +
        QList<QWidget *>{imgUnit1, imgUnit2, imgUnit3, tabLesson, btnPlus1, btnPlus2, btnPlus3});
    fUnitDrag->setDragOverHandler([this](QWidget *dragged, QWidget *target, QPoint pos) {
        return imgUnit1DragOver(static_cast<PictureBox *>(dragged), target, pos);
    });
    fUnitDrag->setEndDragHandler([this](QWidget *dragged, QWidget *target) {
        imgUnit1EndDrag(static_cast<PictureBox *>(dragged), target);
    });
    for (PictureBox *unit : {imgUnit1, imgUnit2, imgUnit3})
        InstallEventHook(unit, [this, unit](QEvent *e) {
            if (!isMouseDown(e))
                return false;
            imgUnit1MouseDown(unit, pixelPoint(static_cast<QMouseEvent *>(e)->position()));
            return CurrentMode == kModeEditor;
        });
    for (SpeedButton *plus : {btnPlus1, btnPlus2, btnPlus3})
        connect(plus, &QAbstractButton::clicked, this, [this, plus] { btnPlus1Click(plus); });

    InstallEventHook(fRoadView->MiddleFlag(), [this](QEvent *e) {
        const QEvent::Type type = e->type();
        if (!isMouseDown(e) && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
            return false;
        const auto *m = static_cast<QMouseEvent *>(e);
        if (isMouseDown(e))
            imgFlag2MouseDown(m->button(), ClampToPixel(m->position().x()));
        else if (type == QEvent::MouseMove)
            imgFlag2MouseMove(m->buttons(), ClampToPixel(m->position().x()));
        else
            imgFlag2MouseUp(m->button());
        return false;
    });
    connect(tabUnits, &PictureBox::clicked, this, &TfrmMain::tabUnitsClick);
    connect(tabQuestions, &PictureBox::clicked, this, &TfrmMain::tabQuestionsClick);
    for (QScrollArea *box : {boxUnits, boxQuestions})
        InstallEventHook(box->viewport(), [this](QEvent *e) {
            if (e->type() != QEvent::Wheel)
                return false;
            const auto *w = static_cast<QWheelEvent *>(e);
            return FormMouseWheel(w->angleDelta().y(), mapFromGlobal(w->globalPosition().toPoint()));
        });
}

void TfrmMain::BindUnitMouseDown(PictureBox *palettePicture)
{
    InstallEventHook(palettePicture, [this, palettePicture](QEvent *e) {
        if (!isMouseDown(e))
            return false;
        UnitMouseDown(palettePicture, pixelPoint(static_cast<QMouseEvent *>(e)->position()));
        return true;
    });
}
