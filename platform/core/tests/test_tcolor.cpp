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
        QVERIFY(NamedColours::clWindowText.isSystem());
        QVERIFY(!NamedColours::clBlack.isSystem());
        QVERIFY(NamedColours::clWindowText != NamedColours::clBlack);
        QPalette palette;
        palette.setColor(QPalette::Text, QColor(1, 2, 3));
        QCOMPARE(NamedColours::clWindowText.toQColor(palette), QColor(1, 2, 3));
    }

    // Both ways of writing a system colour, and any other negative value, take the palette's
    // colour of the index in their low byte.
    void negativeValuesAreSystemColours_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("role");
        QTest::newRow("button face, 0x8000000F") << int(0x8000000F) << int(QPalette::Button);
        QTest::newRow("button face, -16777201") << -16777201 << int(QPalette::Button);
        QTest::newRow("window text, 0xFF000008") << int(0xFF000008) << int(QPalette::Text);
        QTest::newRow("window, 0x81000005") << int(0x81000005) << int(QPalette::Base);
        QTest::newRow("no such index") << int(0xFF0000C8) << int(QPalette::Text);
    }
    void negativeValuesAreSystemColours()
    {
        QFETCH(int, value);
        QFETCH(int, role);
        QPalette palette;
        for (int r = 0; r < QPalette::NColorRoles; ++r)
            palette.setColor(QPalette::ColorRole(r), QColor(r, 100, 200));
        const TColor colour(value);
        QVERIFY(colour.isSystem());
        QCOMPARE(colour.toQColor(palette), QColor(role, 100, 200));
        QVERIFY(colour != TColor(value & 0xFFFFFF));
    }
};

QTEST_APPLESS_MAIN(TestTColor)
#include "test_tcolor.moc"
