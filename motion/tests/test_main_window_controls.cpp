#include "control_lists.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <climits>

class TestMainWindowControls : public QObject {
    Q_OBJECT
private slots:
    void showAndHideInListOrder();
    void setEditable_data();
    void setEditable();
    void pointInControl_data();
    void pointInControl();
};

void TestMainWindowControls::showAndHideInListOrder()
{
    QWidget parent;
    auto *a = new QLabel(&parent);
    auto *b = new QLabel(&parent);
    a->hide();
    b->hide();
    QStringList order;
    struct Spy : QObject {
        QStringList *order;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent)
                *order << o->objectName() + (e->type() == QEvent::ShowToParent ? "+" : "-");
            return false;
        }
    } spy;
    spy.order = &order;
    a->setObjectName("a");
    b->setObjectName("b");
    a->installEventFilter(&spy);
    b->installEventFilter(&spy);
    ShowControls({b, a, nullptr});
    HideControls({a, b});
    QCOMPARE(order, QStringList({"b+", "a+", "a-", "b-"}));
}

void TestMainWindowControls::setEditable_data()
{
    QTest::addColumn<bool>("editable");
    QTest::addRow("locked") << false;
    QTest::addRow("editable") << true;
}

void TestMainWindowControls::setEditable()
{
    QFETCH(bool, editable);
    QWidget parent;
    auto *edit = new QLineEdit(&parent);
    auto *memo = new QPlainTextEdit(&parent);
    auto *combo = new QComboBox(&parent);
    edit->setReadOnly(editable);
    memo->setReadOnly(editable);
    combo->setEnabled(!editable);
    SetEditable({edit, memo, combo}, editable);
    // Edits and memos stay enabled (their text can still be read and selected), only locked.
    QCOMPARE(edit->isReadOnly(), !editable);
    QCOMPARE(memo->isReadOnly(), !editable);
    QVERIFY(edit->isEnabled());
    QVERIFY(memo->isEnabled());
    QCOMPARE(combo->isEnabled(), editable);
}

void TestMainWindowControls::pointInControl_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("inside");
    // The control stands at 10, 20, 30 wide and 40 high: right and bottom edges are outside.
    QTest::addRow("top-left corner") << 10 << 20 << true;
    QTest::addRow("last pixel") << 39 << 59 << true;
    QTest::addRow("right edge") << 40 << 30 << false;
    QTest::addRow("bottom edge") << 20 << 60 << false;
    QTest::addRow("left of it") << 9 << 30 << false;
    QTest::addRow("above it") << 20 << 19 << false;
    QTest::addRow("far left, no wrap-around") << INT_MIN << 30 << false;
    QTest::addRow("far right") << INT_MAX << 30 << false;
}

void TestMainWindowControls::pointInControl()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, inside);
    QWidget parent;
    auto *control = new QLabel(&parent);
    control->setGeometry(10, 20, 30, 40);
    QCOMPARE(PointInControl(x, y, control), inside);
}

QTEST_MAIN(TestMainWindowControls)
#include "test_main_window_controls.moc"
