/*
 * Exercises the input panel sharing on an InputRig, which supplies the handler and the UI it works
 * on. The tests follow requests and releases from outside, comparing the provider handed out with
 * the screen that the UI reports as open. Addresses of local ints stand for requesters, since only
 * their identity counts.
 */
#include "game/battle/player/input/InputProviderHandler.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "game/battle/player/testing/InputPanels.h"
#include "game/battle/player/types/IInputProvider.h"

namespace Game::Player::InputProviderHandler_test {
namespace {

using Testing::InputRig;

// Two holders of the joystick: the first release must leave it open and the second must close it.
TEST(InputProviderHandler, ThePanelStaysOpenUntilTheLastRequesterLetsGo) {
    InputRig rig;
    int aim = 0;
    int guidance = 0;
    IInputProvider* first = nullptr;
    IInputProvider* second = nullptr;
    ASSERT_TRUE(rig.inputs->TryGetProviderInstance(InputType::Joystick, &aim, first));
    rig.Step();
    EXPECT_TRUE(rig.ui->IsOpen<Core::UI::IJoystickPanel>());
    ASSERT_TRUE(rig.inputs->TryGetProviderInstance(InputType::Joystick, &guidance, second));
    // Equal pointers show that the second request was served from the cached provider.
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, rig.ui->GetScreen<Core::UI::IJoystickPanel>());
    // Opened by the test itself, so that its closing with the last release can be seen.
    rig.ui->Open<Core::UI::IGuidedMissileScreen>();
    rig.Step();

    rig.inputs->ReleaseRequest(InputType::Joystick, &aim);
    rig.inputs->ReleaseRequest(InputType::Joystick, &aim); // not held any more: nothing
    rig.Step();
    EXPECT_TRUE(rig.ui->IsOpen<Core::UI::IJoystickPanel>());
    EXPECT_TRUE(rig.ui->IsOpen<Core::UI::IGuidedMissileScreen>());
    EXPECT_TRUE(rig.inputs->HasRequesters(InputType::Joystick));

    // The last release closes the guided-missile screen with the joystick.
    rig.inputs->ReleaseRequest(InputType::Joystick, &guidance);
    rig.Step(30);
    EXPECT_FALSE(rig.ui->IsOpen<Core::UI::IJoystickPanel>());
    EXPECT_FALSE(rig.ui->IsOpen<Core::UI::IGuidedMissileScreen>());
    EXPECT_FALSE(rig.inputs->HasRequesters(InputType::Joystick));

    // A new request opens the panel again.
    ASSERT_TRUE(rig.inputs->TryGetProviderInstance(InputType::Joystick, &aim, first));
    rig.Step();
    EXPECT_TRUE(rig.ui->IsOpen<Core::UI::IJoystickPanel>());
}

// The same requester holds both types, which shows that its hold is counted per type: releasing
// the pan leaves the joystick open.
TEST(InputProviderHandler, EachTypeHasItsOwnPanelAndRequesters) {
    InputRig rig;
    int requester = 0;
    IInputProvider* stick = nullptr;
    IInputProvider* pan = nullptr;
    ASSERT_TRUE(rig.inputs->TryGetProviderInstance(InputType::Joystick, &requester, stick));
    ASSERT_TRUE(rig.inputs->TryGetProviderInstance(InputType::Pan, &requester, pan));
    EXPECT_NE(stick, pan);
    EXPECT_EQ(pan, rig.ui->GetScreen<Core::UI::IPanGesturePanel>());

    // The sum starts at zero, so (2, 3) also proves a single delivery; hearing the pan twice would
    // give (4, 6).
    engine::Vector2 heard(0.0f);
    kit::Disposable listening = pan->Subscribe([&heard](engine::Vector2 delta) { heard += delta; });
    rig.ui->GetScreen<Core::UI::IPanGesturePanel>()->OnPan().Invoke({2.0f, 3.0f});
    EXPECT_EQ(heard, engine::Vector2(2.0f, 3.0f));

    rig.inputs->ReleaseRequest(InputType::Pan, &requester);
    rig.Step(30);
    EXPECT_FALSE(rig.ui->IsOpen<Core::UI::IPanGesturePanel>());
    EXPECT_TRUE(rig.ui->IsOpen<Core::UI::IJoystickPanel>());
}

// The panel was opened without the handler, so nothing is cached and the request has to take the
// open screen.
TEST(InputProviderHandler, TakesAPanelThatIsAlreadyOpen) {
    InputRig rig;
    auto* open = rig.ui->Open<Core::UI::IJoystickPanel>();
    rig.Step();
    int requester = 0;
    IInputProvider* provider = nullptr;
    ASSERT_TRUE(rig.inputs->TryGetProviderInstance(InputType::Joystick, &requester, provider));
    EXPECT_EQ(provider, open);
}

// The value 7 misses the cache and throws in OpenPanel, before a requester is inserted, so the
// failed request leaves no trace.
TEST(InputProviderHandler, AnUnknownTypeIsAProgrammingError) {
    InputRig rig;
    int requester = 0;
    IInputProvider* provider = nullptr;
    const auto unknown = static_cast<InputType>(7);
    EXPECT_THROW(rig.inputs->TryGetProviderInstance(unknown, &requester, provider), std::out_of_range);
    EXPECT_FALSE(rig.inputs->HasRequesters(unknown));
}

} // namespace
} // namespace Game::Player::InputProviderHandler_test
