#include "editor_fixture.h"

#include "font_color.h"
#include "speed_button.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QWheelEvent>

using EditorFixture::Editor;

class TestMainWindowEditor : public QObject {
    Q_OBJECT
private slots:
    void paletteIsBuilt()
    {
        Editor e;
        QVERIFY(e.errors.isEmpty());
        QCOMPARE(e.palette().size(), 3);
        QCOMPARE(int(e.window->mode()), 3);
    }

    // Picture 25 x 25 pressed at its middle: its top-left corner stays 12 pixels up and left
    // of the mouse.
    void dropOnTheRoadPlacesTheObject()
    {
        Editor e;
        TfrmMain &w = *e.window;
        auto *imgUnit1 = Control<PictureBox>(w, "imgUnit1");
        auto *btnPlus1 = Control<SpeedButton>(w, "btnPlus1");
        // The slot's last object had a speed and left the road.
        e.dragFromPalette(0, {QPoint(300, 200)});
        e.fillProperties(1, {{"boxV", "7"}});
        e.dragPlaced(imgUnit1, {QPoint(300, 100)});
        e.dragFromPalette(1, {QPoint(300, 300), QPoint(400, 250)});
        QVERIFY(!imgUnit1->isHidden());
        QCOMPARE(imgUnit1->pos(), QPoint(388, 238));
        QCOMPARE(w.unitRecs()[0].Left, 388);
        QCOMPARE(w.unitRecs()[0].Top, 238);
        QCOMPARE(w.unitRecs()[0].Direction, 1);
        QCOMPARE(w.unitRecs()[0].V.Value, 0.0); // a new object starts from zeros
        QCOMPARE(imgUnit1->hint, e.palette()[1]->hint);
        QCOMPARE(imgUnit1->helpKeyword, e.palette()[1]->helpKeyword);
        QCOMPARE(imgUnit1->helpContext, 1);
        QVERIFY(!btnPlus1->isHidden());
        QCOMPARE(btnPlus1->pos(), QPoint(388 + 25 - 14, 238 + 25));
        QCOMPARE(btnPlus1->text(), QStringLiteral("»"));
        QCOMPARE(FontColour(btnPlus1), TColor(160));
    }

    void dropElsewhereRemovesTheObject()
    {
        Editor e;
        TfrmMain &w = *e.window;
        auto *imgUnit1 = Control<PictureBox>(w, "imgUnit1");
        e.dragFromPalette(0, {QPoint(300, 300), QPoint(300, 100)});
        QVERIFY(imgUnit1->isHidden());
        QVERIFY(Control<SpeedButton>(w, "btnPlus1")->isHidden());
        // The lowest free slot is taken again.
        e.dragFromPalette(0, {QPoint(300, 200)});
        QVERIFY(!imgUnit1->isHidden());
        QVERIFY(Control<PictureBox>(w, "imgUnit2")->isHidden());
    }

    // A display name is shown as it is written, on the road as in the palette.
    void markupInTheNameShownAsTextOnTheRoad()
    {
        Editor e;
        TfrmMain &w = *e.window;
        auto *imgUnit1 = Control<PictureBox>(w, "imgUnit1");
        e.palette()[0]->setHint(QStringLiteral("<b>Лодка</b>"));
        e.dragFromPalette(0, {QPoint(300, 200)});
        QCOMPARE(imgUnit1->hint, QStringLiteral("<b>Лодка</b>"));
        QVERIFY(imgUnit1->toolTip().contains(QStringLiteral("&lt;b&gt;")));
    }

    void redraggingOffTheRoadRemoves()
    {
        Editor e;
        TfrmMain &w = *e.window;
        auto *imgUnit1 = Control<PictureBox>(w, "imgUnit1");
        e.dragFromPalette(0, {QPoint(300, 200)});
        e.dragPlaced(imgUnit1, {QPoint(320, 210), QPoint(320, 600)});
        QVERIFY(imgUnit1->isHidden());
        QCOMPARE(w.unitRecs()[0].Left, 288); // the record keeps its last drop
    }

