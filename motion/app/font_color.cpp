#include "font_color.h"

#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace {
constexpr char kProperty[] = "fontColor";
}

TColor FontColor(const QWidget *control)
{
    const QVariant stored = control ? control->property(kProperty) : QVariant();
    return stored.isValid() ? TColor(stored.toInt()) : Colors::clWindowText;
}

void SetFontColor(QWidget *control, TColor colour)
{
    if (!control)
        return;
    control->setProperty(kProperty, colour.value);
    QPalette palette = control->palette();
    const QColor painted = colour.toQColor(palette);
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(role, painted);
    control->setPalette(palette);
}
