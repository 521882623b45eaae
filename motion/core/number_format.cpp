#include "number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

constexpr int kSignificantDigits = 15;

// Decimals of the display pattern chosen by the signed value.
int patternDecimals(double x)
{
    if (x < 10)
        return 2;
    if (x < 30)
        return 1;
    return 0;
}

// The absolute value times 10^decimals, rounded half away from zero, as decimal digits.
std::string scaledDigits(double magnitude, int decimals)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                                   kSignificantDigits - 1);
    std::string text(buf, res.ptr);
    // Near the largest double the nearest 15 digits lie beyond it and would read back as no
    // number at all; the 15 digits just below it are taken instead.
    double readBack = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), readBack).ec == std::errc::result_out_of_range)
        --text[kSignificantDigits]; // the last digit: 1.79769313486232e+308 becomes ...231e+308
    // text is "d.ddddddddddddddde±x"
    std::string digits = text.substr(0, 1) + text.substr(2, kSignificantDigits - 1);
    const int exponent = std::stoi(text.substr(text.find('e') + 1));

    // Digits whose weight is at least 10^-decimals.
    const int kept = exponent + 1 + decimals;
    if (kept >= kSignificantDigits)
        return digits + std::string(size_t(kept - kSignificantDigits), '0');
    if (kept < 0)
        return {};
    const bool roundUp = digits[size_t(kept)] >= '5';
    digits.resize(size_t(kept));
    if (roundUp) {
        int i = kept - 1;
        for (; i >= 0 && digits[size_t(i)] == '9'; --i)
            digits[size_t(i)] = '0';
        if (i >= 0)
            ++digits[size_t(i)];
        else
            digits.insert(digits.begin(), '1');
    }
    return digits;
}

} // namespace

QString FormatNumber(double x)
{
    if (!std::isfinite(x))
        x = 0;
    const int decimals = patternDecimals(x);
    std::string digits = scaledDigits(std::fabs(x), decimals);

    const auto firstNonZero = digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos)
        return QStringLiteral("0");
    if (digits.size() < size_t(decimals) + 1)
        digits.insert(0, size_t(decimals) + 1 - digits.size(), '0');

    std::string integerPart = digits.substr(0, digits.size() - size_t(decimals));
    std::string fraction = digits.substr(digits.size() - size_t(decimals));
    integerPart.erase(0, std::min(integerPart.find_first_not_of('0'), integerPart.size() - 1));
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();

    QString result = QString::fromLatin1(integerPart.c_str());
    if (!fraction.empty())
        result += u',' + QString::fromLatin1(fraction.c_str());
    if (x < 0)
        result.prepend(u'-');
    return result;
}

double ParseNumber(const QString &text)
{
    const QString t = text.trimmed();
    std::string normal;
    qsizetype i = 0;
    auto isDigit = [&](qsizetype k) { return k < t.size() && t[k] >= u'0' && t[k] <= u'9'; };

    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        if (t[i] == u'-')
            normal += '-';
        ++i;
    }
    int mantissaDigits = 0;
    for (; isDigit(i); ++i, ++mantissaDigits)
        normal += char(t[i].unicode());
    if (i < t.size() && t[i] == u',') {
        normal += '.';
        for (++i; isDigit(i); ++i, ++mantissaDigits)
            normal += char(t[i].unicode());
    }
    if (mantissaDigits == 0)
        return 0;
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        normal += 'e';
        ++i;
        if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
            normal += char(t[i++].unicode());
        if (!isDigit(i))
            return 0;
        for (; isDigit(i); ++i)
            normal += char(t[i].unicode());
    }
    if (i != t.size())
        return 0;

    double value = 0;
    const auto res = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (res.ec != std::errc() || res.ptr != normal.data() + normal.size() || !std::isfinite(value))
        return 0;
    return value;
}

QString NumToStr(int n)
{
    return QString::number(n);
}

QString TwoDigits(int n)
{
    if (n >= 0 && n < 10)
        return u'0' + QString::number(n);
    return QString::number(n);
}

int NextBar(const QString &text, int start)
{
    if (start < 1 || start > text.size())
        return 0;
    return int(text.indexOf(u'|', start - 1)) + 1;
}
