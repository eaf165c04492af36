/*
 * Builds the templates of the win and lose flourish and plays the flourish whenever one of them
 * opens. Both go through the same Register template, which leaves each built screen with a
 * container and a material of its own. OnOpened then leads to ActivateView, which puts the
 * material back to its first vectors and tweens it to the second ones in a sequence kept in the
 * state.
 */
#include "game/battle/hud/results/LiteMatchResultScreen.h"

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "kit/tween/Tweens.h"

namespace Game::Core::UI {
namespace {

engine::Vector4 Padded(engine::Vector2 v) { return engine::Vector4(v.x, v.y, 0.0f, 0.0f); }

// A material vector tweened as a whole: its last two parts stay 0.
kit::Tweener VectorTween(engine::Material* material, const char* property, engine::Vector2 end, float seconds) {
    // The tween keeps a Ref and asks it again on each read and write. Once the material is gone,
    // reads give a zero vector and writes do nothing.
    engine::Ref<engine::Material> target(material);
    const std::string name(property);
    return kit::Tweens::To<engine::Vector4>(
        [target, name] {
            engine::Material* m = target.Get();
            return m ? m->GetVector(name) : engine::Vector4(0.0f);
        },
        [target, name](engine::Vector4 value) {
            if (engine::Material* m = target.Get()) {
                m->SetVector(name, value);
            }
        },
        Padded(end), seconds);
}

} // namespace

template <class TScreen>
Lumarth::UIFramework::ScreenInfo LiteMatchResultScreen::Register(engine::Engine& engine,
                                                                 std::string_view templateName) {
    // The builder below can run long after this call, so it captures an owned copy and not the
    // caller's view.
    const std::string name(templateName);
    engine.Prefabs().Register(name, [name](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        rect->SetSizeDelta(engine::Vector2(0.0f));
        auto* screen = root.AddComponent<TScreen>();
        engine::RectTransform* container = engine::UiFactory::CreateRect("_container", rect);
        container->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        container->SetSizeDelta(engine::Vector2(0.0f));
        screen->_container = container->gameObject();
        auto* material = engine::Material::Create(nullptr);
        // For LiteWinScreen the material is named "LiteWinScreenFullscreen".
        material->SetName(name + "Fullscreen");
        screen->_fullscreenMat = material;
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    info.LoadOnDemand = true;
    return info;
}

Lumarth::UIFramework::ScreenInfo LiteWinScreen::RegisterTemplate(engine::Engine& engine) {
    return Register<LiteWinScreen>(engine, TemplateName);
}

Lumarth::UIFramework::ScreenInfo LiteLoseScreen::RegisterTemplate(engine::Engine& engine) {
    return Register<LiteLoseScreen>(engine, TemplateName);
}

void LiteMatchResultScreen::OnOpened() { ActivateView(); }

void LiteMatchResultScreen::OnDestroyed() { _state->seq.Kill(false); }

void LiteMatchResultScreen::ResetView() {
    // Either part may be absent, so the container and the material are checked separately.
    if (engine::GameObject* container = _container.Get()) {
        container->SetActive(false);
    }
    if (engine::Material* material = _fullscreenMat.Get()) {
        material->SetVector(NoiseDefinitionProperty, Padded(_noiseDef_1));
        material->SetVector(VectorCProperty, Padded(_vectorC_1));
    }
}

void LiteMatchResultScreen::ActivateView() {
    // The tweens only name their end values, so the first vectors must be back in the material
    // before the new sequence is built.
    ResetView();
    if (engine::GameObject* container = _container.Get()) {
        container->SetActive(true);
    }
    State& state = *_state;
    // A sequence left from an earlier opening would write to the same two properties as the new
    // one.
    state.seq.Kill(false);
    engine::Material* material = _fullscreenMat.Get();
    if (!material) {
        return;
    }
    kit::Sequence seq = kit::Tweens::Sequence();
    seq.SetTarget(gameObject());
    // Both tweens are inserted at time zero and run side by side, not one after the other.
    seq.Insert(0.0f, VectorTween(material, NoiseDefinitionProperty, _noiseDef_2, WashSeconds));
    seq.Insert(0.0f, VectorTween(material, VectorCProperty, _vectorC_2, WashSeconds));
    state.seq = seq;
}

} // namespace Game::Core::UI
