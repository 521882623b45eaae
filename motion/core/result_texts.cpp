#include "result_texts.h"

#include "number_format.h"

QString ElapsedTimeText(uint32_t startTick, uint32_t nowTick)
{
    const uint32_t seconds = (nowTick - startTick) / 1000;
    return TwoDigits(int(seconds / 60)) + QLatin1Char(':') + TwoDigits(int(seconds % 60));
}

QString RightAnswersText(int right, int asked)
{
    return NumToStr(right) + QStringLiteral(" из ") + NumToStr(asked);
}
