#include "shell_execute.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// A name without a folder part is looked up on PATH, as a shell would find it.
QString executablePath(const QString &file)
{
    if (file.contains(u'/')) {
        const QFileInfo info(file);
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(file);
}

const QString kXdgOpen = QStringLiteral("xdg-open");

bool isUrl(const QString &file)
{
    const QUrl url(file);
    return url.isValid() && url.scheme().size() > 1;
}

} // namespace

StartProblem FindStartProblem(const QString &file, const QString &parameters)
{
    if (file.isEmpty())
        return StartProblem::NoSuchFile;
    if (ShellCommandFor(file, parameters).program != kXdgOpen)
        return StartProblem::None;
    if (!isUrl(file) && !QFileInfo::exists(file))
        return StartProblem::NoSuchFile;
    if (QStandardPaths::findExecutable(kXdgOpen).isEmpty())
        return StartProblem::NoXdgOpen;
    return StartProblem::None;
}

ShellCommand ShellCommandFor(const QString &file, const QString &parameters)
{
    const QString program = executablePath(file);
    if (!program.isEmpty())
        return {program, QProcess::splitCommand(parameters)};
    // Documents and URLs open in their own programs; parameters mean nothing to them.
    return {kXdgOpen, {file}};
}

bool ShellExecute(const QString &file, const QString &parameters, const QString &directory,
                  int showMode)
{
    Q_UNUSED(showMode);
    if (FindStartProblem(file, parameters) != StartProblem::None)
        return false;
    const ShellCommand command = ShellCommandFor(file, parameters);
    QProcess process;
    process.setProgram(command.program);
    process.setArguments(command.arguments);
    if (!directory.isEmpty())
        process.setWorkingDirectory(directory);
    process.setStandardInputFile(QProcess::nullDevice());
    return process.startDetached();
}
