#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "game/menus/common/DooberCollectionView.h"
#include "game/menus/common/DooberScreen.h"

namespace Game::Menus::testing {

// The doober screen's canvas on its own: the shipped screen template under
// an overlay canvas with the game's scaler, without the screen framework, so
// that requests go straight to its collection.
struct DooberCanvas {
    explicit DooberCanvas(engine::Engine& engine) {
        canvas = engine::UiFactory::CreateCanvas("DooberCanvas");
        DooberScreen::RegisterTemplate(engine);
        engine::InstantiateParams params;
        params.parent = canvas->transform();
        engine::GameObject* screen = engine.Prefabs().Instantiate(std::string(DooberScreen::TemplateName), params);
        collection = screen->GetComponentInChildren<DooberCollectionView>();
    }

    engine::Canvas* canvas = nullptr;
    DooberCollectionView* collection = nullptr;
};

} // namespace Game::Menus::testing
