/*
 * Lets headers hold pointers, references or shared pointers to HUD types without including their
 * definitions; code that constructs one or calls its members still needs the full header.
 */
#pragma once

#include <cstdint>

// Forward declarations of the vocabulary in game/battle/hud/types, for headers that only name its types.

namespace Game::Core::UI {

class BattleUiPanelProperties;
struct EgpReward;
// The underlying type must match the definition in HintScreenProps.h, or a file that includes both
// will not compile.
enum class HintBoxVerticalAlignment : uint8_t;
class HintScreenProps;
class IAirstrikePanel;
class IAmmunitionPanel;
class IBattleUi;
class ICoreBonusRewardPanel;
class IGiveUpPanel;
class IGuidedMissileScreen;
class IGunFirePanel;
class IHintScreen;
class IJoystickPanel;
class IKillCamPanel;
class IMetaTutorialScreen;
class ILiteLoseScreen;
class ILiteWinScreen;
class ILoseScreen;
class IPanGesturePanel;
class IPlaneHuntevelInfoScreen;
class IResultPropertiesFactory;
class ITutorialable;
class ITutorialFingerScreen;
class IWeaponPanel;
class IWinScreen;
class IZoomPanel;
class LoseScreenProperties;
class MetaTutorialScreenProperties;
class TimeLimitedBonusLevelInfoPanelProperties;
class TutorialFingerScreenProps;
class WinScreenProperties;
class ZoomPanelBase;

} // namespace Game::Core::UI
