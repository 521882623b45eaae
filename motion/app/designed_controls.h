#pragma once
#include <QString>
#include <QWidget>

class PictureBox;
class QColor;
class QLabel;

// The controls of the trainer's windows, each made on its parent at its designed place (x, y,
// width x height), under the name the window finds it by, and hidden until a mode shows it.
template <typename T>
T *MakeControl(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *control = new T(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(left, top, width, height);
    control->hide();
    return control;
}

// A picture control with the window picture of that name, if one is named; a transparent one
// leaves out its key colour.
PictureBox *MakePicture(QWidget *parent, const char *name, int left, int top, int width, int height,
                        const char *pictureName = nullptr, bool transparent = false);

// A label of plain text, as large as its caption.
QLabel *MakeLabel(QWidget *parent, const char *name, int left, int top, const QString &caption);
// The same in the white 12-pixel Verdana of the window's captions.
QLabel *MakeWhiteLabel(QWidget *parent, const char *name, int left, int top, const QString &caption);

// The background in every palette role a control of that kind paints it with.
void SetBackground(QWidget *control, const QColor &back);
// Background and text in every palette role a control of that kind paints with.
void SetColours(QWidget *control, const QColor &back, const QColor &text);
