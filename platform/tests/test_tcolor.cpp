#include "tcolor.h"

#include <QColor>
#include <QPalette>
#include <QTest>

class TestTColor : public QObject {
    Q_OBJECT
private slots:
    void fixedColourIsBgr()
    {
        const TColor c(8433817); // RGB 153, 176, 128
        QCOMPARE(c.red(), 153);
        QCOMPARE(c.green(), 176);
        QCOMPARE(c.blue(), 128);
        QCOMPARE(TColor::fromRgb(153, 176, 128), c);
        QCOMPARE(c.toQColor(QPalette()), QColor(153, 176, 128));
    }
    void systemColourIsNeverAFixedOne()
    {
        QVERIFY(Colors::clWindowText.isSystem());
        QVERIFY(!Colors::clBlack.isSystem());
        QVERIFY(Colors::clWindowText != Colors::clBlack);
        QPalette palette;
        palette.setColor(QPalette::Text, QColor(1, 2, 3));
        QCOMPARE(Colors::clWindowText.toQColor(palette), QColor(1, 2, 3));
    }
};

QTEST_APPLESS_MAIN(TestTColor)
#include "test_tcolor.moc"
