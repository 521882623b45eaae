#include "editor_fixture.h"

#include "font_color.h"
#include "object_properties.h"
#include "speed_button.h"
#include "value_field.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using EditorFixture::Editor;
using EditorFixture::TypeInto;

class TestMainWindowProperties : public QObject {
    Q_OBJECT
private slots:
    void opensAtTheButton_data()
    {
        QTest::addColumn<int>("pictureLeft");
        QTest::addColumn<int>("buttonLeft");
        QTest::addColumn<int>("panelLeft");
        QTest::newRow("room on the right") << 475 << 486 << 486;
        // Turned to face left there, its button stands at its left edge.
        QTest::newRow("near the right edge") << 960 << 960 << 820;
    }
    void opensAtTheButton()
    {
        QFETCH(int, pictureLeft);
        QFETCH(int, buttonLeft);
        QFETCH(int, panelLeft);
        Editor e;
        TfrmMain &w = *e.window;
        auto *btnPlus1 = Control<SpeedButton>(w, "btnPlus1");
        auto *boxProperties = Control<QWidget>(w, "boxProperties");
        auto *boxV = Control<QLineEdit>(w, "boxV");
        e.dragFromPalette(0, {QPoint(pictureLeft + 12, 200)});
        e.fillProperties(1, {{"boxV", "5.5"}});
        btnPlus1->click();
        QCOMPARE(btnPlus1->x(), buttonLeft);
        QCOMPARE(boxProperties->pos(), QPoint(panelLeft, btnPlus1->y()));
        QVERIFY(!boxProperties->isHidden());
        QCOMPARE(boxV->text(), QStringLiteral("5,5"));
        QCOMPARE(FontColour(boxV), kGivenColour);
        QCOMPARE(FontColour(Control<QLineEdit>(w, "boxT")), kCalculatedColour);
        QCOMPARE(Control<QLabel>(w, "lblV1")->text(), QStringLiteral("1"));
        QCOMPARE(boxV, QApplication::focusWidget());
    }

    // Speed 60 typed, a total duration of 3: the time comes from the duration, the distance
    // from both, and the button turns green. The full stop typed becomes a comma.
    void enterAccepts()
    {
        Editor e;
        TfrmMain &w = *e.window;
        auto *btnPlus1 = Control<SpeedButton>(w, "btnPlus1");
        auto *boxV = Control<QLineEdit>(w, "boxV");
        TypeInto(Control<QLineEdit>(w, "boxTs"), QStringLiteral("3"));
        e.dragFromPalette(1, {QPoint(300, 200)});
        btnPlus1->click();
        QTest::keyClicks(boxV, QStringLiteral("60.5"));
        QCOMPARE(boxV->text(), QStringLiteral("60,5"));
        QCOMPARE(FontColour(boxV), kGivenColour);
        QCOMPARE(boxV->palette().color(QPalette::Text), QGuiApplication::palette().color(QPalette::Text));
        QTest::keyClick(boxV, Qt::Key_Return);
        QVERIFY(Control<QWidget>(w, "boxProperties")->isHidden());
        const TUnitRec &r = w.unitRecs()[0];
        QCOMPARE(r.V.Value, 60.5);
        QVERIFY(r.V.Given);
        QCOMPARE(r.T.Value, 3.0);
        QVERIFY(!r.T.Given); // a derived value keeps its field's state
        QCOMPARE(r.S.Value, 181.5);
        QCOMPARE(FontColour(btnPlus1), PlusButtonColours::kComplete);
    }

    void incompleteStaysRed()
    {
        Editor e;
        TfrmMain &w = *e.window;
        auto *btnPlus1 = Control<SpeedButton>(w, "btnPlus1");
        e.dragFromPalette(0, {QPoint(300, 200)});
        btnPlus1->click();
        TypeInto(Control<QLineEdit>(w, "boxS"), QStringLiteral("100"));
        QTest::mouseClick(Control<SpeedButton>(w, "btnAccept"), Qt::LeftButton);
        QVERIFY(Control<QWidget>(w, "boxProperties")->isHidden());
        QCOMPARE(w.unitRecs()[0].S.Value, 100.0);
        QCOMPARE(w.unitRecs()[0].V.Value, 0.0);
        QCOMPARE(FontColour(btnPlus1), PlusButtonColours::kIncomplete);
    }

    void escapeDropsTheTyping()
    {
        Editor e;
        TfrmMain &w = *e.window;
        auto *boxV = Control<QLineEdit>(w, "boxV");
        e.dragFromPalette(0, {QPoint(300, 200)});
        Control<SpeedButton>(w, "btnPlus1")->click();
        TypeInto(boxV, QStringLiteral("60"));
        QTest::keyClick(boxV, Qt::Key_Escape);
        QVERIFY(Control<QWidget>(w, "boxProperties")->isHidden());
        QCOMPARE(w.unitRecs()[0].V.Value, 0.0);
    }

