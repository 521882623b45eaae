#include "help_browser.h"
#include "help_engine.h"
#include "help_window.h"

#include <QAction>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

void writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QString currentCaption(const HelpWindow *window)
{
    const QTreeWidgetItem *item = window->contentsList->currentItem();
    return item ? item->text(0) : QString();
}

} // namespace

class TestHelpWindow : public QObject {
    Q_OBJECT

    QTemporaryDir fRoot;
    QString fHelp;
    HelpEngine fEngine;

    HelpWindow *open() { return fEngine.displayTopic(nullptr, fHelp); }
    QString page(const HelpWindow *window) const { return window->browser->source().fileName(); }

private slots:
    void initTestCase()
    {
        fHelp = fRoot.filePath(QStringLiteral("help"));
        QVERIFY(QDir().mkpath(fHelp));
        writeFile(fHelp + "/contents.txt",
                  "Пробная справка\nfirst.html\tПервая\n  second.html\tВторая\ngone.html\tПропавшая\n");
        writeFile(fHelp + "/first.html",
                  "<html><body><h1>Первая</h1><a href=\"second.html\">дальше</a></body></html>");
        writeFile(fHelp + "/second.html", "<html><body><h1>Вторая</h1></body></html>");
        writeFile(fRoot.filePath("outside.html"), "<html><body>Снаружи</body></html>");
    }

    void cleanup() { fEngine.closeAll(); }

    void opensAtTheFirstTopicAndFollowsItsLinks()
    {
        HelpWindow *window = open();
        QCOMPARE(window->windowTitle(), QStringLiteral("Пробная справка"));
        QCOMPARE(page(window), QStringLiteral("first.html"));
        QCOMPARE(currentCaption(window), QStringLiteral("Первая"));
        QVERIFY(!window->actBack->isEnabled());

        emit window->browser->anchorClicked(QUrl(QStringLiteral("second.html")));
        QCOMPARE(page(window), QStringLiteral("second.html"));
        QCOMPARE(currentCaption(window), QStringLiteral("Вторая"));
        QVERIFY(window->browser->toPlainText().contains(QStringLiteral("Вторая")));

        QVERIFY(window->actBack->isEnabled());
        window->actBack->trigger();
        QCOMPARE(page(window), QStringLiteral("first.html"));
        QCOMPARE(currentCaption(window), QStringLiteral("Первая"));
        window->actForward->trigger();
        QCOMPARE(page(window), QStringLiteral("second.html"));
        window->actHome->trigger();
        QCOMPARE(page(window), QStringLiteral("first.html"));
    }

    void contentsListOpensItsPages()
    {
        HelpWindow *window = open();
        QTreeWidgetItem *second = window->contentsList->topLevelItem(0)->child(0);
        QVERIFY(second);
        QCOMPARE(second->text(0), QStringLiteral("Вторая"));
        emit window->contentsList->itemClicked(second, 0);
        QCOMPARE(page(window), QStringLiteral("second.html"));
    }

    void linksOutOfTheHelpAreNotFollowed_data()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("web") << QStringLiteral("https://example.org/");
        QTest::newRow("mail") << QStringLiteral("mailto:someone@example.org");
        QTest::newRow("up out of the folder") << QStringLiteral("../outside.html");
        QTest::newRow("absolute file") << QUrl::fromLocalFile(fRoot.filePath("outside.html")).toString();
    }

    void linksOutOfTheHelpAreNotFollowed()
    {
        QFETCH(QString, link);
        HelpWindow *window = open();
        QSignalSpy refused(window->browser, &HelpBrowser::linkRefused);
        emit window->browser->anchorClicked(QUrl(link));
        QCOMPARE(refused.size(), 1);
        QCOMPARE(page(window), QStringLiteral("first.html"));
        QVERIFY(!window->browser->toPlainText().contains(QStringLiteral("Снаружи")));
    }

    void missingPageShowsAMessage()
    {
        HelpWindow *window = open();
        window->showTopic(QStringLiteral("gone.html"));
        const QString text = window->browser->toPlainText();
        QVERIFY2(text.contains(QStringLiteral("Страница не найдена")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("gone.html")));
        QCOMPARE(currentCaption(window), QStringLiteral("Пропавшая"));
    }

    void missingHelpShowsAMessage()
    {
        HelpWindow *window = fEngine.displayTopic(nullptr, fRoot.filePath("nowhere"));
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Справка"));
        QVERIFY(window->browser->toPlainText().contains(QStringLiteral("Справка не найдена")));
    }

    void oneWindowPerHelpRaisedAgainAndClosedWithTheEngine()
    {
        HelpWindow *window = open();
        emit window->browser->anchorClicked(QUrl(QStringLiteral("second.html")));
        QCOMPARE(open(), window);
        QCOMPARE(fEngine.windows().size(), 1);
        QCOMPARE(page(window), QStringLiteral("second.html"));  // the reader keeps the page

        QPointer<HelpWindow> closed = window;
        window->close();
        QTRY_VERIFY(!closed);
        QVERIFY(fEngine.windows().isEmpty());

        QPointer<HelpWindow> reopened = open();
        QCOMPARE(page(reopened), QStringLiteral("first.html"));
        fEngine.closeAll();
        QVERIFY(!reopened);
    }

    void windowGoesWithItsOwner()
    {
        auto owner = std::make_unique<QWidget>();
        QPointer<HelpWindow> window = fEngine.displayTopic(owner.get(), fHelp);
        QVERIFY(window->isWindow());
        owner.reset();
        QVERIFY(!window);
        QVERIFY(fEngine.windows().isEmpty());
    }
};

QTEST_MAIN(TestHelpWindow)
#include "test_help_window.moc"
