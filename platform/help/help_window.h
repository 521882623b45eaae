#pragma once
#include "help_contents.h"

#include <QMainWindow>
#include <QUrl>

class HelpBrowser;
class QAction;
class QTreeWidget;
class QTreeWidgetItem;

// A help window over one help folder: its contents list on the left, the page on the right,
// back, forward and the first page on the tool bar. The folder holds the contents file and
// the pages; it lies on disk or in the resources (":/...").
class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    // owner, when given, keeps the window above itself and takes it along when it goes.
    explicit HelpWindow(const QString &helpFolder, QWidget *owner = nullptr);

    const QString &helpFolder() const { return fHelpFolder; }
    const HelpContents &contents() const { return fContents; }
    // Shows a page of the folder, with an optional #anchor; the first topic when empty.
    void showTopic(const QString &page = {});

    HelpBrowser *browser = nullptr;
    QTreeWidget *contentsList = nullptr;
    QAction *actBack = nullptr;
    QAction *actForward = nullptr;
    QAction *actHome = nullptr;

private:
    void createControls();
    void fillContents();
    void placeOnScreen(const QWidget *owner);
    void selectTopicOf(const QUrl &source);
    void topicChosen(QTreeWidgetItem *item);

    QString fHelpFolder;
    HelpContents fContents;
};
