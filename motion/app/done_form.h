#pragma once
#include <QDialog>

class QLabel;
class SpeedButton;

// The small window that says the lesson is over: borderless with rounded corners, centred on
// the screen, moved by dragging its caption strip, shown modally. OK and the close button
// both just close it.
class TfrmDone : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDone(QWidget *parent = nullptr);

    // Where a press moves the window: the caption strip except its right 64 pixels, where the
    // close button sits. Answers 2 (caption) or 1 (client) for a point in the window's pixels.
    int HitTest(const QPoint &point) const;

    QLabel *lblCaption = nullptr;
    QWidget *bevelH = nullptr;
    SpeedButton *btnClose = nullptr;
    SpeedButton *btnOK = nullptr;
    QLabel *lblMistakes = nullptr;
    QLabel *Label2 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void FormCreate();
    void btnOKClick();
    void btnCloseClick();
};
