/*
 * Counts hits that follow each other before a timer runs out, and shows the count fading as time
 * drains. Two signals subscribed at opening lead to RegisterCombo, which raises the count, refills
 * the timer and compares with the stored record. Update drains the timer while a chain is active
 * and ends it through OnComboChainEnds, which shows either the record or the plain closing state
 * and zeroes the count. Closing drops the subscriptions and the next opening adds them again. The
 * widgets come from RegisterTemplate, and the code skips those that are unset.
 */
#include "game/battle/hud/combo/ComboPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/hud/views/HudViews.h"
#include "game/battle/units/kinds/IGameUnit.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/core/services/loca/LocaHelper.h"
#include "game/core/ui/UITransition.h"
#include "game/core/util/scene/EngineExtensions.h"
#include "game/core/util/scene/SceneObjectExtensions.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/LocalData.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/Math.h"
#include "kit/dotnet/NumberFormat.h"
#include "kit/signals/SignalBus.h"

using Game::Core::EngineExtensions;
using Game::Core::UI::HudViews;

namespace {

// The count stays at least a quarter visible, while the bar, badge and "x" fade out completely.
constexpr float LowestCountAlpha = 0.25f;
constexpr float MaskSoftnessFull = 300.0f;

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* live = object.Get()) {
        live->SetActive(active);
    }
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* live = label.Get()) {
        live->SetText(text);
    }
}

} // namespace

void ComboPanel::Inject(kit::DiContainer& container) {
    // Either may be missing: without the bus no hit is ever counted, and without the data manager
    // no chain is ever a record.
    _state->bus = container.TryResolve<kit::SignalBus>();
    _state->dataManager = container.TryResolve<Game::Data::DataManager>();
}

void ComboPanel::OnCreated() {
    HudViews::InjectFromMission(*this, TemplateName);
    // In the language of the run, chosen after the templates were built.
    for (const char* path : {"_highscoreState/RecordLabel", "_comboChainEndsState/ComboLabel"}) {
        if (engine::Transform* found = transform()->Find(path)) {
            if (auto* label = found->gameObject()->GetComponent<engine::Text>()) {
                // The label's text is its localization key until this line replaces it with the
                // translation. It must run once per panel, since a second pass would look up the
                // translated text as a key.
                label->SetText(Game::Core::LocaHelper::GetText(label->text()));
            }
        }
    }
}

void ComboPanel::OnOpening() {
    kit::SignalBus* bus = _state->bus;
    if (!bus) {
        return;
    }
    _state->hits.Add(
        bus->Subscribe<Game::CoreSignals::UnitHitSignal>([this](const Game::CoreSignals::UnitHitSignal& hit) {
            // Hits count for units with enemy behaviour; a signal without a unit is ignored.
            if (hit.Unit && hit.Unit->GetUnitBehaviour() == Game::Units::UnitBehaviour::Enemy) {
                RegisterCombo();
            }
        }));
    _state->hits.Add(bus->Subscribe<Game::Weapons::IUnitHealthDamagedSignal>(
        [this](const Game::Weapons::IUnitHealthDamagedSignal& damage) {
            const Game::Units::IGameUnit* unit = damage.Receiver();
            // Damage counts by where the receiver moves, not by its behaviour: only aerial units
            // raise the combo here.
            if (unit && unit->GetUnitNavigationSpace() == Game::Units::UnitNavigationSpace::Aerial) {
                RegisterCombo();
            }
        }));
}

void ComboPanel::OnOpened() {
    SetActive(_comboGainState, false);
    SetActive(_highscoreState, false);
    SetActive(_comboChainEndsState, false);
}

void ComboPanel::OnClosing() {
    // Cleared, not disposed, because OnOpening adds to the same collection at the next opening.
    _state->hits.Clear();
}

void ComboPanel::RegisterCombo() {
    State& state = *_state;
    // Again from its first frame.
    if (engine::GameObject* gain = _comboGainState.Get()) {
        Game::Core::SceneObjectExtensions::Reset(*gain);
    }
    ++state.comboNumber;
    // A hit refills the full time instead of adding to what is left, so a chain lasts as long as
    // no gap reaches _ComboTimer.
    state.timer = _ComboTimer;
    SetText(_comboCountTxt, std::to_string(state.comboNumber));
    // Has to follow the increment, because the check compares the new count. The flag is renewed
    // at every hit, so the chain's end sees the verdict on its last hit.
    state.isHighscore = CheckIfRecord();
    if (engine::Text* count = _comboCountTxt.Get()) {
        count->SetColor(state.isHighscore ? _highScoredComboColor : _defaultComboColor);
    }
    SetActive(_highscoreActiveVfx, state.isHighscore);
    if (engine::Text* timer = _timerCountTxt.Get()) {
        // The end of the previous chain hid the timer.
        timer->gameObject()->SetActive(true);
    }
    state.comboActive = true;
}

Game::Data::DataManager* ComboPanel::Data() const {
    return _state->dataManager;
}

