#pragma once
#include <QColor>
#include <QList>
#include <QRect>
#include <QRegion>
#include <QWidget>

// A layer over a window on which the wipe paints its bands, above the window's own painting,
// as painting straight on the screen would; every mouse event passes through it.
// What is filled stays filled until the layer goes.
class WipeOverlay final : public QWidget {
    Q_OBJECT
public:
    explicit WipeOverlay(QWidget *canvas);

    // Fills the rectangles (in the canvas's coordinates) with the colour.
    void fill(const QList<QRect> &rects, const QColor &colour);

    const QRegion &filled() const { return fFilled; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRegion fFilled;
    QColor fColour;
};
