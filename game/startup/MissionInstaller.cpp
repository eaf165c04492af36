/*
 * Fills the mission scene's container with what a battle runs on: the common bindings and the
 * signals first, then the services, scene components and assets, and last the sub-installers for
 * bonus levels and difficulty. A binding only registers a type; rows marked NonLazy are created
 * without waiting to be asked for, the others on first demand. One object bound under several
 * interfaces serves them all, which is how the start-up phases (after config, after data, after
 * all) reach their listeners. Three assets are kept in members and replaced by the shipped ones
 * when unset.
 */
#include "game/startup/MissionInstaller.h"

#include "game/battle/flow/GamePauseStateHandler.h"
#include "game/battle/flow/MissionManager.h"
#include "game/battle/flow/MissionSceneController.h"
#include "game/battle/flow/level/LevelDefinitionConfig.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/hud/health/EnemyHealthBarStylesContainer.h"
#include "game/battle/hud/hints/MissionHintManager.h"
#include "game/battle/hud/killcam/KillCamUiElementsHandler.h"
#include "game/battle/hud/loadout/LoadOutScreenController.h"
#include "game/battle/hud/loadout/MissionLoadOutScreenHandler.h"
#include "game/battle/hud/results/ResultPropertiesFactory.h"
#include "game/battle/hud/types/IResultPropertiesFactory.h"
#include "game/battle/mission/AverageShotGapCalculator.h"
#include "game/battle/mission/ChunkTransitionController.h"
#include "game/battle/mission/CoreGameplayLevelStreakController.h"
#include "game/battle/mission/GameController.h"
#include "game/battle/mission/KillCamController.h"
#include "game/battle/mission/LevelIntroCinematicHandler.h"
#include "game/battle/mission/bonus/BonusLevelInstaller.h"
#include "game/battle/mission/difficulty/DifficultySystemInstaller.h"
#include "game/battle/player/ammo/CoreAmmoPurchaseHandler.h"
#include "game/battle/player/boosters/BoostersManager.h"
#include "game/battle/player/boosters/LevelBasedBoosterRequester.h"
#include "game/battle/player/boosters/LoadOutBoosterHandler.h"
#include "game/battle/player/attributes/ExtraAmmunitionLender.h"
#include "game/battle/player/cooldowns/LevelCooldownHandler.h"
#include "game/battle/player/guidance/ProjectileGuidanceController.h"
#include "game/battle/player/particles/ProjectileParticlesHandler.h"
#include "game/battle/player/systems/PlayerVehicleAttributesHandler.h"
#include "game/battle/player/types/IExtraAmmunitionLender.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/units/kinds/LevelConfigLoader.h"
#include "game/battle/units/kinds/UnitsContainer.h"
#include "game/battle/units/kinds/UnitsFactory.h"
#include "game/battle/units/world/GameBootstrap.h"
#include "game/battle/weapons/PlayerUpgradesManager.h"
#include "game/battle/weapons/adapter/AmmunitionPoolSizeHandler.h"
#include "game/battle/weapons/precision/PrecisionMechanicHandler.h"
#include "game/battle/weapons/precision/PrecisionZoneShaderWrapper.h"
#include "game/battle/weapons/precision/PrecisionZoneVisualElementsHandler.h"
#include "game/battle/weapons/projectiles/TorpedoTrajectoryCalculator.h"
#include "game/battle/weapons/records/DeathRecordHandler.h"
#include "game/core/startup/IInitializableAfterAll.h"
#include "game/data/config/ConfigManager.h"
#include "kit/di/DiContainer.h"

