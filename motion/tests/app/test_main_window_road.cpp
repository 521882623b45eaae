#include "editor_fixture.h"

#include <QComboBox>
#include <QLineEdit>

using namespace EditorFixture;

class TestMainWindowRoad : public QObject {
    Q_OBJECT
private slots:
    void roadFollowsTheCurrent_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QRgb>("road");
        QTest::newRow("2") << "2" << kRightRoad;
        QTest::newRow("-2") << "-2" << kLeftRoad;
        QTest::newRow("a minus alone") << "-" << kPlainRoad;
        QTest::newRow("0") << "0" << kPlainRoad;
    }
    void roadFollowsTheCurrent()
    {
        QFETCH(QString, typed);
        QFETCH(QRgb, road);
        Editor e;
        TfrmMain &w = *e.window;
        auto *imgRoad = Control<PictureBox>(w, "imgRoad");
        auto *boxVs = Control<QLineEdit>(w, "boxVs");
        QCOMPARE(imgRoad->picture().pixel(10, 10), kPlainRoad);
        boxVs->clear();
        QTest::keyClicks(boxVs, typed);
        // 300-pixel tiles at 0, 300, 600 and 900 cover the 1024-pixel road.
        for (int x : {0, 299, 300, 900, 1023})
            QCOMPARE(imgRoad->picture().pixel(x, 159), road);
    }

    void noRoadKindLeavesThePictureAlone()
    {
        Editor e;
        TfrmMain &w = *e.window;
        Control<QComboBox>(w, "boxRoad")->setCurrentIndex(-1);
        Control<QLineEdit>(w, "boxVs")->setText(QStringLiteral("2"));
        QCOMPARE(Control<PictureBox>(w, "imgRoad")->picture().pixel(10, 10), kPlainRoad);
    }

    void scale()
    {
        Editor e;
        TfrmMain &w = *e.window;
        auto *paintbox = Control<QWidget>(w, "paintbox");
        const QRgb part = qRgb(128, 96, 64), total = qRgb(96, 128, 64), black = qRgb(0, 0, 0);
        QImage img = paintbox->grab().toImage();
        QCOMPARE(img.pixel(300, 20), part);
        QCOMPARE(img.pixel(300, 40), total);
        QCOMPARE(img.pixel(124, 10), black);
        QCOMPARE(img.pixel(510, 10), black);
        QCOMPARE(img.pixel(896, 45), black);
        Control<PictureBox>(w, "imgFlag2")->hide();
        img = paintbox->grab().toImage();
        QVERIFY(img.pixel(300, 20) != part);
        QVERIFY(img.pixel(510, 10) != black);
        QCOMPARE(img.pixel(300, 40), total);
    }

    void speedArrows_data()
    {
        QTest::addColumn<double>("speed");
        QTest::addColumn<bool>("given");
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("given, right") << 60.0 << true << 1 << true;
        QTest::newRow("given, a stored 5 acts as right") << 60.0 << true << 5 << true;
        QTest::newRow("negative given") << -5.0 << true << 1 << true;
        QTest::newRow("calculated") << 60.0 << false << 1 << false;
        QTest::newRow("zero") << 0.0 << true << 1 << false;
    }
    void speedArrows()
    {
        QFETCH(double, speed);
        QFETCH(bool, given);
        QFETCH(int, direction);
        QFETCH(bool, drawn);
        Editor e;
        TfrmMain &w = *e.window;
        auto *imgRoad = Control<PictureBox>(w, "imgRoad");
        TaskData task;
        task.Units[0] = TUnitRec{{speed, given}, {}, {}, {}, 200, 230, direction};
        task.Pictures[0] = {QStringLiteral("unit_car.bmp"), QStringLiteral("Автомобиль")};
        e.openTask(task);
        w.DrawSpeedArrows();
        const QImage road = imgRoad->picture();
        // Shaft from 229 to 269 at road y 82; nothing 40 pixels further, where a stretched
        // arrow would reach.
        QCOMPARE(road.pixel(250, 82) == qRgb(0, 64, 0), drawn);
        QCOMPARE(road.pixel(300, 82), kPlainRoad);
        // Redrawing the road wipes the arrows.
        emit Control<QComboBox>(w, "boxRoad")->activated(0); // as the road picked again
        QCOMPARE(imgRoad->picture().pixel(250, 82), kPlainRoad);
    }
};

QTEST_MAIN(TestMainWindowRoad)
#include "test_main_window_road.moc"
