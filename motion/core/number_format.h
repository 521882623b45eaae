#pragma once
#include <QString>

// The trainer's numbers on screen: the comma is the decimal separator whatever the locale.

// "0.##" below 10 (every negative number too), "0.#" below 30, "0" from 30 on; the pattern is
// chosen on the value before rounding. The value is taken as the 15-digit decimal it stands
// for, and halves round away from zero, so 10.25 shows as 10,3 and 2.675 as 2,68. A result of
// zero shows as 0 without a sign; NaN and infinities, which only corrupt input brings, show
// as 0, the number that reading the field gives back.
QString FormatNumber(double x);

// Optional blanks around an optional sign, digits with an optional comma and an optional
// exponent ("1,5E2"). Anything else reads as 0: an empty text, a lone "-", a full stop, group
// separators, two separators, letters, and a number too large for a double.
double ParseNumber(const QString &text);

QString NumToStr(int n);

// "0" in front of a number from 0 to 9; other numbers as they are.
QString TwoDigits(int n);

// The position (from 1) of the first "|" at or after start; 0 when there is none or the start
// lies outside the text.
int NextBar(const QString &text, int start);
