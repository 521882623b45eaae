#pragma once
#include <QDialog>

class QLabel;
class SpeedButton;

// The look and behaviour that the result and lesson-finished windows share: borderless with
// rounded corners, a pale yellow ground, a caption strip with a line under it and a close
// button, centred on the screen, moved by dragging the caption strip, shown modally. OK and
// the close button both just close the window.
class RoundedDialog : public QDialog {
    Q_OBJECT
public:
    // Where a press moves the window: the caption strip except its right 64 pixels, where the
    // close button sits. Answers 2 (caption) or 1 (client) for a point in the window's pixels.
    int HitTest(const QPoint &point) const;

    QLabel *lblCaption = nullptr;
    QWidget *bevelH = nullptr;
    SpeedButton *btnClose = nullptr;
    SpeedButton *btnOK = nullptr;

protected:
    RoundedDialog(QWidget *parent, const QString &caption, const QSize &clientSize);

    // A label of the window's font, optionally bold, at its designed place.
    QLabel *addLabel(const char *name, const QPoint &at, const QString &text, bool bold = false);

    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void FormCreate();
    void btnOKClick();
    void btnCloseClick();
};
