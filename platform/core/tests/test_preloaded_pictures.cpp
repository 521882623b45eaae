#include "preloaded_pictures.h"
#include "program_icon.h"
#include "worker_threads.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

class TestPreloadedPictures : public QObject {
    Q_OBJECT
private slots:
    void picturesAreThoseOfTheirFiles_data();
    void picturesAreThoseOfTheirFiles();
    void iconHasEachPictureAtItsSize();
};

namespace {

QImage filled(QSize size, QRgb colour)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    return picture;
}

} // namespace

void TestPreloadedPictures::picturesAreThoseOfTheirFiles_data()
{
    QTest::addColumn<bool>("threadsStart");
    QTest::newRow("on workers") << true;
    QTest::newRow("no thread to start") << false;
}

// What the worker decoded is what the file holds; a file not given is read on the spot, and one
// that cannot be read gives a null picture, as QImage itself does. Without a thread to start,
// the pictures are decoded on the thread that asks for them.
void TestPreloadedPictures::picturesAreThoseOfTheirFiles()
{
    QFETCH(bool, threadsStart);
    std::optional<ThreadStartsFail> noThreads;
    if (!threadsStart)
        noThreads.emplace();
    QTemporaryDir dir;
    const QString red = dir.filePath("red.png"), blue = dir.filePath("blue.png");
    const QString broken = dir.filePath("broken.png"), missing = dir.filePath("missing.png");
    QVERIFY(filled(QSize(3, 2), qRgb(255, 0, 0)).save(red));
    QVERIFY(filled(QSize(5, 4), qRgb(0, 0, 255)).save(blue));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\x89PNG not really");
    file.close();

    const PreloadedPictures pictures({red, broken, missing});
    QCOMPARE(pictures.files(), QStringList({red, broken, missing}));
    QCOMPARE(pictures.picture(red), QImage(red));
    QCOMPARE(pictures.picture(blue), QImage(blue));
    QVERIFY(pictures.picture(broken).isNull());
    QVERIFY(pictures.picture(missing).isNull());
}

void TestPreloadedPictures::iconHasEachPictureAtItsSize()
{
    QTemporaryDir dir;
    for (int size : {16, 32, 256})
        QVERIFY(filled(QSize(size, size), qRgb(0, 128, 0)).save(dir.filePath(QStringLiteral("prog_%1.png").arg(size))));
    QVERIFY(filled(QSize(8, 8), qRgb(0, 0, 0)).save(dir.filePath("other_8.png")));
    QFile broken(dir.filePath("prog_64.png"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.close();

    const QStringList files = ProgramIconFiles(dir.path(), "prog");
    QCOMPARE(files.size(), 4);
    const QList<QSize> sizes = ProgramIcon(PreloadedPictures(files)).availableSizes();
    QCOMPARE(sizes.size(), 3); // the empty file is left out
    for (int size : {16, 32, 256})
        QVERIFY(sizes.contains(QSize(size, size)));
}

QTEST_MAIN(TestPreloadedPictures)
#include "test_preloaded_pictures.moc"