bool ComboPanel::CheckIfRecord() {
    Game::Data::DataManager* data = Data();
    Game::Data::LocalData* local = data ? data->Find<Game::Data::LocalData>() : nullptr;
    // Without the device's store there is no record to beat.
    if (!local) {
        return false;
    }
    // Equalling the record is not enough. With 7 stored, the seventh hit gives false; the eighth
    // stores 8 and gives true, and the ninth beats that 8 in turn, so a chain past the record
    // remains one.
    if (local->GetIntDirect(ComboRecordKey, 0) >= _state->comboNumber) {
        return false;
    }
    local->SetIntDirect(ComboRecordKey, _state->comboNumber);
    return true;
}

void ComboPanel::ResetComboRecord() {
    Game::Data::DataManager* data = Data();
    if (Game::Data::LocalData* local = data ? data->Find<Game::Data::LocalData>() : nullptr) {
        // With zero stored, the first hit of the next chain is already a record.
        local->SetIntDirect(ComboRecordKey, 0);
    }
}

void ComboPanel::Update() {
    State& state = *_state;
    if (!state.comboActive) {
        return;
    }
    state.timer -= engine::Time::deltaTime();
    // Drawn before the end is tested, so the last frame of a chain leaves the bar empty. The time
    // text may dip below zero in that frame, but OnComboChainEnds hides it straight away.
    UpdateFillView();
    SetText(_timerCountTxt, kit::NumberFormat::Format(state.timer, "F2"));
    if (state.timer <= 0.0f) {
        OnComboChainEnds();
        // Makes the ending run once per chain; Update then idles until RegisterCombo sets the flag
        // again.
        state.comboActive = false;
    }
}

void ComboPanel::UpdateFillView() {
    // The clamp absorbs the frame in which the timer passes zero, and a timer length of zero gives
    // 0 instead of a division by zero. At a ratio of 0.1 the bar has a tenth of its width, the
    // badge alpha 0.1, the mask softness 30, and the count alpha 0.25, its lower limit.
    const float ratio = _ComboTimer > 0.0f ? std::clamp(_state->timer / _ComboTimer, 0.0f, 1.0f) : 0.0f;
    EngineExtensions::SetAlpha(_comboCountTxt.Get(), std::max(ratio, LowestCountAlpha));
    if (engine::RectTransform* bar = _fillImage.Get()) {
        // Only the width changes; the height is the bar's own.
        bar->SetSizeDelta(engine::Vector2(ratio * FillImageXFull, bar->sizeDelta().y));
    }
    if (engine::CanvasGroup* group = _fillGroup.Get()) {
        group->SetAlpha(ratio);
    }
    EngineExtensions::SetAlpha(_regularComboXTxt.Get(), ratio);
    EngineExtensions::SetAlpha(_badge.Get(), ratio);
    if (engine::RectMask2D* mask = _rectMask.Get()) {
        mask->softness = engine::Vector2Int(static_cast<int>(kit::Math::Round(ratio * MaskSoftnessFull)), 0);
    }
}

void ComboPanel::OnComboChainEnds() {
    State& state = *_state;
    // The closing state of the previous chain may still be showing. Both go off first, so the one
    // chosen below always switches from off to on.
    SetActive(_highscoreState, false);
    SetActive(_comboChainEndsState, false);
    if (engine::Text* timer = _timerCountTxt.Get()) {
        timer->gameObject()->SetActive(false);
    }
    SetActive(_comboGainState, false);
    // Taken before the count is zeroed. Both closing texts get it, although only one of them will
    // be visible.
    const std::string count = std::to_string(state.comboNumber);
    SetText(_highscoreCountText, count);
    SetText(_comboEndsCountText, count);
    state.comboNumber = 0;
    SetActive(state.isHighscore ? _highscoreState : _comboChainEndsState, true);
}

