#include "wave_check.h"
#include "wave_writer.h"

#include <QTest>

#include <cstring>

namespace {

void putLe(QByteArray &bytes, qsizetype at, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

// A 16-bit stereo image of `frames` frames at 44.1 kHz; its format chunk starts at 12.
QByteArray stereoImage(int frames = 4)
{
    return Pcm16WaveImage(44100, 2, std::vector<int16_t>(size_t(frames) * 2, 100));
}

// The same image with its format chunk's fields changed.
QByteArray withFormat(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t blockAlign, uint16_t bits)
{
    QByteArray image = stereoImage();
    putLe(image, 20, tag, 2);
    putLe(image, 22, channels, 2);
    putLe(image, 24, rate, 4);
    putLe(image, 32, blockAlign, 2);
    putLe(image, 34, bits, 2);
    return image;
}

QByteArray chunk(const char *id, const QByteArray &body)
{
    QByteArray bytes(id, 4);
    bytes.append(4, '\0');
    putLe(bytes, 4, uint32_t(body.size()), 4);
    bytes += body;
    if (body.size() % 2)
        bytes += '\0';
    return bytes;
}

QByteArray riff(const QByteArray &chunks)
{
    QByteArray bytes = "RIFF____WAVE" + chunks;
    putLe(bytes, 4, uint32_t(bytes.size() - 8), 4);
    return bytes;
}

QByteArray formatBody() { return stereoImage().mid(20, 16); }

} // namespace

class TestWaveCheck : public QObject {
    Q_OBJECT
private slots:
    void images_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("reason");

        QTest::newRow("16-bit stereo") << stereoImage() << true << QByteArray();
        QTest::newRow("8-bit mono") << Pcm16WaveImage(8000, 1, {1, 2}).replace(32, 4, "\x01\x00\x08\x00", 4)
                                    << true << QByteArray();
        QTest::newRow("float") << withFormat(3, 2, 48000, 8, 32) << true << QByteArray();
        QTest::newRow("mu-law") << withFormat(7, 2, 8000, 2, 8) << true << QByteArray();
        QTest::newRow("IMA ADPCM") << withFormat(0x11, 1, 22050, 4, 4) << true << QByteArray();
        QTest::newRow("stereo IMA ADPCM") << withFormat(0x11, 2, 22050, 8, 4) << true << QByteArray();
        QTest::newRow("stereo MS ADPCM") << withFormat(0x02, 2, 22050, 14, 4) << true << QByteArray();
        QByteArray extensible = formatBody();
        putLe(extensible, 0, 0xFFFE, 2);
        extensible += QByteArray(24, '\0');
        putLe(extensible, 16, 22, 2);
        putLe(extensible, 24, 1, 2);  // the subformat: PCM
        QTest::newRow("extensible PCM")
            << riff(chunk("fmt ", extensible) + chunk("data", QByteArray(16, 1))) << true << QByteArray();
        QTest::newRow("odd chunk before the format is padded")
            << riff(chunk("LIST", "abc") + chunk("fmt ", formatBody()) + chunk("data", QByteArray(8, 1)))
            << true << QByteArray();
        QByteArray cut = stereoImage(100);
        cut.chop(10);
        QTest::newRow("samples cut short play what is there") << cut << true << QByteArray();

