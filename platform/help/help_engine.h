#pragma once
#include <QList>
#include <QPointer>
#include <QString>

class HelpWindow;
class QWidget;

// The program's help engine: opens help windows over help folders and closes every one of
// them when asked or when it goes. A folder has one window; asking for it again brings that
// window to the front instead of opening another.
class HelpEngine {
public:
    HelpEngine() = default;
    HelpEngine(const HelpEngine &) = delete;
    HelpEngine &operator=(const HelpEngine &) = delete;
    ~HelpEngine();

    // Shows helpFolder in its window, opened over owner on first use at the first topic (or
    // at topic). A window already open goes to topic when one is given, else keeps its page.
    HelpWindow *displayTopic(QWidget *owner, const QString &helpFolder, const QString &topic = {});
    // Closes every help window this engine opened.
    void closeAll();
    // The help windows open now.
    QList<HelpWindow *> windows() const;

private:
    QList<QPointer<HelpWindow>> fWindows;
};
