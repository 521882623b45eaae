#include "options_window.h"

#include "background_pictures.h"
#include "colour_schemes.h"
#include "dialog_provider.h"
#include "paint_box.h"
#include "settings_file.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QToolButton>

void TfrmOptions::cbColorsPresetsChange(QObject *sender)
{
    if (sender == cbColorsClockPresets) {
        applyClockScheme(FClockSettings, cbColorsClockPresets->currentIndex());
        pbColorsClock->update();
    } else if (sender == cbColorsLCDPresets) {
        applyLcdScheme(FLcdSettings, cbColorsLCDPresets->currentIndex());
        pbColorsLCD->update();
    }
}

void TfrmOptions::btnTranspColorSelClick(QObject *sender)
{
    TColor *transparent = nullptr;
    TPaintBox *preview = nullptr;
    if (sender == btnTranspColorSelClock) {
        transparent = &FClockSettings.TransparentColor;
        preview = pbColorsClock;
    } else if (sender == btnTranspColorSelLCD) {
        transparent = &FLcdSettings.TransparentColor;
        preview = pbColorsLCD;
    } else {
        return;
    }
    const std::optional<QColor> chosen = fDialogs.pickColor(this, transparent->toQColor(palette()));
    if (!chosen)
        return;
    *transparent = TColor::fromRgb(chosen->red(), chosen->green(), chosen->blue());
    preview->update();
}

QFont TfrmOptions::clockDigitFont() const
{
    QFont font(text(FClockSettings.Name));
    font.setPointSize(std::max(FClockSettings.Size, 1));
    font.setFixedPitch(FClockSettings.Pitch == 2);
    font.setBold(FClockSettings.Style & FontStyle::Bold);
    font.setItalic(FClockSettings.Style & FontStyle::Italic);
    font.setUnderline(FClockSettings.Style & FontStyle::Underline);
    font.setStrikeOut(FClockSettings.Style & FontStyle::StrikeOut);
    return font;
}

void TfrmOptions::btnFontSelClick()
{
    const std::optional<QFont> chosen = fDialogs.pickFont(this, clockDigitFont());
    if (!chosen)
        return;
    // The dialog offers neither a colour nor a character set, so Color and Charset stay.
    setText(FClockSettings.Name, chosen->family());
    FClockSettings.Pitch = chosen->fixedPitch() ? 2 : 0;
    // Sizes are points at the design's resolution, as the drawing takes them.
    FClockSettings.PixelsPerInch = SettingsDefaults::PixelsPerInch;
    FClockSettings.Size = chosen->pointSize() > 0
                              ? chosen->pointSize()
                              : chosen->pixelSize() * 72 / SettingsDefaults::PixelsPerInch;
    FClockSettings.Style = uint8_t((chosen->bold() ? FontStyle::Bold : 0) | (chosen->italic() ? FontStyle::Italic : 0) |
                                   (chosen->underline() ? FontStyle::Underline : 0) |
                                   (chosen->strikeOut() ? FontStyle::StrikeOut : 0));
    pbColorsClock->update();
}

void TfrmOptions::cbBgClick()
{
    FClockSettings.UseBitmap = cbBgClock->isChecked();
    btnBgOpenClock->setEnabled(FClockSettings.UseBitmap);
    FLcdSettings.UseBitmap = cbBgLCD->isChecked();
    btnBgOpenLCD->setEnabled(FLcdSettings.UseBitmap);
    pbColorsClock->update();
    pbColorsLCD->update();
}

void TfrmOptions::btnImagesOpenClick(QObject *sender)
{
    char *fileName = nullptr;
    QImage *picture = nullptr;
    TPaintBox *preview = nullptr;
    if (sender == btnBgOpenClock) {
        fileName = FClockSettings.BgBictureFile;
        picture = &FClockPreviewBackground;
        preview = pbColorsClock;
    } else if (sender == btnBgOpenLCD) {
        fileName = FLcdSettings.BgBictureFile;
        picture = &FLcdPreviewBackground;
        preview = pbColorsLCD;
    } else {
        return;
    }
    const std::optional<QString> chosen = fDialogs.pickFile(
        this, {QStringLiteral("Все поддерживаемые форматы (*.jpg *.JPG *.bmp *.BMP)"),
               QStringLiteral("JPEG файлы (*.jpg *.JPG)"), QStringLiteral("Bmp файлы (*.bmp *.BMP)"),
               QStringLiteral("Все файлы (*)")});
    if (!chosen || !acceptPath(*chosen, kFileNameLength, QStringLiteral("Путь к рисунку нельзя сохранить в настройках")))
        return;
    // Named in the record even when it cannot be read; the main window then ignores it too.
    copyText(fileName, kFileNameLength, cp1251::encode(*chosen));
    loadBackgroundPicture(*chosen, *picture);
    preview->update();
}
