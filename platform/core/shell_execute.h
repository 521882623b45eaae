#pragma once
#include <QString>
#include <QStringList>

// Show modes a caller may ask for; an X11 or Wayland program cannot be told how to show its
// first window, so they are accepted and not passed on.
namespace ShowMode {
constexpr int kHide = 0;
constexpr int kShowNormal = 1;
constexpr int kShowMinimized = 2;
constexpr int kShowMaximized = 3;
} // namespace ShowMode

// Opens a file as the desktop would: an executable file is started with the parameters split
// as a command line (quotes group, no shell runs them) in the given working folder, or in the
// caller's own working folder when that is empty; any other file or a URL is handed to
// xdg-open. Returns whether a process could be started (never for a startProblem); the
// program's own success, and that of the document's program, is not known.
bool ShellExecute(const QString &file, const QString &parameters, const QString &directory,
                  int showMode);

// What keeps ShellExecute from starting file, as far as can be told before trying: no such
// file (a name that is neither an executable on PATH, nor a file, nor a URL), or a document or
// URL without the xdg-open to open it with.
enum class StartProblem { None, NoSuchFile, NoXdgOpen };
StartProblem FindStartProblem(const QString &file, const QString &parameters);

// How ShellExecute would start file: the program and its arguments.
struct ShellCommand {
    QString program;
    QStringList arguments;
};
ShellCommand ShellCommandFor(const QString &file, const QString &parameters);
