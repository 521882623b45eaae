#pragma once
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>

// Drags a control of a window around with the mouse, as a drag of controls does: from begin()
// until the mouse button goes up (or Esc cancels) every mouse move over the window asks the
// drag-over handler of the control under the mouse whether a drop there would be accepted, and
// the end handler learns the target of an accepted drop, or none. The dragged control itself is
// moved by the handlers, not by this class. Qt's own drag and drop carries data, not controls.
class ControlDrag : public QObject {
    Q_OBJECT
public:
    // Called for the window's background and for each control of setDragOverTargets() under the
    // mouse, with the mouse point in that control's coordinates; returns whether a drop there
    // would be accepted.
    using DragOverHandler = std::function<bool(QWidget *dragged, QWidget *target, QPoint pos)>;
    // Called once at the end, with the target of the accepted drop or nullptr.
    using EndDragHandler = std::function<void(QWidget *dragged, QWidget *target)>;

    explicit ControlDrag(QWidget *window);
    ~ControlDrag() override;

    void setDragOverTargets(const QList<QWidget *> &targets) { fTargets = targets; }
    void setDragOverHandler(DragOverHandler handler) { fDragOver = std::move(handler); }
    void setEndDragHandler(EndDragHandler handler) { fEndDrag = std::move(handler); }

    // Starts dragging at once, without a movement threshold, showing `cursor` meanwhile.
    void begin(QWidget *dragged, Qt::CursorShape cursor);
    bool active() const { return fDragged != nullptr; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void dragOver(QPoint globalPos);
    void finish(bool dropped);

    QWidget *fWindow;
    QList<QWidget *> fTargets;
    DragOverHandler fDragOver;
    EndDragHandler fEndDrag;
    QPointer<QWidget> fDragged;
    QPointer<QWidget> fTarget; // the control of the last accepted drag-over
    bool fAccepted = false;
    bool fWasTransparent = false;
};
