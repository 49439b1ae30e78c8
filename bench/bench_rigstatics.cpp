// Cost of one rigging safety calculation as a flown array runs it, for a long array and,
// as the baseline of the same run, for a single cabinet.
#include <rigstatics/MechCalc.h>

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// A front grid and the given number of cabinets with small, varied splay angles.
TArraySpec gridAndCabinets(int cabinets)
{
    TArraySpec chain{};
    chain.elems[0] = TElemSpec{eQ4NCGRIDF, 0};
    for (int i = 0; i < cabinets; ++i)
        chain.elems[i + 1] = TElemSpec{eQ4NC, i == 0 ? 0.0 : -(0.5 + 0.75 * (i % 4))};
    return chain;
}

// mechInit, mechSetArrayElems, mechCalculate and every getter, in the model's order.
void BM_SafetyRun(benchmark::State& state)
{
    const int cabinets = static_cast<int>(state.range(0));
    const TArraySpec chain = gridAndCabinets(cabinets);
    const std::int32_t count = cabinets + 1;
    for (auto _ : state) {
        mechInit();
        mechSetArrayElems(&chain, count, -2.25, asFLY);
        mechCalculate();
        double mass = mechMass();
        TVLoad pick{};
        TSafetyFactor sf{};
        mechPickLoad(&pick);
        mechSafetyFactor(&sf, 1);
        mechPickLoad(&pick);
        mechSafetyFactor(&sf, 1);
        TWeakPoints weak{};
        mechWeakElem(&weak);
        mechWeakElem(&weak);
        TLoad force{};
        mechForce(&force, weak.front);
        mechSafetyFactor(&sf, weak.front);
        mechForce(&force, weak.rear);
        mechSafetyFactor(&sf, weak.rear);
        T2DPoint cog{};
        mechCOG(&cog);
        mechZCOG(&cog);
        TSafetyLevel level = mechSafetyLevel();
        std::int32_t hole = mechLiftBarBestHole();
        double angle = mechLiftBarAngle(hole);
        TLiftBarAngs angles{};
        mechLiftBarAngles(&angles);
        mechmaxForce(&force);
        mechMinSafetyFactor(&sf);
        double Fm = 0;
        mechExamineInternalForce(count, &Fm, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        benchmark::DoNotOptimize(mass);
        benchmark::DoNotOptimize(pick);
        benchmark::DoNotOptimize(sf);
        benchmark::DoNotOptimize(force);
        benchmark::DoNotOptimize(cog);
        benchmark::DoNotOptimize(level);
        benchmark::DoNotOptimize(angle);
        benchmark::DoNotOptimize(angles);
        benchmark::DoNotOptimize(Fm);
    }
    state.counters["elements"] = count;
}
BENCHMARK(BM_SafetyRun)->Arg(1)->Arg(24);

// Only the chain set-up and the calculation, without the getters.
void BM_Calculate(benchmark::State& state)
{
    const int cabinets = static_cast<int>(state.range(0));
    const TArraySpec chain = gridAndCabinets(cabinets);
    mechInit();
    for (auto _ : state) {
        mechSetArrayElems(&chain, cabinets + 1, -2.25, asFLY);
        benchmark::DoNotOptimize(mechCalculate());
    }
}
BENCHMARK(BM_Calculate)->Arg(1)->Arg(24);

} // namespace
