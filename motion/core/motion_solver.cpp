#include "motion_solver.h"

#include "direction_sign.h"
#include "pixel_clamp.h"

#include <algorithm>
#include <cmath>

namespace {

bool movesRight(const TUnitRec &unit)
{
    return DirectionSign(unit.Direction) > 0;
}

// The slot (from 1) of a record of units.
TUnitRec &slotOf(TUnitRecs &units, int slot)
{
    return units[size_t(slot - 1)];
}

} // namespace

bool HasUnit(int32_t mask, int slot)
{
    return slot >= 1 && slot <= 3 && (mask & (1 << slot)) != 0;
}

double GroundSpeed(const TUnitRec &unit, double vs)
{
    return unit.V.Value + DirectionSign(unit.Direction) * vs;
}

double Displacement(const TUnitRec &unit, double vs, double x)
{
    const double v = unit.V.Value;
    const double t = unit.T.Value;
    const double n = unit.N.Value;
    const int d = DirectionSign(unit.Direction);
    if (x < 0)
        return v * t + d * vs * (t + n);
    double moving = x - n;
    if (t != 0 && moving > t)
        moving = t;
    return d * vs * x + (moving > 0 ? v * moving : 0);
}

bool CompleteUnits(const TRunValues &run, TUnitRecs &units)
{
    for (int slot = 1; slot <= 3; ++slot) {
        TUnitRec &unit = slotOf(units, slot);
        if (!HasUnit(run.Mask, slot) || unit.T.Value != 0)
            continue;
        const double ownTime = run.T - unit.N.Value;
        if (unit.V.Value != 0) {
            unit.T.Value = ownTime;
            unit.S.Value = unit.V.Value * ownTime;
            continue;
        }
        const bool speedToDerive = unit.S.Value != 0 || run.S != 0;
        if (speedToDerive && ownTime == 0)
            return false;
        unit.T.Value = ownTime;
        if (unit.S.Value != 0) {
            unit.V.Value = unit.S.Value / ownTime;
        } else if (run.S != 0) {
            unit.S.Value = run.S;
            unit.V.Value = run.S / ownTime;
        }
    }
    return true;
}

TPrepareResult PrepareRun(const TRunInput &input, TUnitRecs &units)
{
    TPrepareResult result;
    TRunValues &run = result.Run;
    const auto fail = [&result](TRunFailure why) {
        result.Failure = why;
        return result;
    };

    bool anyRight = false;
    bool anyLeft = false;
    for (int slot = 1; slot <= 3; ++slot) {
        if (!input.InUse[size_t(slot - 1)])
            continue;
        run.Mask |= 1 << slot;
        (movesRight(slotOf(units, slot)) ? anyRight : anyLeft) = true;
    }
    if (run.Mask == 0)
        return fail(TRunFailure::NoObjects);
    const auto inUse = [&run](int slot) { return HasUnit(run.Mask, slot); };

    run.S = input.Ss.Given ? input.Ss.Value : 0;
    run.T = input.Ts.Given ? input.Ts.Value : 0;
    run.Vs = input.Vs;

    if (run.T != 0 && !CompleteUnits(run, units))
        return fail(TRunFailure::ZeroOwnTime);

    if (run.S == 0) {
        double left = 0;
        double right = 0;
        for (int slot = 1; slot <= 3; ++slot) {
            if (!inUse(slot))
                continue;
            const TUnitRec &unit = slotOf(units, slot);
            double &side = movesRight(unit) ? right : left;
            side = std::max(side, Displacement(unit, run.Vs, -1));
        }
        run.S = left + right;
        result.SsShown = true;
    }

    if (run.T == 0) {
        double t0 = 0;
        for (int slot = 1; slot <= 3; ++slot)
            if (inUse(slot))
                t0 = std::max(t0, slotOf(units, slot).N.Value);
        std::array<double, 4> pos{}; // by slot; 0 for a slot not in use
        for (int slot = 1; slot <= 3; ++slot)
            if (inUse(slot))
                pos[size_t(slot)] = Displacement(slotOf(units, slot), run.Vs, t0);
        run.T = t0;

        if (anyLeft && anyRight) {
            double vl = 0;
            double vr = 0;
            for (int slot = 1; slot <= 3; ++slot) {
                if (!inUse(slot))
                    continue;
                const TUnitRec &unit = slotOf(units, slot);
                double &side = movesRight(unit) ? vr : vl;
                side = std::max(side, unit.V.Value);
            }
            const double covered = pos[1] + pos[2] + pos[3];
            if (vl + vr == 0)
                return fail(TRunFailure::MeetingWithoutSpeed);
            if (covered > run.S)
                return fail(TRunFailure::MeetingPassed);
            run.T = t0 + (run.S - covered) / (vl + vr);
        } else if (run.S != 0) {
            double best = 1e31;
            for (int slot = 1; slot <= 3; ++slot) {
                if (!inUse(slot))
                    continue;
                const double ground = GroundSpeed(slotOf(units, slot), run.Vs);
                if (ground != 0)
                    best = std::min(best, (run.S - pos[size_t(slot)]) / ground);
            }
            if (best > 1e30)
                return fail(TRunFailure::NoArrival);
            run.T = t0 + best;
        } else {
            // The pair, and the slot whose displacement at the catching-up moment is the distance.
            struct Pair {
                int a, b, measured;
            };
            const Pair pairs[] = {{1, 2, 1}, {2, 3, 2}, {1, 3, 3}};
            const Pair *found = nullptr;
            for (const Pair &pair : pairs)
                if (!found && inUse(pair.a) && inUse(pair.b) &&
                    slotOf(units, pair.a).V.Value - slotOf(units, pair.b).V.Value != 0)
                    found = &pair;
            if (!found)
                return fail(TRunFailure::NoPursuit);
            const double va = slotOf(units, found->a).V.Value;
            const double vb = slotOf(units, found->b).V.Value;
            run.T = t0 + (pos[size_t(found->b)] - pos[size_t(found->a)]) / (va - vb);
            run.S = Displacement(slotOf(units, found->measured), run.Vs, run.T);
            result.SsShown = true;
        }
        result.TsShown = true;
    }

    if (run.S == 0 || run.T == 0)
        return fail(TRunFailure::ZeroTotal);
    if (!CompleteUnits(run, units))
        return fail(TRunFailure::ZeroOwnTime);
    return result;
}

int32_t PictureLeftAt(const TUnitRec &unit, double vs, double x, double scale)
{
    // nearbyint rounds in the default mode, to nearest with halves to even.
    const int64_t moved = ClampToPixel(std::nearbyint(Displacement(unit, vs, x) * scale));
    return ClampToPixel(int64_t(unit.Left) + DirectionSign(unit.Direction) * moved);
}
