// The device on SDL's disk driver, which writes what it plays to a file, paced like a real one.
#include "sound_device.h"
#include "wave_writer.h"
#include "worker_threads.h"

#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <thread>

namespace {

using Frames = std::vector<int16_t>;  // interleaved stereo, as the device writes it

// The frames written between the first and the last one that is not silent.
Frames heard(const QByteArray &raw)
{
    const auto *samples = reinterpret_cast<const int16_t *>(raw.constData());
    const qsizetype frames = raw.size() / 4;
    qsizetype first = 0;
    while (first < frames && samples[2 * first] == 0 && samples[2 * first + 1] == 0)
        ++first;
    qsizetype last = frames;
    while (last > first && samples[2 * last - 2] == 0 && samples[2 * last - 1] == 0)
        --last;
    return Frames(samples + 2 * first, samples + 2 * last);
}

// Full cycles of the left channel, counted by its rises through zero.
int cycles(const Frames &frames)
{
    int rises = 0;
    for (size_t i = 2; i < frames.size(); i += 2)
        if (frames[i - 2] < 0 && frames[i] >= 0)
            ++rises;
    return rises;
}

// The largest magnitude among interleaved samples.
int peakOf(const int16_t *samples, size_t count)
{
    int peak = 0;
    for (size_t i = 0; i < count; ++i)
        peak = std::max(peak, std::abs(int(samples[i])));
    return peak;
}

// One second of a 250 Hz tone at half of full scale that rises and falls over its first and
// last 20 ms, as sound files end: in silence, not cut off.
constexpr double kFadedToneAmplitude = 0.5;
QByteArray fadedToneImage(int rate, int bits, int channels)
{
    const int frames = rate;
    const int fade = rate / 50;
    std::vector<double> tone;
    for (int n = 0; n < frames; ++n) {
        const double envelope = std::min({1.0, double(n) / fade, double(frames - 1 - n) / fade});
        const double value = kFadedToneAmplitude * envelope * std::sin(2 * std::numbers::pi * 250 * n / rate);
        tone.insert(tone.end(), size_t(channels), value);
    }
    if (bits == 8) {
        std::vector<uint8_t> samples;
        samples.reserve(tone.size());
        for (double v : tone)
            samples.push_back(uint8_t(std::lround(128 + 127 * v)));
        return Pcm8WaveImage(rate, channels, samples);
    }
    std::vector<int16_t> samples;
    samples.reserve(tone.size());
    for (double v : tone)
        samples.push_back(int16_t(std::lround(32767 * v)));
    return Pcm16WaveImage(rate, channels, samples);
}

} // namespace

