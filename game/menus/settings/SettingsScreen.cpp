/*
 * Builds one line of text from the application's version and, when the project context can supply
 * the publisher SDK, the player's cohorts and user id.
 */
#include "game/menus/settings/SettingsScreen.h"

#include <vector>

#include "backends/publisher/IPublisherSdk.h"
#include "engine/device/Application.h"
#include "game/core/containers/PKSceneContext.h"

namespace Game::Menus {

std::string SettingsScreen::GetBuildInfo() {
    std::string cohorts;
    std::string userId;
    backends::IPublisherSdk* sdk = nullptr;
    if (Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Project, sdk)) {
        for (const std::string& cohort : sdk->GetPlayerCohorts()) {
            // The separator is added only once there is text before it: "A" and "B" become "A +
            // B".
            cohorts += (cohorts.empty() ? "" : " + ") + cohort;
        }
        userId = sdk->GetUserId();
    }
    return engine::Application::version() + " - " + cohorts + " // " + userId;
}

} // namespace Game::Menus
