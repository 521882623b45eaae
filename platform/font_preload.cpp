#include "font_preload.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

std::shared_future<void> StartFontconfig()
{
    // Reads the configuration and the font caches; Qt's own FcInit() later finds them ready.
    return std::async(std::launch::async, [] { FcInit(); }).share();
}

namespace {

// Copies of one font share what Qt loads for it, unguarded: the worker makes fonts of its own.
QStringList descriptions(const QList<QFont> &fonts)
{
    QStringList texts;
    for (const QFont &font : fonts)
        texts << font.toString();
    return texts;
}

} // namespace

FontPreload::FontPreload(std::shared_future<void> fontconfig, const QList<QFont> &fonts,
                         const QStringList &samples)
    : fWorker(std::async(std::launch::async,
                         [fontconfig = std::move(fontconfig),
                          texts = descriptions(QList<QFont>(fonts) << QGuiApplication::font()), samples] {
                             fontconfig.wait();
                             QFontDatabase::families();
                             // Laying out the samples finds each family's fallbacks for the
                             // scripts of the texts, which Qt keeps for every thread.
                             for (const QString &text : texts) {
                                 QFont font;
                                 font.fromString(text);
                                 const QFontMetrics metrics(font);
                                 for (const QString &sample : samples)
                                     metrics.horizontalAdvance(sample);
                             }
                         }))
{
}

FontPreload::~FontPreload()
{
    fWorker.wait();
}
