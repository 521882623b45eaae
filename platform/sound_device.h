#pragma once
#include "sound_mixer.h"
#include "sound_player.h"

#include <SDL_audio.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

// The programs' one sound device: SDL's audio output, opened for the object's lifetime in the
// mixer's format (SDL converts to whatever the system has). WAVE images are decoded by SDL.
// Without a device (no audio system, or an unknown SDL_AUDIODRIVER) every sound fails at once.
class SoundDevice final : public SoundPlayer {
public:
    // Opens the device on a thread of its own, as reaching a sound server can take a while;
    // a sound asked for meanwhile waits for it.
    SoundDevice();
    SoundDevice(const SoundDevice &) = delete;
    SoundDevice &operator=(const SoundDevice &) = delete;
    // Cuts off what plays, waits for the playing calls to return and closes the device.
    ~SoundDevice() override;

    bool isOpen() const;

    bool playWave(QByteArrayView image) override;
    bool beep(int frequency, int durationMs) override;
    void stop() override;

    // Frames of WAVE images that have gone to the device so far.
    uint64_t waveFramesMixed() const;

private:
    void open();
    void waitUntilOpened(std::unique_lock<std::mutex> &lock) const;
    static void fill(void *self, Uint8 *stream, int bytes);
    // Waits, with the lock held, until `done` or stop(); a device that stopped calling back
    // (one unplugged) is given up on a while after the sound should have ended.
    template <class Done>
    void waitFor(std::unique_lock<std::mutex> &lock, double seconds, Done done);
    void leave();

    mutable std::mutex fLock;
    mutable std::condition_variable fChanged;
    SoundMixer fMixer;
    bool fOpened = false; // the opening has ended, with or without a device
    SDL_AudioDeviceID fDevice = 0;
    bool fStopped = false;
    bool fWaveTaken = false;  // a WAVE image is being decoded or plays
    int fCalls = 0;           // playing calls, waited for before the device closes
    std::thread fOpener;
};
