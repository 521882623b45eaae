#include "tiklo_app.h"

#include "font_substitutes.h"
#include "qt_translations.h"
#include "timer_icons.h"
#include "timer_window.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>

namespace {

// An exception that escapes a handler is shown, as the start-up's are, and the loop goes on.
class TimerApplication final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception &error) {
            showError(QString::fromLocal8Bit(error.what()));
        } catch (...) {
            showError(QString());
        }
        return false;
    }

    static void showError(const QString &message)
    {
        QMessageBox::critical(nullptr, applicationName(), message);
    }
};

} // namespace

int runTiklo(int argc, char **argv)
{
    TimerApplication app(argc, argv);
    // The application's title; as display name Qt would add it to every window title.
    QApplication::setApplicationName(QStringLiteral("Хронейка"));
    QApplication::setWindowIcon(TimerProgramIcon());
    installFontSubstitutes();
    installRussianQtTexts();
    try {
        TfrmTimer frmTimer;
        frmTimer.show();
        return app.exec();
    } catch (const std::exception &error) {
        TimerApplication::showError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        TimerApplication::showError(QString());
    }
    return 1;
}
