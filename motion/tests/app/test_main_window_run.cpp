#include "actions/run.h"
#include "editor_fixture.h"

#include "font_color.h"
#include "object_properties.h"
#include "pixel_clamp.h"
#include "speed_button.h"
#include "value_field.h"

#include <QLineEdit>

using EditorFixture::Editor;

namespace {

// The meeting example: slot 1 moving right with speed 60, slot 2 moving left with speed 40,
// both starting at 0.
UnitRecArray meetingUnits(int left1, int left2)
{
    UnitRecArray units{};
    units[0].V = {60, true};
    units[0].Direction = 1;
    units[0].Left = left1;
    units[1].V = {40, true};
    units[1].Direction = -1;
    units[1].Left = left2;
    return units;
}

} // namespace

class TestMainWindowRun : public QObject {
    Q_OBJECT
private slots:
    // Flags 772 pixels apart over a distance of 200: 3.86 pixels a unit. Halfway slot 1 has gone
    // round(231.6) to the right and slot 2 round(154.4) to the left; at the end 463 and 309.
    void stepsMoveByTheScale()
    {
        QWidget parent;
        std::array<QWidget *, 3> pictures{new QWidget(&parent), new QWidget(&parent), new QWidget(&parent)};
        for (QWidget *picture : pictures)
            picture->setGeometry(0, 200, 25, 25);
        UnitRecArray units = meetingUnits(138, 788);
        TRun run(units, pictures, 124, 896);
        QCOMPARE(run.Interval, 25);
        QCOMPARE(run.Steps, 200);
        const PrepareResult r = run.Prepare(RunInput{{true, true, false}, {200, true}, {}, 0});
        QVERIFY(r.ok());
        QCOMPARE(run.Values.T, 2.0);

        run.Step(100);
        QCOMPARE(pictures[0]->pos(), QPoint(138 + 232, 200));
        QCOMPARE(pictures[1]->pos(), QPoint(788 - 154, 200));
        run.Step(200);
        QCOMPARE(pictures[0]->pos(), QPoint(138 + 463, 200));
        QCOMPARE(pictures[1]->pos(), QPoint(788 - 309, 200));
        QCOMPARE(pictures[2]->pos(), QPoint(0, 200)); // not in use

        // A picture gone while the run waits is left out; the others still move.
        delete pictures[1];
        run.Step(100);
        QCOMPARE(pictures[0]->pos(), QPoint(138 + 232, 200));
    }

    // Values beyond the range of a double (a huge distance typed, a tiny speed) still leave
    // every picture on a pixel of the range.
    void hugeValuesStayInRange()
    {
        QWidget parent;
        std::array<QWidget *, 3> pictures{new QWidget(&parent), new QWidget(&parent), nullptr};
        UnitRecArray units = meetingUnits(138, 788);
        units[0].V = {1e-300, true};
        units[1].V = {0, false};
        TRun run(units, pictures, 124, 896);
        QVERIFY(run.Prepare(RunInput{{true, true, false}, {1e300, true}, {}, 0}).ok());
        QVERIFY(qIsInf(run.Values.T));
        for (int k : {1, 100, 200}) {
            run.Step(k);
            for (int i = 0; i < 2; ++i)
                QVERIFY(qAbs(pictures[size_t(i)]->x()) <= kPixelLimit);
        }
    }

    // Two objects facing each other dragged onto the road; the total distance given.
    void startRunsAndStopPutsBack()
    {
        Editor e;
        TfrmMain &w = *e.window;
        auto *imgUnit1 = Control<PictureBox>(w, "imgUnit1");
        auto *imgUnit2 = Control<PictureBox>(w, "imgUnit2");
        auto *btnStart = Control<SpeedButton>(w, "btnStart");
        auto *boxTs = Control<QLineEdit>(w, "boxTs");
        auto *btnStop = Control<SpeedButton>(w, "btnStop");
        auto *btnPlus1 = Control<SpeedButton>(w, "btnPlus1");
        auto *btnPlus2 = Control<SpeedButton>(w, "btnPlus2");
        auto *btnPlus3 = Control<SpeedButton>(w, "btnPlus3");
        e.dragFromPalette(0, {QPoint(150, 200)});
        e.dragFromPalette(1, {QPoint(600, 200), QPoint(800, 200)}); // turned at the right quarter
        QCOMPARE(w.unitRecs()[1].Direction, -1);
        e.fillProperties(1, {{"boxV", "60"}});
        e.fillProperties(2, {{"boxV", "40"}});
        ShowValue(Control<QLineEdit>(w, "boxSs"), {200, true});
        const QPoint start1 = imgUnit1->pos();
        const QPoint start2 = imgUnit2->pos();

        for (int press = 1; press <= 2; ++press) {
            QTest::mouseClick(btnStart, Qt::LeftButton);
            QVERIFY(e.errors.isEmpty());
            QCOMPARE(boxTs->text(), QStringLiteral("2"));
            QCOMPARE(FontColour(boxTs), kCalculatedColour);
            QVERIFY(btnStart->isHidden());
            QVERIFY(!btnStop->isHidden());
            QCOMPARE(btnStop->geometry(), QRect(24, 100, 64, 60));
            for (SpeedButton *plus : {btnPlus1, btnPlus2, btnPlus3}) {
                QVERIFY(plus->isHidden());
                QCOMPARE(FontColour(plus), PlusButtonColours::kComplete);
            }
            QCOMPARE(w.unitRecs()[0].S.Value, 120.0);
            QCOMPARE(w.unitRecs()[1].S.Value, 80.0);

            for (int k = 1; k <= 100; ++k)
                e.timer->tick();
            QCOMPARE(imgUnit1->pos(), start1 + QPoint(232, 0));
            QCOMPARE(imgUnit2->pos(), start2 - QPoint(154, 0));
            for (int k = 101; k <= 200; ++k)
                e.timer->tick();
            QVERIFY(w.timerQueue()->isEmpty());
            QCOMPARE(imgUnit1->pos(), start1 + QPoint(463, 0));
            QCOMPARE(imgUnit2->pos(), start2 - QPoint(309, 0));
            QVERIFY(!btnStop->isHidden()); // the objects stay at their ends

            QTest::mouseClick(btnStop, Qt::LeftButton);
            QVERIFY(btnStop->isHidden());
            QVERIFY(!btnStart->isHidden());
            QCOMPARE(imgUnit1->pos(), start1);
            QCOMPARE(imgUnit2->pos(), start2);
            QVERIFY(!btnPlus1->isHidden());
            QVERIFY(!btnPlus2->isHidden());
            QVERIFY(btnPlus3->isHidden());
        }
    }

