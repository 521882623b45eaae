#include "motion_app.h"

#include "done_form.h"
#include "font_substitutes.h"
#include "main_window.h"
#include "program_icon.h"
#include "qt_translations.h"
#include "result_form.h"

#include <QApplication>
#include <QScreen>

int runMotion(int argc, char **argv)
{
    // Read before QApplication takes out the arguments it knows (-style, -platform, ...).
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QApplication app(argc, argv);
    // The application's title; as display name Qt would add it to the main window's caption.
    QApplication::setApplicationName(QStringLiteral("Дельмира"));
    QApplication::setWindowIcon(MotionProgramIcon());
    installFontSubstitutes();
    installRussianQtTexts();

    TfrmMain frmMain(nullptr, QString(), arguments);
    // The result and lesson-finished windows, shown modally by the answer check and the lesson.
    TfrmResult frmResult(&frmMain);
    TfrmDone frmDone(&frmMain);
    frmMain.frmDone = &frmDone;
    frmMain.frmResult = &frmResult;

    // Over the whole screen at once: a window manager's maximise comes later than the first
    // animation steps that read the window's width.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        frmMain.setGeometry(screen->geometry());
    frmMain.show();
    frmMain.FormCreate();
    return app.exec();
}