    // Facing right it turns at three quarters of the road; back and forth between the marks it
    // keeps its direction; below a quarter it turns back.
    void turnsNearTheFarEnd()
    {
        Editor e;
        TfrmMain &w = *e.window;
        auto *imgUnit1 = Control<PictureBox>(w, "imgUnit1");
        auto *btnPlus1 = Control<SpeedButton>(w, "btnPlus1");
        e.dragFromPalette(0, {QPoint(500, 200), QPoint(767, 200)});
        QCOMPARE(imgUnit1->helpContext, 1);
        const QRgb leftHalf = imgUnit1->picture().pixel(5, 12);
        e.dragPlaced(imgUnit1, {QPoint(768, 200), QPoint(500, 200), QPoint(300, 200)});
        QCOMPARE(imgUnit1->helpContext, -1);
        QCOMPARE(w.unitRecs()[0].Direction, -1);
        QCOMPARE(imgUnit1->picture().pixel(19, 12), leftHalf); // mirrored left to right
        QCOMPARE(btnPlus1->text(), QStringLiteral("«"));
        QCOMPARE(btnPlus1->pos(), QPoint(imgUnit1->x(), imgUnit1->y() + 25));
        e.dragPlaced(imgUnit1, {QPoint(255, 200), QPoint(600, 200)});
        QCOMPARE(w.unitRecs()[0].Direction, 1);
    }

    // Another object's properties button on the road takes part in the drag like the road
    // itself, so an object let go over it stays on the road.
    void dropOverAPropertiesButtonKeepsTheObject()
    {
        Editor e;
        TfrmMain &w = *e.window;
        e.dragFromPalette(0, {QPoint(300, 200)});
        const QPoint overPlus = Control<SpeedButton>(w, "btnPlus1")->geometry().center();
        e.dragFromPalette(1, {QPoint(500, 200), overPlus});
        QVERIFY(!Control<PictureBox>(w, "imgUnit2")->isHidden());
        QCOMPARE(w.unitRecs()[1].Left, overPlus.x() - 12);
    }

    void directionZeroNeverTurns()
    {
        Editor e;
        TfrmMain &w = *e.window;
        auto *imgUnit1 = Control<PictureBox>(w, "imgUnit1");
        e.dragFromPalette(0, {QPoint(500, 200)});
        imgUnit1->helpContext = 0;
        e.dragPlaced(imgUnit1, {QPoint(1000, 200), QPoint(10, 200), QPoint(500, 200)});
        QCOMPARE(w.unitRecs()[0].Direction, 0);
        QCOMPARE(Control<SpeedButton>(w, "btnPlus1")->text(), QStringLiteral("«"));
    }

    void fourthPressDoesNothing()
    {
        Editor e;
        TfrmMain &w = *e.window;
        auto *boxProperties = Control<QWidget>(w, "boxProperties");
        for (int i = 0; i < 3; ++i)
            e.dragFromPalette(i, {QPoint(200 + 200 * i, 200)});
        QVERIFY(!Control<PictureBox>(w, "imgUnit3")->isHidden());
        Control<SpeedButton>(w, "btnPlus2")->click();
        QVERIFY(!boxProperties->isHidden());
        QTest::mousePress(e.palette()[0], Qt::LeftButton, {}, QPoint(12, 12));
        QTest::mouseRelease(w.window(), Qt::LeftButton, {}, QPoint(700, 600));
        QVERIFY(!boxProperties->isHidden());
        QCOMPARE(w.unitRecs()[0].Left, 188);
    }