        QTest::newRow("empty") << QByteArray() << false << QByteArray("not a RIFF WAVE image");
        QTest::newRow("text") << QByteArray("hello, this is no sound at all") << false
                              << QByteArray("not a RIFF WAVE image");
        QTest::newRow("RIFF of another kind") << stereoImage().replace(8, 4, "AVI ") << false
                                              << QByteArray("not a RIFF WAVE image");
        QTest::newRow("no channels") << withFormat(1, 0, 44100, 4, 16) << false
                                     << QByteArray("unsupported channel count");
        QTest::newRow("nine channels") << withFormat(1, 9, 44100, 18, 16) << false
                                       << QByteArray("unsupported channel count");
        QTest::newRow("rate 0") << withFormat(1, 2, 0, 4, 16) << false << QByteArray("unsupported sample rate");
        QTest::newRow("rate far too high") << withFormat(1, 2, 4000000, 4, 16) << false
                                           << QByteArray("unsupported sample rate");
        QTest::newRow("three-channel ADPCM") << withFormat(0x11, 3, 22050, 12, 4) << false
                                             << QByteArray("unsupported ADPCM layout");
        QTest::newRow("MP3 inside") << withFormat(0x55, 2, 44100, 4, 16) << false
                                    << QByteArray("unsupported sample format");
        QTest::newRow("12-bit PCM") << withFormat(1, 2, 44100, 4, 12) << false
                                    << QByteArray("unsupported PCM sample size");
        QTest::newRow("block size of another layout") << withFormat(1, 2, 44100, 2, 16) << false
                                                      << QByteArray("PCM block size does not match the samples");
        QTest::newRow("zero block size") << withFormat(1, 2, 44100, 0, 16) << false
                                         << QByteArray("zero block size");
        QTest::newRow("format too short") << riff(chunk("fmt ", formatBody().left(14)) + chunk("data", "12"))
                                          << false << QByteArray("format chunk too short");
        QTest::newRow("format past the end") << stereoImage().left(30) << false
                                             << QByteArray("format chunk cut short");
        QTest::newRow("samples before the format")
            << riff(chunk("data", QByteArray(8, 1)) + chunk("fmt ", formatBody())) << false
            << QByteArray("samples before the format");
        QTest::newRow("no samples chunk") << riff(chunk("fmt ", formatBody())) << false
                                          << QByteArray("no sample chunk");
        QTest::newRow("no format chunk") << riff(chunk("LIST", "abcd")) << false << QByteArray("no format chunk");
        QTest::newRow("less than one frame") << riff(chunk("fmt ", formatBody()) + chunk("data", "12"))
                                             << false << QByteArray("no samples");
        QTest::newRow("a chunk size past 4 GB does not wrap")
            << riff(chunk("fmt ", formatBody())) + QByteArray("LIST\xff\xff\xff\xff", 8) + chunk("data", "1234")
            << false << QByteArray("no sample chunk");
    }
    void images()
    {
        QFETCH(QByteArray, image);
        QFETCH(bool, ok);
        QFETCH(QByteArray, reason);
        const WaveCheck check = CheckWaveImage(image);
        QCOMPARE(check.ok, ok);
        QCOMPARE(QByteArray(check.reason), reason);
    }

    void formatIsReported()
    {
        const WaveCheck check = CheckWaveImage(Pcm16WaveImage(22050, 1, std::vector<int16_t>(10, 5)));
        QVERIFY(check.ok);
        QCOMPARE(check.format.formatTag, 1);
        QCOMPARE(check.format.channels, 1);
        QCOMPARE(check.format.sampleRate, 22050u);
        QCOMPARE(check.format.blockAlign, 2);
        QCOMPARE(check.format.bitsPerSample, 16);
        QCOMPARE(check.format.dataBytes, 20u);
    }

    void playingSeconds_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<double>("seconds");
        // The test images hold 16 bytes of samples.
        QTest::newRow("16-bit stereo") << stereoImage(4) << 4 / 44100.0;
        QTest::newRow("16-bit mono") << withFormat(1, 1, 8000, 2, 16) << 8 / 8000.0;
        QTest::newRow("IMA ADPCM, 8-byte blocks") << withFormat(0x11, 1, 22050, 8, 4) << 2 * 9 / 22050.0;
        QTest::newRow("stereo MS ADPCM, one block") << withFormat(0x02, 2, 8000, 16, 4) << 4 / 8000.0;
    }
    void playingSeconds()
    {
        QFETCH(QByteArray, image);
        QFETCH(double, seconds);
        const WaveCheck check = CheckWaveImage(image);
        QVERIFY(check.ok);
        QCOMPARE(::PlayingSeconds(check.format), seconds);
    }

    void everyCutOfAnImageIsSafe()
    {
        // Under the address sanitizer a read past any cut shows at once.
        const QByteArray image = stereoImage(3);
        for (qsizetype length = 0; length <= image.size(); ++length) {
            const QByteArray cut = image.left(length);  // a copy of its own, exactly this long
            const WaveCheck check = CheckWaveImage(cut);
            QCOMPARE(check.ok, length >= 44 + 4);
        }
    }

    void largerThan64MbIsRefused()
    {
        QByteArray image = stereoImage();
        image.resize(kMaxWaveImageBytes + 1);
        QCOMPARE(QByteArray(CheckWaveImage(image).reason), QByteArray("larger than 64 MB"));
        image.resize(kMaxWaveImageBytes);
        QVERIFY(CheckWaveImage(image).ok);
    }
};

QTEST_APPLESS_MAIN(TestWaveCheck)
#include "test_wave_check.moc"
