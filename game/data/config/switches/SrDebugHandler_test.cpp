/*
 * Tests the debug page's gate against a started configuration. The table-driven test prepares
 * build type, switch, PINs and stored misses, runs the gate once and compares its state, then
 * tries a PIN. The separate test follows one device over two runs to show that misses add up
 * across handlers.
 */
#include "game/data/config/switches/SrDebugHandler.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/device/PlayerPrefs.h"
#include "game/data/config/testing/ConfigTestbed.h"

namespace Game::DevTools::SrDebugHandler_test {
namespace {

using Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed;
using State = SrDebugHandler::PanelState;

// One row of the gate table. An unset optional is not written at all, so the default applies,
// which differs from writing an empty text. The field pin matters only in rows that expect Locked.
struct GateCase {
    const char* name;
    bool developmentBuild;
    std::optional<bool> enabled; // the kill switch; unset: its default
    std::optional<std::string> remotePin;
    std::optional<std::string> ownPin; // the page's own setting; unset: no settings file
    int storedAttempts;
    State expected;
    std::string pin; // the PIN that opens it, when it is set up
};

class SrDebugGate : public ::testing::TestWithParam<GateCase> {};

TEST_P(SrDebugGate, DecidesOnceTheConfigurationHasStarted) {
    const GateCase& c = GetParam();
    ConfigTestbed bed;
    bed.SetDevelopmentBuild(c.developmentBuild);
    if (c.enabled) {
        bed.SetVariable("CustomKillSwitches", "SrDebugEnabled", *c.enabled ? "true" : "false");
    }
    if (c.remotePin) {
        bed.SetText("CustomKillSwitches", "SrDebugPass", *c.remotePin);
    }
    if (c.ownPin) {
        // The handler asks for the resource without an extension, while the file on disk needs
        // ".json". The PIN is pasted in unescaped, so a row must not use quotes or backslashes.
        bed.WriteAsset(SrDebugHandler::SettingsResource + std::string(".json"),
                       "{\"PanelPin\": \"" + *c.ownPin + "\"}");
    }
    ASSERT_TRUE(bed.Start());
    // Has to happen before OnInitFinishedFor, which reads the count once. For 0 nothing is written
    // and the handler falls back to its own default of 0.
    if (c.storedAttempts > 0) {
        engine::PlayerPrefs::SetInt(SrDebugHandler::SrIncorrectAttemptsKey, c.storedAttempts);
    }
    SrDebugHandler gate;
    gate.OnInitFinishedFor(bed.Config());
    EXPECT_EQ(gate.State(), c.expected);
    if (c.expected == State::Locked) {
        EXPECT_TRUE(gate.EnterPin(c.pin));
        EXPECT_EQ(gate.State(), State::Open);
    } else {
        // These calls must fail without being counted. In the release, kill switch and
        // three-misses rows "4711" is the configured remote PIN, so even the right one is refused.
        EXPECT_FALSE(gate.EnterPin("")) << "an empty PIN never opens the page";
        EXPECT_FALSE(gate.EnterPin("4711"));
    }
}

// The release row has the switch on and two valid PINs, so only the build type can explain its
// refusal. The lambda makes each row's name part of the test name, so names must be unique and use
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Gates, SrDebugGate,
    ::testing::Values(
        GateCase{"DefaultsHaveNoPinSoTheGateStaysShut", true, std::nullopt, std::nullopt, std::nullopt, 0,
                 State::NotSetUp, ""},
        GateCase{"ARemotePinSetsItUp", true, std::nullopt, "4711", std::nullopt, 0, State::Locked, "4711"},
        GateCase{"ReleaseBuildsLeaveItOut", false, true, "4711", "1234", 0, State::NotSetUp, ""},
        GateCase{"TheKillSwitchWinsOverAValidPin", true, false, "4711", std::nullopt, 0, State::NotSetUp, ""},
        GateCase{"ALetterInThePinFallsBackToTheOwnSetting", true, std::nullopt, "47a1", "1234", 0, State::Locked,
                 "1234"},
        GateCase{"ThreeDigitsAndAnEmptyOwnSettingStayShut", true, std::nullopt, "471", "", 0, State::NotSetUp, ""},
        GateCase{"TwoStoredWrongEntriesStillSetItUp", true, std::nullopt, "4711", std::nullopt, 2, State::Locked,
                 "4711"},
        GateCase{"ThreeStoredWrongEntriesKeepItAway", true, std::nullopt, "4711", std::nullopt, 3, State::NotSetUp,
                 ""}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

TEST(SrDebugHandler, TheThirdWrongPinOverAllRunsShutsThePageForGood) {
    ConfigTestbed bed;
    bed.SetDevelopmentBuild(true);
    bed.SetText("CustomKillSwitches", "SrDebugPass", "4711");
    ASSERT_TRUE(bed.Start());
    {
        SrDebugHandler first;
        first.OnInitFinishedFor(bed.Config());
        // An empty entry counts as a miss like any other: these two calls bring the count to 2,
        // which is within the limit, so the page stays Locked.
        EXPECT_FALSE(first.EnterPin(""));
        EXPECT_FALSE(first.EnterPin("1111"));
        EXPECT_EQ(first.State(), State::Locked);
    }
    ASSERT_TRUE(bed.Start()); // the next run
    SrDebugHandler second;
    second.OnInitFinishedFor(bed.Config());
    // The new handler has seen no entry itself, so the 2 can only come from PlayerPrefs.
    EXPECT_EQ(second.IncorrectAttempts(), 2);
    EXPECT_FALSE(second.EnterPin("2222"));
    EXPECT_EQ(second.State(), State::Disabled);
    EXPECT_FALSE(second.EnterPin("4711")) << "not even the right PIN opens it now";
    // It is 3 and not 4, because an entry made in Disabled returns before the counter.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SrDebugHandler::SrIncorrectAttemptsKey), 3);
}

} // namespace
} // namespace Game::DevTools::SrDebugHandler_test
