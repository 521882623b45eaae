#include "tcolor.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

namespace {

QPalette::ColorRole roleOfSystemColour(uint32_t index)
{
    switch (index) {
    case 0x01: return QPalette::Window;
    case 0x04: return QPalette::Window;
    case 0x05: return QPalette::Base;
    case 0x07: return QPalette::WindowText;
    case 0x08: return QPalette::Text;
    case 0x0D: return QPalette::Highlight;
    case 0x0E: return QPalette::HighlightedText;
    case 0x0F: return QPalette::Button;
    case 0x10: return QPalette::Dark;
    case 0x11: return QPalette::PlaceholderText;
    case 0x12: return QPalette::ButtonText;
    case 0x14: return QPalette::Light;
    case 0x17: return QPalette::ToolTipText;
    case 0x18: return QPalette::ToolTipBase;
    default: return QPalette::WindowText;
    }
}

} // namespace

QColor TColor::toQColor(const QPalette &palette) const
{
    if (isSystem())
        return palette.color(QPalette::Active, roleOfSystemColour(uint32_t(value) & 0xFFu));
    return QColor(red(), green(), blue());
}

QColor TColor::toQColor() const
{
    return toQColor(QGuiApplication::palette());
}
