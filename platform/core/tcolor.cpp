#include "tcolor.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

namespace {

// The palette role nearest to each of the system's colour indexes; an index the system does
// not have takes the text colour.
QPalette::ColorRole roleOfSystemColour(int index)
{
    switch (index) {
    case 0: return QPalette::Button;            // scroll bar
    case 1: return QPalette::Window;            // desktop
    case 2: return QPalette::Highlight;         // active caption
    case 3: return QPalette::Dark;              // inactive caption
    case 4: return QPalette::Window;            // menu
    case 5: return QPalette::Base;              // window
    case 6: return QPalette::Shadow;            // window frame
    case 7: return QPalette::WindowText;        // menu text
    case 8: return QPalette::Text;              // window text
    case 9: return QPalette::HighlightedText;   // caption text
    case 10:                                    // active border
    case 11: return QPalette::Button;           // inactive border
    case 12: return QPalette::Mid;              // application workspace
    case 13: return QPalette::Highlight;        // highlight
    case 14: return QPalette::HighlightedText;  // highlighted text
    case 15: return QPalette::Button;           // button face
    case 16: return QPalette::Dark;             // button shadow
    case 17: return QPalette::PlaceholderText;  // grey text
    case 18: return QPalette::ButtonText;       // button text
    case 19: return QPalette::WindowText;       // inactive caption text
    case 20: return QPalette::Light;            // button highlight
    case 21: return QPalette::Shadow;           // 3D dark shadow
    case 22: return QPalette::Midlight;         // 3D light
    case 23: return QPalette::ToolTipText;      // tooltip text
    case 24: return QPalette::ToolTipBase;      // tooltip background
    case 26: return QPalette::Link;             // hot-tracked item
    case 27: return QPalette::Highlight;        // active caption gradient
    case 28: return QPalette::Dark;             // inactive caption gradient
    case 29: return QPalette::Highlight;        // menu highlight
    case 30: return QPalette::Window;           // menu bar
    default: return QPalette::Text;
    }
}

} // namespace

QColor TColor::toQColor(const QPalette &palette) const
{
    if (isSystem())
        return palette.color(QPalette::Active, roleOfSystemColour(systemIndex()));
    return QColor(red(), green(), blue());
}

QColor TColor::toQColor() const
{
    return toQColor(QGuiApplication::palette());
}
