#pragma once

#include <string>

namespace Game::Menus {

// The settings screen. Only its build information exists so far, which the
// loader's copy button shares with it.
class SettingsScreen {
public:
    // "<version> - <cohort> + <cohort> // <analytics user id>": what a tester
    // pastes into a report. Empty cohorts and id when the publisher SDK is not
    // there.
    static std::string GetBuildInfo();
};

} // namespace Game::Menus
