#include "command_line.h"

uint8_t ModeFromCommandLine(const QStringList &arguments)
{
    if (arguments.isEmpty() || arguments.first().isEmpty())
        return 1;
    const QChar first = arguments.first().at(0);
    if (first >= QLatin1Char('1') && first <= QLatin1Char('3'))
        return uint8_t(first.unicode() - '0');
    return 1;
}
