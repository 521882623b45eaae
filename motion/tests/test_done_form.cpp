#include "done_form.h"
#include "speed_button.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

class TestDoneForm : public QObject {
    Q_OBJECT
private slots:
    void texts();
    void roundedOutline_data();
    void roundedOutline();
    void captionStripMovesTheWindow_data();
    void captionStripMovesTheWindow();
    void buttonsClose_data();
    void buttonsClose();
};

void TestDoneForm::texts()
{
    TfrmDone done;
    QCOMPARE(done.size(), QSize(332, 182));
    QCOMPARE(done.lblCaption->text(), QStringLiteral("Спасибо!"));
    QCOMPARE(done.lblMistakes->text(), QStringLiteral("Урок окончен"));
    const QString advice = done.Label2->text();
    QCOMPARE(advice.size(), 110);
    QVERIFY(advice.contains(QStringLiteral("\"Решение задач\"")));
    QCOMPARE(done.btnOK->text(), QStringLiteral("OK"));
    QCOMPARE(done.btnClose->toolTip(), QStringLiteral("Закрыть"));
}

void TestDoneForm::roundedOutline_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("inside");
    QTest::addRow("top-left corner") << QPoint(0, 0) << false;
    QTest::addRow("bottom-right corner") << QPoint(331, 181) << false;
    QTest::addRow("near a corner, inside the curve") << QPoint(12, 12) << true;
    QTest::addRow("top edge's middle") << QPoint(166, 0) << true;
    QTest::addRow("middle") << QPoint(166, 91) << true;
}

void TestDoneForm::roundedOutline()
{
    QFETCH(QPoint, point);
    QFETCH(bool, inside);
    TfrmDone done;
    QCOMPARE(done.mask().contains(point), inside);
}

void TestDoneForm::captionStripMovesTheWindow_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("hit");
    QTest::addRow("caption's left") << QPoint(0, 0) << 2;
    QTest::addRow("caption's last pixel before the close button's strip") << QPoint(267, 30) << 2;
    QTest::addRow("the close button's strip") << QPoint(268, 10) << 1;
    QTest::addRow("under the caption") << QPoint(100, 31) << 1;
    QTest::addRow("the text") << QPoint(100, 100) << 1;
}

void TestDoneForm::captionStripMovesTheWindow()
{
    QFETCH(QPoint, point);
    QFETCH(int, hit);
    TfrmDone done;
    QCOMPARE(done.HitTest(point), hit);
}

void TestDoneForm::buttonsClose_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addRow("OK") << true;
    QTest::addRow("close") << false;
}

void TestDoneForm::buttonsClose()
{
    QFETCH(bool, ok);
    TfrmDone done;
    done.show();
    QSignalSpy finished(&done, &QDialog::finished);
    QTest::mouseClick(ok ? done.btnOK : done.btnClose, Qt::LeftButton);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QVERIFY(!done.isVisible());
}

QTEST_MAIN(TestDoneForm)
#include "test_done_form.moc"
