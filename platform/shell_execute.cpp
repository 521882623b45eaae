#include "shell_execute.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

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

} // namespace

ShellCommand shellCommandFor(const QString &file, const QString &parameters)
{
    const QString program = executablePath(file);
    if (!program.isEmpty())
        return {program, QProcess::splitCommand(parameters)};
    // Documents and URLs open in their own programs; parameters mean nothing to them.
    return {QStringLiteral("xdg-open"), {file}};
}

bool ShellExecute(const QString &file, const QString &parameters, const QString &directory,
                  int showMode)
{
    Q_UNUSED(showMode);
    if (file.isEmpty())
        return false;
    const ShellCommand command = shellCommandFor(file, parameters);
    QProcess process;
    process.setProgram(command.program);
    process.setArguments(command.arguments);
    if (!directory.isEmpty())
        process.setWorkingDirectory(directory);
    process.setStandardInputFile(QProcess::nullDevice());
    return process.startDetached();
}
