#pragma once
#include "window_timer.h"

#include <QDialog>
#include <QImage>
#include <QList>

class QLabel;
class QPlainTextEdit;
class QToolButton;

// The hidden about window: a joking text over a small animated self-portrait.
class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget *parent = nullptr);

    QPlainTextEdit *memoAbout = nullptr;
    QLabel *imgAbout = nullptr;
    QToolButton *btnClose = nullptr;

    // The animation's frames, 100 x 85 each.
    const QList<QImage> &imglistAboutImage() const { return fFrames; }
    // The frame the next tick shows.
    int frameIndex() const { return FFrameIndex; }
    const WindowTimer &animationTimer() const { return tmAboutImage; }
    // Shows the next frame; runs every 100 ms while the window is shown.
    void tmAboutImageTimer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void btnCloseClick();
    void FormShow();
    void FormClose();
    void imgAboutMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift);

    QtWindowTimer tmAboutImage;
    QList<QImage> fFrames;
    int FFrameIndex = 0;
};
