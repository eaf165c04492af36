/*
 * Runs lists of shot times through a calculator and compares its average with the mean worked out
 * by hand, then clears it and expects 0. The calculator gets no ownership handler, so the times
 * come from AddShotTime alone.
 */
#include "game/battle/mission/AverageShotGapCalculator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/weapons/types/AmmoFiredSignal.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/signals/SignalDeclarations.h"

namespace AverageShotGapCalculator_test {

namespace {

struct GapCase {
    const char* name;
    std::vector<float> shots;
    float average;
};

class AverageShotGap : public ::testing::TestWithParam<GapCase> {};

TEST_P(AverageShotGap, IsTheMeanOfTheGapsBetweenConsecutiveShots) {
    // The signal is declared before the container starts, and the bus the calculator needs is
    // resolved only after that.
    kit::DiContainer container;
    kit::SignalBusInstaller::Install(container);
    kit::DeclareSignalWithInterfaces<Game::Weapons::AmmoFiredSignal, Game::Weapons::IAmmoFiredSignal>(container);
    container.Start();
    AverageShotGapCalculator calculator(container.Resolve<kit::SignalBus>(), nullptr);
    for (float shot : GetParam().shots) {
        calculator.AddShotTime(shot);
    }
    EXPECT_FLOAT_EQ(calculator.GetAverage(), GetParam().average);
    calculator.Clear();
    EXPECT_FLOAT_EQ(calculator.GetAverage(), 0.0f);
}

// ThreeShots has gaps of 2 and 4, so the mean is 3. TwoAtOnce has one gap of 0, which gives 0 by
// calculation, not for want of shots.
INSTANTIATE_TEST_SUITE_P(Cases, AverageShotGap,
                         ::testing::Values(GapCase{"ThreeShots", {10.0f, 12.0f, 16.0f}, 3.0f},
                                           GapCase{"OneShot", {10.0f}, 0.0f}, GapCase{"NoShot", {}, 0.0f},
                                           GapCase{"TwoAtOnce", {4.0f, 4.0f}, 0.0f}),
                         [](const ::testing::TestParamInfo<GapCase>& info) { return std::string(info.param.name); });

} // namespace

} // namespace AverageShotGapCalculator_test
