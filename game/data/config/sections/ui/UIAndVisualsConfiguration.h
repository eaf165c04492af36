#pragma once

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Switches of interface and visual variants. A plain A/B section.
class UIAndVisualsConfiguration {
public:
    // The win screen dismisses itself once its reward sequence has ended.
    bool GoToTitleOnWinReward = false;
    // After a won level the battle HUD offers a skip button over a closing
    // delay of 6 s, and a sinking ship counts as dead after 2 s instead of
    // the core game's sinking time.
    bool ShowSkipEnd = false;
    // The win screen shows its reward pane only after its league transition.
    bool WaitLeaguesForWinReward = false;
    // Post-processing is on and its setting is shown.
    bool UsePostProcessing = false;
    // Crew figures are shown on the vehicle.
    bool UseCrewMembers = false;
    // The combo panel is opened in battle.
    bool ComboActive = false;
    // The redesigned menus and widgets.
    bool V35MenuRedesign = false;

    static void Describe(kit::TypeBuilder<UIAndVisualsConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
