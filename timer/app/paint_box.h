#pragma once
#include <QWidget>

#include <functional>

// A control that paints its whole area itself through OnPaint, so nothing erases it first.
class TPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TPaintBox(QWidget *parent = nullptr);

    std::function<void(QPainter &)> OnPaint;

signals:
    void OnDblClick();
    // A right click or the keyboard asks for the control's menu at this screen position.
    void OnContextPopup(const QPoint &globalPos);
    // Any mouse button released over the control, at whole pixels of it.
    void OnMouseUp(const QPoint &position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
