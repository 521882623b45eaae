#include "font_preload.h"

#include <QFontMetrics>
#include <QTest>

// Not run under the thread sanitizer: Qt guards its font list with locks of its own, which the
// sanitizer cannot see in the uninstrumented library.
class TestFontPreload : public QObject {
    Q_OBJECT
private slots:
    void fontsLoadBesideTheMainThread();
};

// The main thread uses fonts while the worker loads the same ones: each gets what it would get
// alone, and the worker is waited for when the preload ends.
void TestFontPreload::fontsLoadBesideTheMainThread()
{
    QFont bold(QStringLiteral("DejaVu Sans"));
    bold.setPixelSize(12);
    bold.setBold(true);
    QFont serif(QStringLiteral("Liberation Serif"));
    serif.setPixelSize(24);
    int heights[2] = {};
    {
        const FontPreload fonts(StartFontconfig(), {bold, serif}, {QStringLiteral("Пуск"), QStringLiteral("12")});
        heights[0] = QFontMetrics(bold).height();
        heights[1] = QFontMetrics(serif).height();
    }
    QVERIFY(heights[0] > 0 && heights[1] > heights[0]);
    QCOMPARE(QFontMetrics(bold).height(), heights[0]);
    QCOMPARE(QFontMetrics(serif).height(), heights[1]);
}

QTEST_MAIN(TestFontPreload)
#include "test_font_preload.moc"
