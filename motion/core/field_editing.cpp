#include "field_editing.h"

std::optional<TUnitCaptions> UnitCaptionsFromMeasure(const QString &measure)
{
    const qsizetype slash = measure.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return std::nullopt;
    return TUnitCaptions{measure, measure.mid(slash + 1, 255), measure.left(slash)};
}

QChar NumberFieldChar(QChar typed)
{
    return typed == QLatin1Char('.') ? QLatin1Char(',') : typed;
}

bool IsPlaceholderText(const QString &text)
{
    return text.startsWith(QLatin1Char('('));
}
