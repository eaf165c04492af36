/*
 * Turns a remaining time into a share of the level's limit and derives the whole display from it:
 * bar fill, tint, text style and panel size. Opening draws the full clock, and each later
 * UpdateRemainingTime call redraws it. The first call at or below the critical share also starts a
 * blinking loop, which runs on its own timer until closing stops it and makes the container
 * visible again.
 */
#include "game/battle/hud/bonus/PlaneHuntLevelInfoPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/util/ui/ProgressBar.h"
#include "kit/dotnet/NumberFormat.h"
#include "kit/tween/Tweens.h"

namespace Game::Core::UI {

// Finds the first key at or after the given time and blends from the key before it. With the
// template's keys, 0.75 lies between 0.5 and 1.0, so the blend is (0.75 - 0.5) / 0.5 = 0.5,
// halfway from yellow to green. The search relies on ascending times. If two keys share a time,
// the earlier one gives the colour at exactly that time and the later one starts the next blend.
engine::Color ColorGradient::Evaluate(float time) const {
    if (keys.empty()) {
        return engine::Color::white();
    }
    if (time <= keys.front().time) {
        return keys.front().color;
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& next = keys[i];
        if (time <= next.time) {
            const Key& previous = keys[i - 1];
            const float span = next.time - previous.time;
            return span > 0.0f ? engine::Color::Lerp(previous.color, next.color, (time - previous.time) / span)
                               : next.color;
        }
    }
    return keys.back().color;
}

namespace {

// One half of the clock's bar: it fills from the outer end towards the middle.
Core::ProgressBar* CreateBar(const char* name, engine::Transform* parent, engine::Vector2 anchor,
                             engine::Slider::Direction direction) {
    engine::RectTransform* track = engine::UiFactory::CreateRect(name, parent);
    track->SetAnchors(anchor, anchor);
    track->SetSizeDelta(engine::Vector2(360.0f, 28.0f));
    engine::Image* fill = engine::UiFactory::CreateImage("_filler", track);
    engine::RectTransform* filler = fill->rectTransform();
    // Anchors spanning the whole parent with no extra size make the filler as large as its track.
    filler->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
    filler->SetSizeDelta(engine::Vector2(0.0f));
    fill->raycastTarget = false;
    auto* bar = track->gameObject()->AddComponent<Core::ProgressBar>();
    bar->filler = filler;
    bar->image = fill;
    bar->direction = direction;
    return bar;
}

} // namespace

Lumarth::UIFramework::ScreenInfo PlaneHuntLevelInfoPanel::RegisterTemplate(engine::Engine& engine) {
    engine.Prefabs().Register(TemplateName, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetAnchors(engine::Vector2(0.0f), engine::Vector2(1.0f));
        rect->SetSizeDelta(engine::Vector2(0.0f));
        auto* panel = root.AddComponent<PlaneHuntLevelInfoPanel>();

        // Along the top edge, under the targets' counter.
        engine::RectTransform* box = engine::UiFactory::CreateRect("container", rect);
        box->SetAnchors(engine::Vector2(0.5f, 0.88f), engine::Vector2(0.5f, 0.88f));
        box->SetSizeDelta(engine::Vector2(900.0f, 90.0f));
        panel->container = box->gameObject();
        // The anchors put the two bars at 180 and 720 units across the 900 wide box, to either
        // side of the time text.
        panel->leftTimeProgressBar =
            CreateBar("leftTimeProgressBar", box, engine::Vector2(0.2f, 0.5f), engine::Slider::Direction::RightToLeft);
        panel->rightTimeProgressBar =
            CreateBar("rightTimeProgressBar", box, engine::Vector2(0.8f, 0.5f), engine::Slider::Direction::LeftToRight);
        engine::Text* time = engine::UiFactory::CreateText("timeTmp", box, "");
        time->SetFontSize(56.0f);
        panel->timeTmp = time;
        // Plenty of time is green, half of it yellow, the last of it red.
        panel->colors.keys = {{0.0f, engine::Color(0.9f, 0.15f, 0.1f, 1.0f)},
                              {0.5f, engine::Color(1.0f, 0.8f, 0.1f, 1.0f)},
                              {1.0f, engine::Color(0.3f, 0.85f, 0.3f, 1.0f)}};
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(TemplateName);
    // Made when first opened: only plane hunts show it.
    info.LoadOnDemand = true;
    return info;
}

void PlaneHuntLevelInfoPanel::OnOpening() {
    // Lowered before the update below, which may raise it straight away: without properties or
    // with a zero limit the share is 0, which counts as critical.
    _state->loopStarted = false;
    UpdateRemainingTime(Properties ? Properties->TimeLimit : 0.0f);
}

void PlaneHuntLevelInfoPanel::OnClosed() {
    // A blinking left running would go on through the next opening, hiding
    // a full clock.
    StopWarning();
}

// Everything but the blinking is worked out afresh on each call, so text and size return to normal
// if the time goes up, while a started blinking goes on. With a limit of 60 and the default
// critical share of 0.85, the warning starts at about 51 seconds left and the panel grows at about
// 3.
void PlaneHuntLevelInfoPanel::UpdateRemainingTime(float remainingTime) {
    const float limit = Properties ? Properties->TimeLimit : 0.0f;
    // A clock without time is empty, not a division by zero.
    const float ratio = limit > 0.0f ? remainingTime / limit : 0.0f;
    const engine::Color tint = colors.Evaluate(ratio);
    for (const engine::Ref<Core::ProgressBar>& bar : {leftTimeProgressBar, rightTimeProgressBar}) {
        if (Core::ProgressBar* live = bar.Get()) {
            live->SetFillAmount(ratio);
            live->SetColor(tint);
        }
    }
    const bool critical = ratio <= criticalValue;
    if (critical) {
        StartWarning();
    }
    if (engine::Text* text = timeTmp.Get()) {
        text->SetText(kit::NumberFormat::Format(remainingTime, "F"));
        text->SetColor(critical ? engine::Color(1.0f, 0.0f, 0.0f, 1.0f) : engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
        text->transform()->SetLocalScale(engine::Vector3(critical ? WarningTextScale : 1.0f));
    }
    if (engine::GameObject* box = container.Get()) {
        box->transform()->SetLocalScale(engine::Vector3(ratio <= LastSecondsShare ? LastSecondsScale : 1.0f));
    }
}

void PlaneHuntLevelInfoPanel::StartWarning() {
    State& state = *_state;
    // Updates keep arriving while the time is critical. Restarting the loop on each one would
    // reset its interval, and with updates closer together than 0.2 seconds it would never blink.
    if (state.loopStarted) {
        return;
    }
    state.loopStarted = true;
    state.loopSeq.Kill(false);
    kit::Sequence seq = kit::Tweens::Sequence();
    // The step callback captures this, so the sequence is tied to a token owned by the panel's
    // state; the weak pointer watches the token without keeping it alive.
    seq.SetLink(std::weak_ptr<const void>(state.lifetime));
    seq.AppendInterval(BlinkSeconds);
    seq.SetLoops(-1, kit::LoopType::Restart);
    // Each step flips visibility once, so a full cycle of hidden and shown takes two steps, 0.4
    // seconds.
    seq.OnStepComplete([this] {
        if (engine::GameObject* box = container.Get()) {
            box->SetActive(!box->activeSelf());
        }
    });
    state.loopSeq = seq;
}

// Forces the container active because the loop may be stopped during a hidden step. Lowering the
// flag lets the next critical update start a new loop.
void PlaneHuntLevelInfoPanel::StopWarning() {
    State& state = *_state;
    state.loopSeq.Kill(false);
    state.loopSeq = kit::Sequence();
    state.loopStarted = false;
    if (engine::GameObject* box = container.Get()) {
        box->SetActive(true);
    }
}

} // namespace Game::Core::UI
