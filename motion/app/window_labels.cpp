// The labels of the main window, plain and white.
#include "window_labels.h"

#include "font_color.h"
#include "window_style.h"

#include <QLabel>

QLabel *PlainLabel(QWidget *parent, const char *name, int left, int top, const QString &caption)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    l->move(left, top);
    l->adjustSize();
    l->hide();
    return l;
}

QLabel *WhiteLabel(QWidget *parent, const char *name, int left, int top, const QString &caption)
{
    QLabel *l = PlainLabel(parent, name, left, top, caption);
    l->setFont(Verdana(12));
    SetFontColour(l, NamedColours::clWhite);
    l->adjustSize();
    return l;
}