Lumarth::UIFramework::ScreenInfo ComboPanel::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        // On the right, under the compass.
        rect->SetAnchors(engine::Vector2(1.0f), engine::Vector2(1.0f));
        // With anchors and pivot in the top right corner, the negative offsets point inwards: the
        // panel's right edge lies 40 units from the right and its top 260 units down.
        rect->SetPivot(engine::Vector2(1.0f));
        rect->SetSizeDelta(engine::Vector2(900.0f, 220.0f));
        rect->SetAnchoredPosition(engine::Vector2(-40.0f, -260.0f));
        auto* panel = root.AddComponent<ComboPanel>();

        engine::Image* badge = engine::UiFactory::CreateImage("_badge", rect);
        HudViews::Place(badge->rectTransform(), engine::Vector2(-360.0f, 40.0f), engine::Vector2(120.0f));
        badge->SetColor(engine::Color(0.95f, 0.55f, 0.15f, 1.0f));
        badge->raycastTarget = false;
        engine::Text* count = engine::UiFactory::CreateText("_comboCountTxt", rect, "0");
        HudViews::Place(count->rectTransform(), engine::Vector2(-200.0f, 40.0f), engine::Vector2(160.0f, 110.0f));
        count->SetFontSize(96.0f);
        engine::Text* times = engine::UiFactory::CreateText("_regularComboXTxt", rect, "x");
        HudViews::Place(times->rectTransform(), engine::Vector2(-290.0f, 40.0f), engine::Vector2(60.0f, 80.0f));
        times->SetFontSize(64.0f);
        engine::Text* timer = engine::UiFactory::CreateText("_timerCountTxt", rect, "");
        HudViews::Place(timer->rectTransform(), engine::Vector2(120.0f, 40.0f), engine::Vector2(200.0f, 60.0f));
        // Hidden until the first hit, as no time is running yet.
        timer->gameObject()->SetActive(false);

        engine::RectTransform* fillArea = engine::UiFactory::CreateRect("_fillGroup", rect);
        HudViews::Place(fillArea, engine::Vector2(0.0f, -60.0f), engine::Vector2(FillImageXFull, 24.0f));
        // The group and the mask sit on the bar's parent, so fading and softening act on the bar
        // without touching its own colour.
        auto* group = fillArea->gameObject()->AddComponent<engine::CanvasGroup>();
        auto* mask = fillArea->gameObject()->AddComponent<engine::RectMask2D>();
        engine::Image* fill = engine::UiFactory::CreateImage("_fillImage", fillArea);
        // Anchored and pivoted at its left edge, so when UpdateFillView narrows the bar the left
        // end stays put and the right end moves in.
        fill->rectTransform()->SetAnchors(engine::Vector2(0.0f, 0.5f), engine::Vector2(0.0f, 0.5f));
        fill->rectTransform()->SetPivot(engine::Vector2(0.0f, 0.5f));
        HudViews::Place(fill->rectTransform(), engine::Vector2(0.0f), engine::Vector2(FillImageXFull, 24.0f));
        fill->SetColor(engine::Color(1.0f, 0.75f, 0.2f, 1.0f));
        fill->raycastTarget = false;

        engine::RectTransform* vfx = engine::UiFactory::CreateRect("_highscoreActiveVfx", rect);
        vfx->gameObject()->SetActive(false);
        engine::RectTransform* gain = engine::UiFactory::CreateRect("_comboGainState", rect);
        gain->gameObject()->SetActive(false);

        engine::RectTransform* record = engine::UiFactory::CreateRect("_highscoreState", rect);
        HudViews::Place(record, engine::Vector2(0.0f, 40.0f), engine::Vector2(600.0f, 120.0f));
        // OnCreated finds this label by its path, "_highscoreState/RecordLabel", and a renamed
        // object would keep showing the raw key. The same goes for ComboLabel below.
        engine::Text* recordLabel = engine::UiFactory::CreateText("RecordLabel", record, "core_combo_new_record");
        HudViews::Place(recordLabel->rectTransform(), engine::Vector2(-100.0f, 0.0f), engine::Vector2(360.0f, 60.0f));
        engine::Text* recordCount = engine::UiFactory::CreateText("_highscoreCountText", record, "");
        HudViews::Place(recordCount->rectTransform(), engine::Vector2(180.0f, 0.0f), engine::Vector2(160.0f, 100.0f));
        recordCount->SetFontSize(80.0f);
        recordCount->SetColor(engine::Color(1.0f, 0.8f, 0.2f, 1.0f));
        record->gameObject()->SetActive(false);

        engine::RectTransform* ended = engine::UiFactory::CreateRect("_comboChainEndsState", rect);
        HudViews::Place(ended, engine::Vector2(0.0f, 40.0f), engine::Vector2(600.0f, 120.0f));
        engine::Text* endedLabel = engine::UiFactory::CreateText("ComboLabel", ended, "core_combo");
        HudViews::Place(endedLabel->rectTransform(), engine::Vector2(-100.0f, 0.0f), engine::Vector2(360.0f, 60.0f));
        engine::Text* endedCount = engine::UiFactory::CreateText("_comboEndsCountText", ended, "");
        HudViews::Place(endedCount->rectTransform(), engine::Vector2(180.0f, 0.0f), engine::Vector2(160.0f, 100.0f));
        endedCount->SetFontSize(80.0f);
        ended->gameObject()->SetActive(false);

        // A reference forgotten here raises no error: the null checks in the panel's methods would
        // just leave that widget unchanged.
        panel->_comboCountTxt = count;
        panel->_timerCountTxt = timer;
        panel->_regularComboXTxt = times;
        panel->_highscoreCountText = recordCount;
        panel->_comboEndsCountText = endedCount;
        panel->_fillImage = fill->rectTransform();
        panel->_fillGroup = group;
        panel->_badge = badge;
        panel->_rectMask = mask;
        panel->_highscoreActiveVfx = vfx->gameObject();
        panel->_comboGainState = gain->gameObject();
        panel->_highscoreState = record->gameObject();
        panel->_comboChainEndsState = ended->gameObject();
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    // Made when first opened: a level without combos never builds it.
    info.LoadOnDemand = true;
    return info;
}
