#include "qt_translations.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>

class TestQtTranslations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallRussianQtTexts(); }

    // The context menus of the memo and of the edits, which the user sees in every mode.
    void editMenusSpeakRussian_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("text");
        QTest::newRow("memo") << "QWidgetTextControl" << "Select All";
        QTest::newRow("edit") << "QLineEdit" << "&Copy";
    }
    void editMenusSpeakRussian()
    {
        QFETCH(QString, context);
        QFETCH(QString, text);
        const QByteArray c = context.toLatin1();
        const QByteArray t = text.toLatin1();
        const QString translated = QCoreApplication::translate(c.constData(), t.constData());
        QVERIFY2(translated.contains(QRegularExpression(QStringLiteral("[А-Яа-я]"))), qPrintable(translated));
    }
};

QTEST_GUILESS_MAIN(TestQtTranslations)
#include "test_qt_translations.moc"