    void stopDuringTheRunPutsBackAtOnce()
    {
        Editor e;
        TfrmMain &w = *e.window;
        auto *imgUnit1 = Control<PictureBox>(w, "imgUnit1");
        e.dragFromPalette(0, {QPoint(150, 200)});
        e.fillProperties(1, {{"boxV", "50"}});
        ShowValue(Control<QLineEdit>(w, "boxSs"), {150, true});
        const QPoint start = imgUnit1->pos();
        Control<SpeedButton>(w, "btnStart")->click();
        for (int k = 1; k <= 50; ++k)
            e.timer->tick();
        QVERIFY(imgUnit1->pos() != start);
        Control<SpeedButton>(w, "btnStop")->click();
        QVERIFY(w.timerQueue()->isEmpty());
        QCOMPARE(imgUnit1->pos(), start);
        e.timer->tick();
        QCOMPARE(imgUnit1->pos(), start);
    }

    void tooLittleGivenWarns_data()
    {
        QTest::addColumn<bool>("withObject");
        QTest::newRow("no object on the road") << false;
        QTest::newRow("an object without speed") << true;
    }
    void tooLittleGivenWarns()
    {
        QFETCH(bool, withObject);
        Editor e;
        TfrmMain &w = *e.window;
        auto *btnStart = Control<SpeedButton>(w, "btnStart");
        auto *btnPlus1 = Control<SpeedButton>(w, "btnPlus1");
        if (withObject)
            e.dragFromPalette(0, {QPoint(150, 200)});
        QStringList warnings;
        w.showWarning = [&](const QString &caption, const QString &message) { warnings << caption << message; };
        QTest::mouseClick(btnStart, Qt::LeftButton);
        QCOMPARE(warnings, (QStringList{"Ошибка", "Задано недостаточно исходных данных!"}));
        QVERIFY(w.timerQueue()->isEmpty());
        QVERIFY(!btnStart->isHidden());
        QVERIFY(Control<SpeedButton>(w, "btnStop")->isHidden());
        QCOMPARE(!btnPlus1->isHidden(), withObject);
        QCOMPARE(FontColour(btnPlus1), PlusButtonColours::kIncomplete);
        QVERIFY(!w.PrepareRun()); // as the lesson asks, without a word
        QCOMPARE(warnings.size(), 2);
    }

    // Outside the editor the run starts on a clean road and Stop draws the speed arrows again;
    // the properties buttons stay hidden.
    void arrowsOutsideTheEditor()
    {
        Editor e(1024, QStringLiteral("2"));
        TfrmMain &w = *e.window;
        auto *btnPlus1 = Control<SpeedButton>(w, "btnPlus1");
        auto *imgRoad = Control<PictureBox>(w, "imgRoad");
        TaskData task;
        task.Units[0] = TUnitRec{{50, true}, {}, {}, {}, 138, 188, 1};
        task.Pictures[0] = {QStringLiteral("unit_car.bmp"), QStringLiteral("Автомобиль")};
        task.Ss = {150, true};
        e.openTask(task); // opening draws the arrows
        const QPoint shaft(190, 188 + 12 - 160);
        QCOMPARE(imgRoad->picture().pixel(shaft), qRgb(0, 64, 0));
        Control<SpeedButton>(w, "btnStart")->click();
        QCOMPARE(imgRoad->picture().pixel(shaft), EditorFixture::kPlainRoad);
        Control<SpeedButton>(w, "btnStop")->click();
        QCOMPARE(imgRoad->picture().pixel(shaft), qRgb(0, 64, 0));
        QVERIFY(btnPlus1->isHidden());
    }
};

QTEST_MAIN(TestMainWindowRun)
#include "test_main_window_run.moc"
