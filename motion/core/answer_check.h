#pragma once
#include <QString>

// Whether a typed answer agrees with the expected one: both texts read as numbers (a text that
// does not convert reads as 0) and lie strictly less than 0.001 apart.
bool AnswersAgree(const QString &expectedText, const QString &typedText);
