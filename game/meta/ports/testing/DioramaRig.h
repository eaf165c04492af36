/*
 * Puts the port scene on top of the ports rig, for tests of the diorama, its buildings and the
 * port screen. The constructor does it all in one pass: it sets the starting port, loads the
 * progress, wires the manager and the screen, and opens the screen. A test then holds the build
 * button with Press and Release, runs frames with the inherited Step, and reads the buildings and
 * the wallet.
 */
#pragma once

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/types/CurrencyType.h"
#include "game/core/ui/IMetaScreen.h"
#include "game/data/config/sections/progression/MetaGameConfiguration.h"
#include "game/data/player/TransientData.h"
#include "game/meta/ports/Diorama.h"
#include "game/meta/ports/DioramaBuilding.h"
#include "game/meta/ports/DioramaManager.h"
#include "game/meta/ports/MetaUI.h"
#include "game/meta/ports/testing/PortsRig.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "game/online/analytics/types/Placement.h"

namespace Game::Meta::Testing {

// The base goes in first, so the top bar and the menu stand before the port screen in the layer.
// AddNavigationBase checks the layer itself and needs no guard here.
inline void AddPortScreens(engine::Engine& engine, Lumarth::UIFramework::LayerInfo& layer) {
    AddNavigationBase(engine, layer);
    if (layer.Name == Core::GameUISettings::PanelLayer) {
        layer.Screens.push_back(MetaScreen::RegisterTemplate(engine));
    }
}

// The port scene: the port screen open over the diorama, a camera looking
// at it, the player at port `active` with `hammers` gold hammers.
class DioramaRig : public PortsRig {
public:
    explicit DioramaRig(int32_t active = 0, int64_t hammers = 0, const std::string& templates = DefaultTemplates)
        : PortsRig(AddPortScreens, DefaultPorts, templates) {
        // Written before Ready, because that is when the ports load their progress; set later,
        // they would still stand at port 0.
        portData.ActiveDioramaIndex = active;
        portData.CurrentDioramaIndex = active;
        Ready();
        if (hammers > 0) {
            Give(hammers);
        }
        engine::GameObject* cameraObject = engine::GameObject::Create("MetaCamV2");
        cameraObject->transform()->SetPosition(engine::Vector3(0.0f, 3.0f, -20.0f));
        camera = cameraObject->AddComponent<engine::Camera>();
        engine::GameObject* root = engine::GameObject::Create("DioramaManager");
        // The object stays inactive until Use has handed over the services, so the manager already
        // has them when it is activated.
        root->SetActive(false);
        manager = root->AddComponent<DioramaManager>();
        manager->_metaCamV2 = camera;
        // One material for every building, as the meta scene gives it.
        material = engine::Material::Create(nullptr);
        material->SetName("PortBuilding");
        manager->_buildingMaterial = material;
        DioramaManager::Services services;
        services.Ports = &ports;
        services.Bus = bus;
        services.UI = ui;
        services.Transient = &transient;
        services.MetaGame = &MetaGame();
        manager->Use(services);
        root->SetActive(true);
        Core::IMetaScreen* found = nullptr;
        ui->TryGetScreen<Core::IMetaScreen>(found);
        screen = dynamic_cast<MetaUI*>(found);
        // This local hides the inherited ui from here on, which is why the screen is opened
        // through this->ui below.
        MetaUI::Services ui;
        ui.Bus = bus;
        ui.Ports = &ports;
        ui.PassiveIncome = &passive;
        ui.Currencies = &currencies;
        ui.PortData = &portData;
        ui.MetaGame = &MetaGame();
        ui.Passive = &PassiveConfig();
        if (screen) {
            screen->Use(ui);
        }
        manager->OnShow();
        this->ui->TryOpen<Core::IMetaScreen>();
        Step(2);
    }

    Pellan::PellanKeltaIntegration::Load::MetaGameConfiguration& MetaGame() {
        return bed.Config().Get<Pellan::PellanKeltaIntegration::Load::MetaGameConfiguration>();
    }
    void Give(int64_t hammers) {
        currencies.Add(Data::CurrencyType::GoldHammers, hammers,
                       Pellan::PellanKeltaIntegration::AnalyticsPlacement(
                           Pellan::PellanKeltaIntegration::Placement::free));
    }
    int64_t Hammers() const { return currencies.GetAmount(Data::CurrencyType::GoldHammers); }
    // Null while the manager has no current diorama, so a test can ask before one is built.
    DioramaBuilding* Building(int32_t index) const {
        Diorama* diorama = manager->CurrentDiorama();
        return diorama ? diorama->GetBuildingAt(index) : nullptr;
    }
    // Press and Release need the screen found in the constructor. They only change the button's
    // state; the caller runs the frames during which it is held.
    void Press() { screen->OnBuildButtonUsed(true); }
    void Release() { screen->OnBuildButtonUsed(false); }

    Data::TransientData transient;
    engine::Camera* camera = nullptr;
    engine::Material* material = nullptr;
    DioramaManager* manager = nullptr;
    MetaUI* screen = nullptr;
};

} // namespace Game::Meta::Testing
