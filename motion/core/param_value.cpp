#include "param_value.h"

#include <bit>

namespace {

// The files are little-endian whatever the machine; assemble the bytes by hand.
void appendUint64(QByteArray &out, uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

void appendInt32(QByteArray &out, int32_t value)
{
    const auto v = uint32_t(value);
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

uint64_t readUint64(const char *bytes)
{
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v |= uint64_t(uint8_t(bytes[i])) << (8 * i);
    return v;
}

int32_t readInt32(const char *bytes)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= uint32_t(uint8_t(bytes[i])) << (8 * i);
    return int32_t(v);
}

} // namespace

void TParamValue::appendTo(QByteArray &out) const
{
    appendUint64(out, std::bit_cast<uint64_t>(Value));
    out.append(char(Given ? 1 : 0));
    out.append(7, '\0');
}

TParamValue TParamValue::fromBytes(const char *bytes)
{
    return TParamValue{std::bit_cast<double>(readUint64(bytes)), bytes[8] != 0};
}

void TUnitRec::appendTo(QByteArray &out) const
{
    V.appendTo(out);
    T.appendTo(out);
    S.appendTo(out);
    N.appendTo(out);
    appendInt32(out, Left);
    appendInt32(out, Top);
    appendInt32(out, Direction);
    appendInt32(out, 0);
}

TUnitRec TUnitRec::fromBytes(const char *bytes)
{
    TUnitRec rec;
    rec.V = TParamValue::fromBytes(bytes);
    rec.T = TParamValue::fromBytes(bytes + 16);
    rec.S = TParamValue::fromBytes(bytes + 32);
    rec.N = TParamValue::fromBytes(bytes + 48);
    rec.Left = readInt32(bytes + 64);
    rec.Top = readInt32(bytes + 68);
    rec.Direction = readInt32(bytes + 72);
    return rec;
}
