// Controls made at their designed places: pictures, labels and their colours.
#include "designed_controls.h"

#include "font_color.h"
#include "picture_box.h"
#include "tcolor.h"
#include "window_pictures.h"
#include "window_style.h"

#include <QLabel>

PictureBox *MakePicture(QWidget *parent, const char *name, int left, int top, int width, int height,
                        const char *pictureName, bool transparent)
{
    auto *box = MakeControl<PictureBox>(parent, name, left, top, width, height);
    box->setTransparent(transparent);
    if (pictureName)
        box->setPicture(WindowPicture(QLatin1String(pictureName)));
    return box;
}

QLabel *MakeLabel(QWidget *parent, const char *name, int left, int top, const QString &caption)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText); // stop names and units come from task files
    l->move(left, top);
    l->adjustSize();
    l->hide();
    return l;
}

QLabel *MakeWhiteLabel(QWidget *parent, const char *name, int left, int top, const QString &caption)
{
    QLabel *l = MakeLabel(parent, name, left, top, caption);
    l->setFont(Verdana(12));
    SetFontColour(l, NamedColours::clWhite);
    l->adjustSize();
    return l;
}

void SetBackground(QWidget *control, const QColor &back)
{
    QPalette palette = control->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, back);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

void SetColours(QWidget *control, const QColor &back, const QColor &text)
{
    SetBackground(control, back);
    QPalette palette = control->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    control->setPalette(palette);
}