    void colourRule_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("given");
        QTest::newRow("5") << "5" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("a minus alone") << "-" << false;
        QTest::newRow("letters") << "abc" << false;
    }
    void colourRule()
    {
        QFETCH(QString, typed);
        QFETCH(bool, given);
        Editor e;
        TfrmMain &w = *e.window;
        auto *boxTs = Control<QLineEdit>(w, "boxTs");
        for (QLineEdit *field : {Control<QLineEdit>(w, "boxVs"), boxTs, Control<QLineEdit>(w, "boxSs")}) {
            TypeInto(field, QStringLiteral("5"));
            TypeInto(field, typed);
            QCOMPARE(FontColour(field), given ? kGivenColour : kCalculatedColour);
        }
        TypeInto(boxTs, QStringLiteral("2.5"));
        QCOMPARE(boxTs->text(), QStringLiteral("2,5"));
    }

    // Outside the editor the total distance is read-only: the comma for a typed full stop must
    // not get in by the back door.
    void fullStopIntoAReadOnlyFieldChangesNothing()
    {
        Editor e;
        TfrmMain &w = *e.window;
        auto *boxSs = Control<QLineEdit>(w, "boxSs");
        TypeInto(boxSs, QStringLiteral("12"));
        boxSs->setReadOnly(true);
        QTest::keyClicks(boxSs, QStringLiteral("."));
        QCOMPARE(boxSs->text(), QStringLiteral("12"));
    }

    void measure_data()
    {
        QTest::addColumn<QString>("measure");
        QTest::addColumn<QStringList>("captions"); // speed, time, distance
        QTest::newRow("м/мин") << "м/мин" << QStringList{"м/мин", "мин", "м"};
        QTest::newRow("no slash keeps them") << "узлы" << QStringList{"км/ч", "ч", "км"};
        QTest::newRow("leading slash") << "/с" << QStringList{"/с", "с", ""};
    }
    void measure()
    {
        QFETCH(QString, measure);
        QFETCH(QStringList, captions);
        Editor e;
        TfrmMain &w = *e.window;
        Control<QComboBox>(w, "boxMeasure")->setEditText(measure);
        QCOMPARE(Control<QLabel>(w, "lblVu")->text(), captions[0]);
        QCOMPARE(Control<QLabel>(w, "lblTu")->text(), captions[1]);
        for (QLabel *l : Controls<QLabel>(w, {"lblSu", "lblSu1", "lblSu2"}))
            QCOMPARE(l->text(), captions[2]);
    }

    // A measure typed in the last editor session gives way to the first item when the editor
    // starts again, also though the list's choice was that item all along.
    void editorStartChoosesTheFirstMeasure()
    {
        Editor e;
        TfrmMain &w = *e.window;
        auto *boxMeasure = Control<QComboBox>(w, "boxMeasure");
        auto *lblTu = Control<QLabel>(w, "lblTu");
        boxMeasure->setEditText(QStringLiteral("м/мин"));
        QCOMPARE(lblTu->text(), QStringLiteral("мин"));
        Control<QAction>(w, "mnuStartEditor")->trigger();
        for (int i = 0; i < 10000 && !w.timerQueue()->isEmpty(); ++i)
            e.timer->tick();
        QCOMPARE(boxMeasure->currentText(), QStringLiteral("км/ч"));
        QCOMPARE(Control<QLabel>(w, "lblVu")->text(), QStringLiteral("км/ч"));
        QCOMPARE(lblTu->text(), QStringLiteral("ч"));
        QCOMPARE(Control<QLabel>(w, "lblSu")->text(), QStringLiteral("км"));
    }

    void placeholder()
    {
        Editor e;
        TfrmMain &w = *e.window;
        auto *boxText = Control<QPlainTextEdit>(w, "boxText");
        auto *boxVs = Control<QLineEdit>(w, "boxVs");
        const QString placeholder = QStringLiteral("(словесное описание задачи)");
        QCOMPARE(boxText->toPlainText(), placeholder);
        boxText->setFocus();
        QCOMPARE(boxText->toPlainText(), QString());
        boxVs->setFocus();
        QCOMPARE(boxText->toPlainText(), placeholder);
        boxText->setFocus();
        QTest::keyClicks(boxText, QStringLiteral("A boat"));
        boxVs->setFocus();
        boxText->setFocus();
        QCOMPARE(boxText->toPlainText(), QStringLiteral("A boat"));
        boxText->setReadOnly(true);
        boxText->setPlainText(placeholder);
        boxVs->setFocus();
        boxText->setFocus();
        QCOMPARE(boxText->toPlainText(), placeholder);
    }

    // A popup menu over the field, or the window losing and regaining activation, is no leaving
    // and entering: a typed text that begins with "(" stays.
    void focusAwayFromTheWindowIsNoEntering_data()
    {
        QTest::addColumn<int>("reason");
        QTest::newRow("popup menu") << int(Qt::PopupFocusReason);
        QTest::newRow("window deactivated") << int(Qt::ActiveWindowFocusReason);
    }
    void focusAwayFromTheWindowIsNoEntering()
    {
        QFETCH(int, reason);
        Editor e;
        TfrmMain &w = *e.window;
        auto *boxText = Control<QPlainTextEdit>(w, "boxText");
        boxText->setFocus();
        QTest::keyClicks(boxText, QStringLiteral("(a) A boat"));
        QFocusEvent out(QEvent::FocusOut, Qt::FocusReason(reason));
        QCoreApplication::sendEvent(boxText, &out);
        QFocusEvent in(QEvent::FocusIn, Qt::FocusReason(reason));
        QCoreApplication::sendEvent(boxText, &in);
        QCOMPARE(boxText->toPlainText(), QStringLiteral("(a) A boat"));
    }

    // The first focus of a window that was not active yet comes with its activation; it still
    // enters the field.
    void firstFocusWithTheWindowsActivationEnters()
    {
        Editor e;
        TfrmMain &w = *e.window;
        auto *boxText = Control<QPlainTextEdit>(w, "boxText");
        QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(boxText, &in);
        QCOMPARE(boxText->toPlainText(), QString());
    }
};

QTEST_MAIN(TestMainWindowProperties)
#include "test_main_window_properties.moc"
