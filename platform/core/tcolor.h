#pragma once
#include <cstdint>

class QColor;
class QPalette;

// A colour value as the task and settings files store it: either a fixed colour 0x00BBGGRR
// or a system colour that is resolved only when painting. Every negative value names a system
// colour by its low byte, as the desktop it came from draws them: 0x80000000 | index is how our
// own constants write one, 0xFF000000 | index (clBtnFace = -16777201) how newer files do.
// Compared as the stored value, so a system colour never equals a fixed one.
struct TColor {
    int32_t value = 0;

    constexpr TColor() = default;
    constexpr explicit TColor(int32_t v) : value(v) {}
    static constexpr TColor fromRgb(int r, int g, int b)
    {
        return TColor(int32_t(uint32_t(r & 0xFF) | uint32_t(g & 0xFF) << 8 | uint32_t(b & 0xFF) << 16));
    }

    constexpr bool isSystem() const { return value < 0; }
    constexpr int systemIndex() const { return value & 0xFF; }
    constexpr int red() const { return value & 0xFF; }
    constexpr int green() const { return (value >> 8) & 0xFF; }
    constexpr int blue() const { return (value >> 16) & 0xFF; }

    // The colour to paint with; system colours come from the palette.
    QColor toQColor(const QPalette &palette) const;
    QColor toQColor() const;

    friend constexpr bool operator==(TColor a, TColor b) { return a.value == b.value; }
    friend constexpr bool operator!=(TColor a, TColor b) { return a.value != b.value; }
};

namespace NamedColours {
constexpr TColor clBlack(0x000000);
constexpr TColor clMaroon(0x000080);
constexpr TColor clGreen(0x008000);
constexpr TColor clOlive(0x008080);
constexpr TColor clNavy(0x800000);
constexpr TColor clPurple(0x800080);
constexpr TColor clTeal(0x808000);
constexpr TColor clGray(0x808080);
constexpr TColor clSilver(0xC0C0C0);
constexpr TColor clRed(0x0000FF);
constexpr TColor clLime(0x00FF00);
constexpr TColor clYellow(0x00FFFF);
constexpr TColor clBlue(0xFF0000);
constexpr TColor clFuchsia(0xFF00FF);
constexpr TColor clAqua(0xFFFF00);
constexpr TColor clWhite(0xFFFFFF);

// System colours: 0x80000000 | the system's colour index.
constexpr TColor clBackground(int32_t(0x80000001));
constexpr TColor clMenu(int32_t(0x80000004));
constexpr TColor clWindow(int32_t(0x80000005));
constexpr TColor clMenuText(int32_t(0x80000007));
constexpr TColor clWindowText(int32_t(0x80000008));
constexpr TColor clHighlight(int32_t(0x8000000D));
constexpr TColor clHighlightText(int32_t(0x8000000E));
constexpr TColor clBtnFace(int32_t(0x8000000F));
constexpr TColor clBtnShadow(int32_t(0x80000010));
constexpr TColor clGrayText(int32_t(0x80000011));
constexpr TColor clBtnText(int32_t(0x80000012));
constexpr TColor clBtnHighlight(int32_t(0x80000014));
constexpr TColor clInfoText(int32_t(0x80000017));
constexpr TColor clInfoBk(int32_t(0x80000018));
} // namespace NamedColours
