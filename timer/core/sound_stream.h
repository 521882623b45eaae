#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>
#include <mutex>

// Ids of the built-in sounds.
namespace BuiltInSound {
constexpr int Start = 1;
constexpr int Stop = 2;
constexpr int AltTick = 3;  // the seconds sound after the first one
constexpr int Tick = 4;     // the seconds sound first, and every other time after
} // namespace BuiltInSound

// One WAVE image the timer holds for a sound: a built-in sound from the program's resources, or
// the user's file. The user's file is read by the first thread that plays it, so a large or slow
// file never holds up the window; the image is never changed afterwards, so the threads that play
// it share it and the last one to let go frees it.
class SoundStream {
public:
    // The built-in sound of this id (BuiltInSound); null for an id the program has not.
    static std::shared_ptr<const SoundStream> builtIn(int resourceId);
    // The user's file, if it can be opened and is a regular file (not a folder, a device or a
    // pipe, whose reading could block) of at most kMaxWaveImageBytes; null otherwise.
    static std::shared_ptr<const SoundStream> userFile(const QString &path);

    // The built-in sound's id; 0 for a user's file.
    int resourceId() const { return fResourceId; }
    const QString &path() const { return fPath; }
    // The complete image. A user's file is read at the first call, from any thread; it reads as
    // empty when it is no longer a readable regular file or has grown past the limit.
    QByteArrayView image() const;

    SoundStream(int resourceId, QByteArray image, QString path);

private:
    int fResourceId = 0;
    QString fPath;
    mutable std::once_flag fRead;
    mutable QByteArray fImage;
};