namespace Game::Core {

// One line per row, in the table's order; interfaces and self, single, unless
// the row says otherwise. Replace a comment with its binding when the service
// arrives.
void MissionInstaller::InstallBindings(kit::DiContainer& container) {
    // An override replaces the base version, so without this explicit call the bindings the scene
    // containers have in common would be absent here.
    PKBaseGameInstaller::InstallBindings(container); // 1
    // Declared ahead of the services, so that no NonLazy service comes up before the signals it
    // uses.
    CoreSignals::DeclareSignals(container);          // 2
    // The player's upgrades manager (the mission-system row): it lays the upgrades in this scene's stat system.
    container.BindInterfacesAndSelfTo<Weapons::PlayerUpgradesManager>().AsSingle().NonLazy();
    // Has to be filled before the binding below dereferences it. A second call of InstallBindings
    // finds it set and keeps the same asset.
    if (!_levelDefinitionConfig) {
        _levelDefinitionConfig = LevelDefinitionConfig::LoadShipped();
    }
    container.BindInstance(*_levelDefinitionConfig); // 3
    container.BindInterfacesAndSelfTo<GamePauseStateHandler>().AsSingle().NonLazy(); // 4
    container.BindInterfacesAndSelfTo<MissionManager>().AsSingle(); // 5
    // Code that asks for IUnitsContainer and code that asks for UnitsContainer get the same
    // object, and so see the same units.
    container.BindInterfacesAndSelfTo<Units::UnitsContainer, Units::IUnitsContainer>().AsSingle(); // 6
    container.BindInterfacesAndSelfTo<Player::LevelCooldownHandler>().AsSingle(); // 7
    container.BindInterfacesAndSelfTo<Weapons::TorpedoTrajectoryCalculator, Weapons::ITorpedoTrajectoryCalculator>()
        .AsSingle(); // 8
    container.Bind<AverageShotGapCalculator>().AsSingle(); // 9
    container.BindInterfacesAndSelfTo<Units::LevelConfigLoader>().AsSingle(); // 10
    container.BindInterfacesAndSelfTo<Units::UnitsFactory>().AsSingle();      // 11
    // The listed interface names the phase the service waits for, here the config; rows with
    // IInitializableAfterAll, such as the streak controller's, wait for the whole start-up. The
    // phase finds its listeners through this interface, so it has to stay on the line.
    container.BindInterfacesAndSelfTo<Player::BoostersManager, IInitializableAfterConfig>().AsSingle(); // 12
    container.BindInterfacesAndSelfTo<MissionLoadOutScreenHandler, IInitializableAfterConfig>().AsSingle(); // 13
    container.BindInterfacesAndSelfTo<UI::LoadOutScreenController>().AsSingle(); // 14
    container.BindInterfacesAndSelfTo<CoreGameplayLevelStreakController, IInitializableAfterAll>().AsSingle(); // 15
    // The condition limits this answer to BoostersManager. MissionHintManager is bound under the
    // same interface in row 23, so an unconditional binding here would leave two candidates for
    // everyone who asks for an IBoosterRequester.
    container.Bind<Player::IBoosterRequester>()
        .To<Player::LevelBasedBoosterRequester>()
        .AsSingle()
        .WhenInjectedInto<Player::BoostersManager>(); // 16
    container.BindInterfacesAndSelfTo<Player::LoadOutBoosterHandler, IInitializableAfterAll>().AsSingle().NonLazy(); // 17
    // The container does not construct this one: it takes the component already in the scene, so
    // the scene has to hold one.
    container.Bind<Units::GameBootstrap>().FromComponentInHierarchy().AsSingle().NonLazy(); // 18
    // The result screens' properties, which the game controller is given too.
    container.BindInterfacesAndSelfTo<UI::ResultPropertiesFactory, UI::IResultPropertiesFactory>().AsSingle();
    container.BindInterfacesAndSelfTo<GameController>().AsSingle().NonLazy(); // 19
    container.BindInterfacesAndSelfTo<KillCamController>().AsSingle().NonLazy();           // 20
    container.BindInterfacesAndSelfTo<UI::KillCamUiElementsHandler>().AsSingle().NonLazy(); // 21
    container.Bind<MissionSceneController>().FromComponentInHierarchy().AsSingle().NonLazy(); // 22
    // Also a booster requester: a booster hint asks for its booster.
    container.BindInterfacesAndSelfTo<MissionHintManager, IInitializableAfterAll, Player::IBoosterRequester>()
        .AsSingle()
        .NonLazy(); // 23
    container.BindInterfacesAndSelfTo<Weapons::PrecisionMechanicHandler, IInitializableAfterConfig>()
        .AsSingle()
        .NonLazy(); // 24
    // The zones' material, which the markers' handler draws with.
    if (!_precisionZoneShaderWrapper) {
        _precisionZoneShaderWrapper = Weapons::PrecisionZoneShaderWrapper::Shipped();
    }
    // The asset is an installer itself and adds its own bindings, unlike the level definition,
    // which is bound as a plain instance.
    container.Install(*_precisionZoneShaderWrapper);
    // The enemy health bars' styles, which the HUD's bars are made from.
    if (!_enemyHealthBarStyles) {
        _enemyHealthBarStyles = UI::EnemyHealthBarStylesContainer::Shipped();
    }
    container.Install(*_enemyHealthBarStyles);
    // A NonLazy service does not wait to be asked for, so the material it draws with is installed
    // further up.
    container.BindInterfacesAndSelfTo<Weapons::PrecisionZoneVisualElementsHandler, IInitializableAfterConfig>()
        .AsSingle()
        .NonLazy(); // 25
    container.BindInterfacesAndSelfTo<LevelIntroCinematicHandler, IInitializableAfterConfig>().AsSingle().NonLazy(); // 26
    container.BindInterfacesAndSelfTo<DeathRecordHandler, IDeathRecordHandler>().AsSingle().NonLazy(); // 27
    container.BindInterfacesAndSelfTo<Player::ProjectileGuidanceController, IInitializableAfterConfig>()
        .AsSingle()
        .NonLazy(); // 28
    // Also taken from the scene, but without NonLazy, so it is looked up only when something first
    // needs it.
    container.Bind<ChunkTransitionController>().FromComponentInHierarchy().AsSingle(); // 29
    container.BindInterfacesAndSelfTo<ProjectileParticlesHandler, IInitializableAfterAll>().AsSingle().NonLazy(); // 30
    container.BindInterfacesAndSelfTo<Weapons::AmmunitionPoolSizeHandler>().AsSingle().NonLazy(); // 31
    // The lending behind the vehicle's extra-ammunition attributes, one per
    // mission, created before the handler so that it is disposed of after it.
    container.BindInterfacesAndSelfTo<Player::ExtraAmmunitionLender, Player::IExtraAmmunitionLender>()
        .AsSingle()
        .NonLazy();
    container.BindInterfacesAndSelfTo<Player::PlayerVehicleAttributesHandler, IInitializableAfterAll>()
        .AsSingle()
        .NonLazy(); // 32
    // The one service here that lists the after-data phase; the other listeners name the
    // after-config or the after-all phase.
    container.BindInterfacesAndSelfTo<Player::CoreAmmoPurchaseHandler, IInitializableAfterData>().AsSingle().NonLazy(); // 33
    container.Install<BonusLevelInstaller>(); // 34
    // Relies on the streak controller of row 15: the difficulty test, which installs this system
    // into a container of its own, binds that controller alongside it.
    container.Install<DifficultySystemInstaller>(); // 35
}

} // namespace Game::Core