class TestSoundDevice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(fDir.isValid());
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", output().toLocal8Bit());
    }

    void beepIsAToneOfItsFrequencyAndLength_data()
    {
        QTest::addColumn<int>("frequency");
        QTest::addColumn<int>("durationMs");
        QTest::newRow("440 Hz, 100 ms") << 440 << 100;
        QTest::newRow("1000 Hz, 250 ms") << 1000 << 250;
        QTest::newRow("2000 Hz, 40 ms") << 2000 << 40;
    }
    void beepIsAToneOfItsFrequencyAndLength()
    {
        QFETCH(int, frequency);
        QFETCH(int, durationMs);
        {
            SoundDevice device;
            QVERIFY(device.isOpen());
            QElapsedTimer clock;
            clock.start();
            QVERIFY(device.beep(frequency, durationMs));
            // It returns once the tone has gone to the device, which takes it a buffer ahead.
            QVERIFY(clock.elapsed() >= durationMs - 25);
        }
        const Frames tone = heard(recorded());
        const double frames = double(tone.size()) / 2;
        const double expected = durationMs * 44.1;
        // The rise and fall take a few frames of near silence at either end.
        QVERIFY2(frames <= expected && frames >= expected - 8, qPrintable(QString::number(frames)));
        QVERIFY(std::abs(cycles(tone) - frequency * durationMs / 1000.0) <= 1);
        const int16_t peak = *std::max_element(tone.begin(), tone.end());
        QVERIFY(peak > 8000 && peak <= 8192);
        for (size_t i = 0; i < tone.size(); i += 2)
            QCOMPARE(tone[i + 1], tone[i]);
        // It rises from silence and falls back to it, so it neither starts nor ends with a
        // click: its first and last millisecond stay under a quarter of its peak.
        const size_t oneMs = size_t(2) * 44;
        QVERIFY(peakOf(tone.data(), oneMs) <= 8192 / 4 + 1);
        QVERIFY(peakOf(tone.data() + tone.size() - oneMs, oneMs) <= 8192 / 4 + 1);
    }

    void aToneAboveWhatTheOutputCarriesDoesNotFoldBack()
    {
        {
            SoundDevice device;
            QVERIFY(device.beep(30000, 100));
        }
        // At 44.1 kHz a tone of 30 kHz would sound as one of 14.1 kHz. Held under half the
        // rate, it goes up through zero at nearly every other frame.
        const Frames tone = heard(recorded());
        const double frames = double(tone.size()) / 2;
        QVERIFY2(cycles(tone) > 0.45 * frames, qPrintable(QStringLiteral("%1 cycles in %2 frames").arg(cycles(tone)).arg(frames)));
    }

    void aWaveNearFullScaleUnderABeepSaturates()
    {
        {
            SoundDevice device;
            const QByteArray loud = Pcm16WaveImage(44100, 2, Frames(size_t(2) * 44100 * 60, 30000));  // 60 s
            std::thread wave([&] { device.playWave(loud); });
            QTRY_VERIFY_WITH_TIMEOUT(device.waveFramesMixed() > 0, 10000);
            QVERIFY(device.beep(440, 100));
            device.stop();
            wave.join();
        }
        // The sum goes past full scale on the tone's peaks; held there, it never wraps round to
        // the other sign.
        const Frames played = heard(recorded());
        QVERIFY(!played.empty());
        QVERIFY(*std::min_element(played.begin(), played.end()) > 0);
        QCOMPARE(*std::max_element(played.begin(), played.end()), int16_t(32767));
    }

    void waveSamplesPlayAsTheyAre()
    {
        Frames samples;
        for (int i = 0; i < 4410; ++i) {
            samples.push_back(int16_t(1000 + (i * 37) % 20000));
            samples.push_back(int16_t(-1000 - (i * 53) % 20000));
        }
        {
            SoundDevice device;
            QVERIFY(device.playWave(Pcm16WaveImage(44100, 2, samples)));
        }
        QCOMPARE(heard(recorded()), samples);
    }

    void otherFormatsAreConverted()
    {
        // A 0.2 s mono sound at 22.05 kHz lasts 0.2 s on the device, in both channels.
        Frames samples(4410, 3000);
        {
            SoundDevice device;
            QVERIFY(device.playWave(Pcm16WaveImage(22050, 1, samples)));
        }
        const Frames played = heard(recorded());
        QVERIFY(std::abs(double(played.size()) / 2 - 8820) < 64);
        // The resampler's filter leaves a ripple of a few steps.
        QVERIFY(std::abs(played[played.size() / 2] - 3000) < 30);
        QCOMPARE(played[played.size() / 2 + 1], played[played.size() / 2]);
    }

    void aConvertedWavePlaysToItsEnd_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("channels");
        QTest::newRow("8 kHz, 8-bit mono") << 8000 << 8 << 1;
        QTest::newRow("11.025 kHz, 16-bit mono") << 11025 << 16 << 1;
        QTest::newRow("22.05 kHz, 16-bit mono") << 22050 << 16 << 1;
        QTest::newRow("44.1 kHz, 16-bit stereo") << 44100 << 16 << 2;
        QTest::newRow("48 kHz, 16-bit stereo") << 48000 << 16 << 2;
    }
    void aConvertedWavePlaysToItsEnd()
    {
        QFETCH(int, rate);
        QFETCH(int, bits);
        QFETCH(int, channels);
        {
            SoundDevice device;
            QVERIFY(device.playWave(fadedToneImage(rate, bits, channels)));
        }
        const Frames played = heard(recorded());
        // A second on the device, well within one of its buffers: nothing of it is lost, neither
        // at its end nor a frame here and there to rounding; only the fades' first and last
        // samples are silent.
        const qsizetype frames = qsizetype(played.size() / 2);
        QVERIFY2(std::abs(frames - 44100) <= 16, qPrintable(QStringLiteral("%1 frames").arg(frames)));
        // It ends as the file does, fading out: its last 2 ms are all but silent.
        const int fullScale = int(kFadedToneAmplitude * 32767);
        const size_t twoMs = size_t(2) * 88;  // samples, of both channels
        QVERIFY(peakOf(played.data() + played.size() / 2, twoMs) > fullScale * 9 / 10);
        const int endPeak = peakOf(played.data() + played.size() - twoMs, twoMs);
        QVERIFY2(endPeak < fullScale / 8, qPrintable(QStringLiteral("peak %1 at the end").arg(endPeak)));
    }

    void aWaveWhileAnotherPlaysIsDroppedButTonesSound()
    {
        SoundDevice device;
        constexpr uint64_t kFirstFrames = uint64_t(2) * 44100;  // 2 s
        const QByteArray longWave = Pcm16WaveImage(44100, 2, Frames(2 * kFirstFrames, 500));
        bool firstPlayed = false;
        std::thread first([&] { firstPlayed = device.playWave(longWave); });
        QTRY_VERIFY_WITH_TIMEOUT(device.waveFramesMixed() > 0, 10000);
        QVERIFY(!device.playWave(Pcm16WaveImage(44100, 2, Frames(200, 700))));
        // Dropped at once: the first one still plays.
        QVERIFY(device.waveFramesMixed() < kFirstFrames);
        QVERIFY(device.beep(440, 50));
        first.join();
        QVERIFY(firstPlayed);
        QCOMPARE(device.waveFramesMixed(), kFirstFrames);
    }

    void stopCutsOffWhatPlays()
    {
        SoundDevice device;
        const QByteArray longWave = Pcm16WaveImage(44100, 2, Frames(size_t(2) * 44100 * 60, 500));  // 60 s
        std::thread wave([&] { device.playWave(longWave); });
        std::thread tone([&] { device.beep(440, 60000); });
        QTRY_VERIFY_WITH_TIMEOUT(device.waveFramesMixed() > 0, 10000);
        device.stop();
        wave.join();
        tone.join();
        // Cut off: far from the minute the sound lasts was mixed.
        QVERIFY(device.waveFramesMixed() < uint64_t(44100) * 60);
        QVERIFY(!device.playWave(longWave));
        QVERIFY(!device.beep(440, 10));
    }

    void refusedAtOnce_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("frequency");
        QTest::addColumn<int>("durationMs");
        // Refused, so never played: one of these lengths that played would take a minute.
        const QByteArray good = Pcm16WaveImage(44100, 2, Frames(20, 1));
        QTest::newRow("not a WAVE image") << QByteArray("RIFF\x04\0\0\0junk", 12) << 440 << 10;
        QTest::newRow("empty") << QByteArray() << 440 << 10;
        QTest::newRow("below the beeper") << good << 36 << 60000;
        QTest::newRow("above the beeper") << good << 32768 << 60000;
        QTest::newRow("negative length") << good << 440 << -1;
    }
    void refusedAtOnce()
    {
        QFETCH(QByteArray, image);
        QFETCH(int, frequency);
        QFETCH(int, durationMs);
        SoundDevice device;
        const bool waveBad = image.size() < 40;
        QCOMPARE(device.playWave(image), !waveBad);
        const bool toneBad = frequency < 37 || frequency > 32767 || durationMs < 0;
        QCOMPARE(device.beep(frequency, durationMs), !toneBad);
    }

    // At rest the device is paused, so SDL asks for no mixing; a sound runs it while it plays.
    void pausedWhileNothingPlays()
    {
        SoundDevice device;
        QVERIFY(device.isOpen());
        QVERIFY(!device.isRunning());
        std::thread tone([&] { device.beep(440, 10000); });
        QTRY_VERIFY_WITH_TIMEOUT(device.isRunning(), 5000);
        device.stop();
        tone.join();
        QVERIFY(!device.isRunning());
    }

    void pausedAgainWhenASoundHasPlayed()
    {
        SoundDevice device;
        const Frames samples(size_t(2) * 4410, 1200);
        QVERIFY(device.playWave(Pcm16WaveImage(44100, 2, samples)));
        QVERIFY(!device.isRunning());
        QVERIFY(device.beep(1000, 50));
        QVERIFY(!device.isRunning());
    }

    // Unused, it is closed after a while, so SDL runs no thread at all; the next sound opens it
    // again and plays whole.
    void closedWhenUnusedAndOpenedAgain()
    {
        const Frames samples(size_t(2) * 4410, 900);
        {
            SoundDevice device;
            QVERIFY(device.isOpen());
            QTRY_VERIFY_WITH_TIMEOUT(!device.isOpen(), 20000);
            QVERIFY(device.playWave(Pcm16WaveImage(44100, 2, samples)));
            QVERIFY(device.isOpen());
        }
        QCOMPARE(heard(recorded()), samples);
    }

    // Without a thread to open it on, the device opens on the thread that makes it.
    void opensWithoutAThreadOfItsOwn()
    {
        const ThreadStartsFail noThreads;
        SoundDevice device;
        QVERIFY(device.isOpen());
        QVERIFY(device.beep(440, 20));
    }

    void withoutADeviceEverySoundFailsAtOnce()
    {
        qputenv("SDL_AUDIODRIVER", "no-such-driver");
        // The device opens on a thread of its own; the driver is put back once that has ended.
        const auto restore = qScopeGuard([] { qputenv("SDL_AUDIODRIVER", "disk"); });
        SoundDevice device;
        QVERIFY(!device.isOpen());
        QVERIFY(!device.playWave(Pcm16WaveImage(44100, 2, Frames(20, 1))));
        QVERIFY(!device.beep(440, 1000));
    }

private:
    QString output() const { return fDir.filePath("out.raw"); }
    QByteArray recorded() const
    {
        QFile file(output());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir fDir;
};

QTEST_GUILESS_MAIN(TestSoundDevice)
#include "test_sound_device.moc"
