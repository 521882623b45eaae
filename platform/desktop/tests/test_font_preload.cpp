#include "font_preload.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QTest>

// Not run under the thread sanitizer: Qt guards its font list with a lock of its own, which the
// sanitizer cannot see in the uninstrumented library.
class TestFontPreload : public QObject {
    Q_OBJECT
private slots:
    void fontsLoadBesideTheWorker();
};

// The main thread uses fonts while the worker loads the font list: each font comes out as it
// would without the worker, and the worker is waited for when the preload ends.
void TestFontPreload::fontsLoadBesideTheWorker()
{
    QFont bold(QStringLiteral("DejaVu Sans"));
    bold.setPixelSize(12);
    bold.setBold(true);
    QFont serif(QStringLiteral("Liberation Serif"));
    serif.setPixelSize(24);
    int heights[2] = {};
    {
        const FontListPreload fontList(StartFontconfig());
        heights[0] = QFontMetrics(bold).height();
        heights[1] = QFontMetrics(serif).height();
    }
    QVERIFY(heights[0] > 0 && heights[1] > heights[0]);
    QCOMPARE(QFontMetrics(bold).height(), heights[0]);
    QCOMPARE(QFontMetrics(serif).height(), heights[1]);
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")));
}

QTEST_MAIN(TestFontPreload)
#include "test_font_preload.moc"
