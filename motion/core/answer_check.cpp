#include "answer_check.h"

#include "number_format.h"

#include <cmath>

bool AnswersAgree(const QString &expectedText, const QString &typedText)
{
    return std::fabs(ParseNumber(expectedText) - ParseNumber(typedText)) < 0.001;
}
