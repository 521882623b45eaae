#include "help_engine.h"

#include "help_window.h"

HelpEngine::~HelpEngine()
{
    closeAll();
}

HelpWindow *HelpEngine::displayTopic(QWidget *owner, const QString &helpFolder, const QString &topic)
{
    HelpWindow *window = nullptr;
    for (HelpWindow *open : windows())
        if (open->helpFolder() == helpFolder)
            window = open;
    if (!window) {
        window = new HelpWindow(helpFolder, owner);
        window->setAttribute(Qt::WA_DeleteOnClose);
        fWindows.append(window);
        window->showTopic(topic);
    } else if (!topic.isEmpty()) {
        window->showTopic(topic);
    }
    window->show();
    if (window->isMinimized())
        window->showNormal();
    window->raise();
    window->activateWindow();
    return window;
}

void HelpEngine::closeAll()
{
    for (HelpWindow *window : windows())
        delete window;
    fWindows.clear();
}

QList<HelpWindow *> HelpEngine::windows() const
{
    QList<HelpWindow *> open;
    for (const QPointer<HelpWindow> &window : fWindows)
        if (window)
            open.append(window);
    return open;
}
