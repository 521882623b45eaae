#include "sound_stream.h"

#include "regular_file.h"
#include "wave_check.h"

#include <QFile>
#include <QFileInfo>
#include <QResource>

namespace {

QString resourcePath(int resourceId)
{
    switch (resourceId) {
    case BuiltInSound::Start:
        return QStringLiteral(":/sounds/start.wav");
    case BuiltInSound::Stop:
        return QStringLiteral(":/sounds/stop.wav");
    case BuiltInSound::AltTick:
        return QStringLiteral(":/sounds/tick_alt.wav");
    case BuiltInSound::Tick:
        return QStringLiteral(":/sounds/tick.wav");
    default:
        return {};
    }
}

} // namespace

// The resources live in a static library, so they are registered by hand, from outside any
// namespace as the macro asks.
static void initSoundResources()
{
    Q_INIT_RESOURCE(sounds);
}

SoundStream::SoundStream(int resourceId, QByteArray image, QString path)
    : fResourceId(resourceId), fPath(std::move(path)), fImage(std::move(image))
{
}

std::shared_ptr<const SoundStream> SoundStream::builtIn(int resourceId)
{
    static std::once_flag registered;
    std::call_once(registered, initSoundResources);
    const QString path = resourcePath(resourceId);
    if (path.isEmpty())
        return nullptr;
    const QResource resource(path);
    if (!resource.isValid())
        return nullptr;
    return std::make_shared<SoundStream>(resourceId, resource.uncompressedData(), QString());
}

std::shared_ptr<const SoundStream> SoundStream::userFile(const QString &path)
{
    if (path.isEmpty())
        return nullptr;
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxWaveImageBytes)
        return nullptr;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    return std::make_shared<SoundStream>(0, QByteArray(), path);
}

QByteArrayView SoundStream::image() const
{
    if (fResourceId != 0)
        return fImage;
    std::call_once(fRead, [this] {
        if (std::optional<QByteArray> bytes = ReadRegularFile(fPath, kMaxWaveImageBytes, nullptr))
            fImage = std::move(*bytes);
    });
    return fImage;
}
