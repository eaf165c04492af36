/*
 * Turns a level's config into its scene: spawns the units through the factory, places the given
 * transform at the camera's starting position, and sets the ambient light and the skybox. Inject
 * has to come first, since without a factory each unit is logged and left out. Enemy naval units
 * may also get a torpedo sensor as they spawn. Skybox handles and the material instance stay with
 * the loader until ReleaseManagedResources.
 */
#include "game/battle/units/kinds/LevelConfigLoader.h"

#include <algorithm>
#include <string>

#include "engine/device/Application.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/types/LevelConfig.h"
#include "game/battle/units/kinds/TorpedoSensor.h"
#include "game/battle/units/kinds/UnitPrefabContainer.h"
#include "game/battle/units/kinds/UnitsFactory.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/core/physics/PhysicsLayers.h"
#include "game/core/util/scene/MaterialCatalog.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/gameplay/CoreGameConfiguration.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"

namespace Game::Units {

using Pellan::PellanKeltaIntegration::Load::CoreGameConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

// Uses the shared unit-model table; the other constructor takes a table of the caller's choosing.
LevelConfigLoader::LevelConfigLoader() : LevelConfigLoader(UnitPrefabContainer::GetInstance()) {}

LevelConfigLoader::LevelConfigLoader(std::shared_ptr<UnitPrefabContainer> unitPrefabContainer)
    : _unitPrefabContainer(std::move(unitPrefabContainer)) {}

LevelConfigLoader::~LevelConfigLoader() = default;

void LevelConfigLoader::Inject(kit::DiContainer& container) {
    _unitsFactory = &container.Resolve<UnitsFactory>();
}

// The coroutine keeps the config by reference, so the caller must keep it alive until the task has
// run.
kit::Task<> LevelConfigLoader::SpawnUnitFromConfig(const LevelConfig& levelConfig,
                                                   engine::Transform* gameLogicTransform) {
    // A negative modifier becomes 0, so -0.5 gives a speed factor of 0 instead of units moving
    // backwards. NaN becomes 0 too, because of the order of the arguments.
    const float speedMul = std::max(0.0f, levelConfig.UnitSpeedModifier);
    for (const LevelUnitConfig& unitConfig : levelConfig.Units) {
        // The result is ignored on purpose: a unit that couldn't be made doesn't keep the rest of
        // the level from spawning.
        SpawnUnit(unitConfig, speedMul);
    }
    if (gameLogicTransform) {
        gameLogicTransform->SetPosition(levelConfig.InitialCameraPosition);
    }
    engine::RenderSettings& scene = engine::RenderSettings::Active();
    scene.ambientIntensity = levelConfig.AmbientIntensity;

    const std::string skybox = levelConfig.Skybox.value_or("");
    // A missing value, an empty text and the literal word "null" all mean that the level names no
    // skybox, and the scene keeps its own without an error.
    if (!skybox.empty() && skybox != "null") {
        // The text comes from a level file: it only picks among the
        // registered materials, never names a file to open.
        Core::MaterialCatalog& catalog = Core::MaterialCatalog::Instance();
        const int handle = catalog.Contains(skybox) ? catalog.Load(skybox) : 0;
        if (handle == 0) {
            kit::Log::Error("Level " + std::to_string(levelConfig.DesignId) + ": the skybox \"" + skybox +
                            "\" is not a registered material; the scene's skybox is kept");
        } else {
            // Each successful load adds an entry, even for a skybox loaded before, so that
            // releases match loads one for one.
            _managedResources.push_back(handle);
            engine::Material* loaded = catalog.Asset(handle);
            if (_skyBoxInstance) {
                engine::Object::Destroy(_skyBoxInstance.Get());
            }
            // The scene gets an instance that the loader owns and may destroy; the catalog's
            // material is only ever released by its handle.
            _skyBoxInstance = engine::Material::Create(*loaded);
            scene.skybox = _skyBoxInstance.Get();
        }
    }
    co_return;
}

CoreGameUnit* LevelConfigLoader::SpawnUnit(const LevelUnitConfig& unitConfig, float speedMul) {
    if (!_unitsFactory || !_unitPrefabContainer) {
        kit::Log::Error("LevelConfigLoader has no unit factory or no unit-model table; the unit is left out");
        return nullptr;
    }
    CoreGameUnit* unit =
        _unitsFactory->Create(_unitPrefabContainer->GetUnitPrefabOrDefault(unitConfig.Type), unitConfig, speedMul);
    if (unit) {
        TryAttachTorpedoSensor(*unit);
    }
    return unit;
}

void LevelConfigLoader::TryAttachTorpedoSensor(CoreGameUnit& unit) {
    if (!engine::Application::isPlaying()) {
        return;
    }
    ConfigManager* config = ConfigManager::Instance();
    // The config is read only once its initialisation has finished; until then units get no
    // sensor, just as when the setting is off.
    if (!config || !config->InitFinished() || !config->Get<CoreGameConfiguration>().TorpedoSensorEnabled) {
        return;
    }
    // Checked once, at the spawn: a unit that turns enemy later gets no sensor from here.
    if (unit.NavigationSpace() != UnitNavigationSpace::Naval || unit.GetUnitBehaviour() != UnitBehaviour::Enemy) {
        return;
    }
    engine::GameObject* prefab = _unitPrefabContainer->TorpedoSensorPrefab();
    if (!prefab) {
        return;
    }
    // The sensor becomes a child of the unit and sits at its origin, so it moves along with it.
    engine::GameObject* sensorObject = engine::Object::Instantiate(prefab, unit.transform());
    sensorObject->SetLayer(Core::PhysicsLayers::ShipAttachment);
    sensorObject->transform()->SetLocalPosition(engine::Vector3(0.0f));
    if (auto* sensor = sensorObject->GetComponent<TorpedoSensor>()) {
        sensor->Initialize(unit);
    }
}

void LevelConfigLoader::ReleaseManagedResources() {
    if (_skyBoxInstance) {
        engine::Object::Destroy(_skyBoxInstance.Get());
    }
    _skyBoxInstance = nullptr;
    // Without a current main loop the catalog is left alone, but the list is emptied all the same.
    // A second call therefore finds nothing to destroy or release.
    if (!_managedResources.empty() && kit::MainLoop::Current()) {
        Core::MaterialCatalog& catalog = Core::MaterialCatalog::Instance();
        for (int handle : _managedResources) {
            catalog.Release(handle);
        }
    }
    _managedResources.clear();
}

} // namespace Game::Units