    // The second press of a double click reaches a widget as a double click alone; it grabs
    // like any other press.
    void secondPressOfADoubleClickDrags()
    {
        Editor e;
        TfrmMain &w = *e.window;
        auto *imgUnit1 = Control<PictureBox>(w, "imgUnit1");
        auto *imgFlag2 = Control<PictureBox>(w, "imgFlag2");
        PictureBox *source = e.palette().value(0);
        QTest::mouseClick(source, Qt::LeftButton, {}, QPoint(12, 12));
        QTest::mouseDClick(source, Qt::LeftButton, {}, QPoint(12, 12));
        e.moveAndRelease({QPoint(300, 200)});
        QVERIFY(!imgUnit1->isHidden());
        QCOMPARE(w.unitRecs()[0].Left, 288);

        QTest::mouseClick(imgUnit1, Qt::LeftButton, {}, QPoint(12, 12));
        QTest::mouseDClick(imgUnit1, Qt::LeftButton, {}, QPoint(2, 2));
        e.moveAndRelease({QPoint(400, 210)});
        QCOMPARE(w.unitRecs()[0].Left, 398);

        // The flag is grabbed at x 5, not where the object was grabbed before.
        QTest::mouseDClick(imgFlag2, Qt::LeftButton, {}, QPoint(5, 30));
        QTest::mouseMove(imgFlag2, QPoint(55, 30));
        QTest::mouseRelease(imgFlag2, Qt::LeftButton, {}, QPoint(55, 30));
        QCOMPARE(imgFlag2->x(), 560);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void grabbingHidesTheProperties()
    {
        Editor e;
        TfrmMain &w = *e.window;
        auto *boxProperties = Control<QWidget>(w, "boxProperties");
        e.dragFromPalette(0, {QPoint(300, 200)});
        Control<SpeedButton>(w, "btnPlus1")->click();
        QVERIFY(!boxProperties->isHidden());
        e.dragPlaced(Control<PictureBox>(w, "imgUnit1"), {QPoint(350, 200)});
        QVERIFY(boxProperties->isHidden());
    }

    void middleFlag_data()
    {
        QTest::addColumn<QList<int>>("moves"); // mouse x inside the flag, one after the other
        QTest::addColumn<int>("left");
        QTest::addColumn<QString>("s1");
        QTest::addColumn<QString>("s2");
        // Pressed at x 5 of the flag standing at 510, between flags at 124 and 896; S = 100.
        QTest::newRow("to the lower limit") << QList<int>{5 - 266} << 244 << "15,5" << "84";
        QTest::newRow("past the limit is refused whole") << QList<int>{5 - 267} << 510 << "0" << "0";
        QTest::newRow("short of the limit after a fast move") << QList<int>{5 - 200, 5 - 100} << 310 << "24,1" << "76";
        QTest::newRow("upper limit") << QList<int>{5 + 266} << 776 << "84" << "15,5";
    }
    void middleFlag()
    {
        QFETCH(QList<int>, moves);
        QFETCH(int, left);
        QFETCH(QString, s1);
        QFETCH(QString, s2);
        Editor e;
        TfrmMain &w = *e.window;
        auto *imgFlag2 = Control<PictureBox>(w, "imgFlag2");
        Control<QLineEdit>(w, "boxSs")->setText(QStringLiteral("100"));
        QTest::mousePress(imgFlag2, Qt::LeftButton, {}, QPoint(5, 30));
        for (int x : moves)
            QTest::mouseMove(imgFlag2, QPoint(x, 30));
        QTest::mouseRelease(imgFlag2, Qt::LeftButton, {}, QPoint(moves.last(), 30));
        QCOMPARE(imgFlag2->x(), left);
        QCOMPARE(Control<QComboBox>(w, "boxStop2")->x(), left + 12);
        QCOMPARE(Control<QLabel>(w, "lblStop2")->x(), left + 12);
        QCOMPARE(Control<QLineEdit>(w, "boxS1")->text(), s1);
        QCOMPARE(Control<QLineEdit>(w, "boxS2")->text(), s2);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void middleFlagWithoutTotalKeepsTheParts()
    {
        Editor e;
        TfrmMain &w = *e.window;
        auto *boxS1 = Control<QLineEdit>(w, "boxS1");
        auto *imgFlag2 = Control<PictureBox>(w, "imgFlag2");
        boxS1->setText(QStringLiteral("7"));
        QTest::mousePress(imgFlag2, Qt::LeftButton, {}, QPoint(5, 30));
        QTest::mouseMove(imgFlag2, QPoint(55, 30));
        QTest::mouseRelease(imgFlag2, Qt::LeftButton, {}, QPoint(55, 30));
        QCOMPARE(imgFlag2->x(), 560);
        QCOMPARE(boxS1->text(), QStringLiteral("7"));
    }

    void wheel_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("scrolled");
        QTest::newRow("one notch away scrolls up") << 120 << -60;
        QTest::newRow("one notch back scrolls down") << -120 << 60;
        QTest::newRow("-1 scrolls by 0") << -1 << 0;
    }
    void wheel()
    {
        QFETCH(int, delta);
        QFETCH(int, scrolled);
        Editor e;
        TfrmMain &w = *e.window;
        auto *boxUnits = Control<QScrollArea>(w, "boxUnits");
        boxUnits->widget()->resize(boxUnits->widget()->width(), 2000);
        QScrollBar *bar = boxUnits->verticalScrollBar();
        bar->setValue(300);
        QWidget *viewport = boxUnits->viewport();
        const QPointF local(100, 100);
        QWheelEvent event(local, viewport->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &event);
        QCOMPARE(bar->value(), 300 + scrolled);
    }

    void tabsSwitchTheBoxes()
    {
        Editor e;
        TfrmMain &w = *e.window;
        auto *boxUnits = Control<QScrollArea>(w, "boxUnits");
        auto *boxQuestions = Control<QScrollArea>(w, "boxQuestions");
        QTest::mouseClick(Control<PictureBox>(w, "tabQuestions"), Qt::LeftButton);
        QVERIFY(boxUnits->isHidden());
        QVERIFY(!boxQuestions->isHidden());
        QTest::mouseClick(Control<PictureBox>(w, "tabUnits"), Qt::LeftButton);
        QVERIFY(!boxUnits->isHidden());
        QVERIFY(boxQuestions->isHidden());
    }

    // The road list: a flat face in the strip colour with its item in white; open, the colours
    // of the stop lists.
    void roadListIsFlat()
    {
        Editor e;
        TfrmMain &w = *e.window;
        auto *boxRoad = Control<QComboBox>(w, "boxRoad");
        const QImage face = boxRoad->grab().toImage();
        QCOMPARE(face.pixel(2, 2), qRgb(144, 160, 112));
        QCOMPARE(face.pixel(face.width() / 2, face.height() - 3), qRgb(144, 160, 112));
        bool white = false;
        for (int x = 0; x < 40 && !white; ++x)
            for (int y = 0; y < face.height() && !white; ++y)
                white = face.pixel(x, y) == qRgb(255, 255, 255);
        QVERIFY(white);
        for (QComboBox *list : {boxRoad, Control<QComboBox>(w, "boxStop1")}) {
            const QPalette colours = list->view()->palette();
            QCOMPARE(colours.color(QPalette::Base), QColor(153, 176, 128));
            QCOMPARE(colours.color(QPalette::Text), QColor(Qt::white));
        }
    }

    void stopListItemsAreWhole_data()
    {
        QTest::addColumn<int>("stop");
        QTest::newRow("left") << 1;
        QTest::newRow("middle, with Место встречи") << 2;
        QTest::newRow("right, at the window's edge") << 3;
    }
    void stopListItemsAreWhole()
    {
        QFETCH(int, stop);
        Editor e;
        auto *list = e.window->findChild<QComboBox *>("boxStop" + QString::number(stop));
        QVERIFY(list);
        list->showPopup();
        QAbstractItemView *view = list->view();
        QTRY_VERIFY(view->isVisible());
        // The rows are as wide as their items want; the scroll bar must leave them room.
        for (int row = 0; row < list->count(); ++row) {
            const int needed = view->sizeHintForIndex(list->model()->index(row, 0)).width();
            QVERIFY2(view->viewport()->width() >= needed, qPrintable(list->itemText(row)));
        }
        list->hidePopup();
    }
};

QTEST_MAIN(TestMainWindowEditor)
#include "test_main_window_editor.moc"
