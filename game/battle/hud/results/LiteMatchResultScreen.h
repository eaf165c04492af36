/*
 * Declares the shared base of the two flourish screens and the two final classes that differ in
 * their template name and marker interface. The base holds the start and end vectors, the
 * references its template builder fills in, and the running sequence. The derived classes add no
 * behaviour of their own.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/math/MathTypes.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/hud/types/ILiteLoseScreen.h"
#include "game/battle/hud/types/ILiteWinScreen.h"
#include "game/core/ui/ScreenInfo.h"
#include "game/core/ui/UIScreen.h"
#include "game/core/ui/UITransition.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"
#include "kit/tween/Sequence.h"

namespace engine {
class Engine;
class GameObject;
class Material;
} // namespace engine

namespace Game::Core::UI {

class LiteMatchResultScreenProperties final : public Lumarth::UIFramework::ScreenPropertiesBase {};

// The short full-screen flourish before a result screen: once open, its
// noise washes from one side of the screen to the other in half a second.
// Nothing opens one yet; the mission flow closes both before it opens a
// result screen.
class LiteMatchResultScreen : public Lumarth::UIFramework::UIScreen<LiteMatchResultScreenProperties> {
public:
    // Shader property names; the material is read and written under exactly these strings.
    static constexpr const char* NoiseDefinitionProperty = "_NoiseDefinition";
    static constexpr const char* VectorCProperty = "_VectorC";
    static constexpr float WashSeconds = 0.5f;

    Lumarth::UIFramework::ScreenType GetScreenType() const override { return ScreenType; }
    bool ShowBackground() const override { return false; }

    engine::Ref<engine::Material> _fullscreenMat;
    engine::Ref<engine::GameObject> _container;
    // The noise vector runs from the _1 to the _2 value: x goes from 1 to -1 while y stays at
    // 2.08.
    engine::Vector2 _noiseDef_1 = engine::Vector2(1.0f, 2.08f);
    engine::Vector2 _noiseDef_2 = engine::Vector2(-1.0f, 2.08f);
    // Here x stays at 0.15 and y rises from 0.11 to 1.
    engine::Vector2 _vectorC_1 = engine::Vector2(0.15f, 0.11f);
    engine::Vector2 _vectorC_2 = engine::Vector2(0.15f, 1.0f);
    Lumarth::UIFramework::ScreenType ScreenType = Lumarth::UIFramework::ScreenType::Panel;

protected:
    // Defined in the source file, so it can be instantiated only there, by the two
    // RegisterTemplate methods.
    template <class TScreen>
    static Lumarth::UIFramework::ScreenInfo Register(engine::Engine& engine, std::string_view templateName);

    void OnOpened() override;
    void OnDestroyed() override;

private:
    void ActivateView();
    void ResetView();

    struct State {
        // Kept so that the next opening, or the screen's destruction, can kill a wash still under
        // way.
        kit::Sequence seq;
    };
    engine::Transient<State> _state;
};

class LiteWinScreen final : public LiteMatchResultScreen, public ILiteWinScreen {
public:
    static constexpr std::string_view TemplateName = "LiteWinScreen";
    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);
};

class LiteLoseScreen final : public LiteMatchResultScreen, public ILiteLoseScreen {
public:
    static constexpr std::string_view TemplateName = "LiteLoseScreen";
    static Lumarth::UIFramework::ScreenInfo RegisterTemplate(engine::Engine& engine);
};

} // namespace Game::Core::UI
