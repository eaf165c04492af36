/*
 * Builds and runs a tinted overlay of date, clock, crosshairs and a changing code. The overlay
 * starts hidden; a thermal-vision booster tints and shows it and starts an endless half-second
 * sequence, and a level load hides it and stops that sequence. Hiding switches off the labels and
 * crosshairs but not the view itself, so the clock's text keeps up with the time while unseen. The
 * signal handlers and the sequence hold a plain pointer to the view, so both must end when it is
 * destroyed.
 */
#include "game/battle/hud/nightvision/NightVisionUIView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/hud/views/HudViews.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/DateTime.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/signals/SignalBus.h"
#include "kit/tween/Tweens.h"

namespace Game::Core {

namespace {

void Show(engine::Component* component, bool shown) {
    if (component) {
        component->gameObject()->SetActive(shown);
    }
}

void Tint(engine::Graphic* graphic, engine::Color colour) {
    if (graphic) {
        graphic->SetColor(colour);
    }
}

} // namespace

void NightVisionUIView::Inject(kit::DiContainer& container) {
    _state->bus = container.TryResolve<kit::SignalBus>();
}

void NightVisionUIView::Awake() {
    UI::HudViews::InjectFromMission(*this, TemplateName);
    if (engine::Text* date = _date.Get()) {
        // Written once, so the date does not turn over at midnight while the view lives.
        date->SetText(kit::DateTime::Today().ToString("yyyy-M-d"));
    }
    if (kit::SignalBus* bus = _state->bus) {
        _state->subscriptions.Add(
            bus->Subscribe<CoreSignals::ApplyBoosterSignal>([this](const CoreSignals::ApplyBoosterSignal& signal) {
                if (signal.BoosterType() == BoosterType::ThermalVision) {
                    SetupEffect(0);
                }
            }));
        _state->subscriptions.Add(bus->Subscribe<LevelLoadRequestSignal>([this] {
            // The order matters: the setup shows everything and starts the blinking, and the
            // hiding after it undoes both. The other way round the overlay would stay on screen,
            // blinking, after a level load.
            SetupEffect(1);
            SetVisiblity(false);
        }));
    }
    SetVisiblity(false);
}

void NightVisionUIView::OnDestroy() {
    _state->seq.Kill(true);
    _state->subscriptions.Dispose();
}

void NightVisionUIView::Update() {
    if (engine::Text* clock = _time.Get()) {
        // Twelve-hour format: 14:05:09 reads "02 05 09".
        clock->SetText(kit::DateTime::Now().ToString("hh mm ss"));
    }
}

void NightVisionUIView::SetVisiblity(bool visible) {
    Show(_date.Get(), visible);
    Show(_time.Get(), visible);
    for (const engine::Ref<engine::Image>& crosshair : _nVisionCrosshair) {
        Show(crosshair.Get(), visible);
    }
    Show(_miscText_1.Get(), visible);
    // Only hiding touches the sequence. Left running, its next step could show the clock again.
    // Showing does not restart it; that is left to the effect's setup.
    if (!visible) {
        _state->seq.Kill();
    }
}

void NightVisionUIView::SetupEffect(int templateIndex) {
    SetVisiblity(true);
    // The sign is tested before the cast, because -1 as a size_t would be a huge index. With two
    // tints, 0 and 1 are used; any other index keeps the present colours, and the overlay is still
    // shown and animated.
    if (templateIndex >= 0 && static_cast<size_t>(templateIndex) < _colorTemplates.size()) {
        const engine::Color colour = _colorTemplates[static_cast<size_t>(templateIndex)];
        Tint(_date.Get(), colour);
        Tint(_time.Get(), colour);
        Tint(_miscText_1.Get(), colour);
        for (const engine::Ref<engine::Image>& crosshair : _nVisionCrosshair) {
            Tint(crosshair.Get(), colour);
        }
    }
    AnimateUI();
}

void NightVisionUIView::AnimateUI() {
    State& state = *_state;
    state.seq.Kill(true);
    // Matches the clock the setup has just shown, so the first step, half a second later, hides
    // it.
    state.clockShown = true;
    kit::Sequence seq = kit::Tweens::Sequence();
    seq.SetTarget(this);
    seq.AppendInterval(BlinkSeconds);
    // Minus one repeats without end; the sequence stops only when it is killed.
    seq.SetLoops(-1, kit::LoopType::Restart);
    seq.OnStepComplete([this] {
        State& live = *_state;
        live.clockShown = !live.clockShown;
        if (engine::Text* code = _miscText_1.Get()) {
            // The pick indexes the array directly, so it must stay between 0 and 5 for the six
            // codes.
            const int32_t pick = kit::EngineRandom::Shared().Range(0, static_cast<int32_t>(_randomCode.size()));
            code->SetText(_randomCode[static_cast<size_t>(pick)]);
        }
        Show(_time.Get(), live.clockShown);
    });
    state.seq = seq;
}

NightVisionUIView* NightVisionUIView::Create(engine::Transform* parent) {
    engine::RectTransform* root = UI::HudViews::BeginView(TemplateName, parent);
    root->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
    root->SetSizeDelta(engine::Vector2(0.0f));
    auto* view = root->gameObject()->AddComponent<NightVisionUIView>();
    const struct {
        const char* name;
        engine::Vector2 anchor;
        engine::Vector2 at;
    } labels[] = {{"_date", {0.0f, 1.0f}, {220.0f, -320.0f}},
                  {"_time", {0.0f, 1.0f}, {220.0f, -380.0f}},
                  {"_miscText_1", {1.0f, 1.0f}, {-220.0f, -320.0f}}};
    for (const auto& label : labels) {
        engine::Text* text = engine::UiFactory::CreateText(label.name, root, "");
        // Both anchors sit on one corner of the screen and the offsets run from there: -220 is to
        // the left of the right edge, -320 is below the top.
        text->rectTransform()->SetAnchors(label.anchor, label.anchor);
        UI::HudViews::Place(text->rectTransform(), label.at, engine::Vector2(320.0f, 56.0f));
        text->SetFontSize(40.0f);
        text->raycastTarget = false;
    }
    // Awake skips a label that is not set, so without these references the date would stay blank.
    view->_date = root->Find("_date")->gameObject()->GetComponent<engine::Text>();
    view->_time = root->Find("_time")->gameObject()->GetComponent<engine::Text>();
    view->_miscText_1 = root->Find("_miscText_1")->gameObject()->GetComponent<engine::Text>();
    const struct {
        const char* name;
        engine::Vector2 size;
    } lines[] = {{"CrosshairHorizontal", {360.0f, 4.0f}}, {"CrosshairVertical", {4.0f, 360.0f}}};
    for (const auto& line : lines) {
        engine::Image* image = engine::UiFactory::CreateImage(line.name, root);
        UI::HudViews::Place(image->rectTransform(), engine::Vector2(0.0f), line.size);
        image->raycastTarget = false;
        view->_nVisionCrosshair.emplace_back(image);
    }
    // The thermal booster's green, and the dimmer one a level load leaves.
    view->_colorTemplates = {engine::Color(0.55f, 1.0f, 0.45f, 1.0f), engine::Color(0.35f, 0.7f, 0.3f, 0.8f)};
    UI::HudViews::EndView(root);
    return view;
}

} // namespace Game::Core
