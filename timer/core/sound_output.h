#pragma once
#include "settings_records.h"

// The timer's three sounds. The start and stop sounds share one player slot, the seconds
// sound has its own.
enum class TimerSound { Start, Stop, Seconds };

// Every sound of the timer goes through this. Neither call waits for a sound to play.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Readies the start or stop sound's data: the built-in sound, or a fresh copy of the
    // user's file. False when the user's file cannot be read; the slot then keeps what it held.
    virtual bool prepare(TimerSound sound, const SoundSettings &settings) = 0;
    // Plays one sound, unless muted or of the kind "none".
    virtual void play(TimerSound sound, const SoundSettings &settings, bool muted) = 0;
};

// Plays nothing; every preparation succeeds.
class SilentSoundOutput final : public SoundOutput {
public:
    bool prepare(TimerSound, const SoundSettings &) override { return true; }
    void play(TimerSound, const SoundSettings &, bool) override {}
};
