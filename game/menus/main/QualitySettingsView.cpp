/*
 * Builds a row of quality buttons and keeps their marks in step with the quality handler. Build
 * creates the buttons and fills the list; Start fetches the handler and connects each button in
 * that list; from then on a tap sets the quality and redraws the row through UpdateView. The list
 * has to be filled before Start runs, since a button added later would get no tap handler.
 */
#include "game/menus/main/QualitySettingsView.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/core/services/quality/IQualitySettingsHandler.h"
#include "game/menus/common/QualitySettingButton.h"

namespace Game::Menus {

void QualitySettingsView::Start() {
    _handler = &Core::IQualitySettingsHandler::Instance();
    for (const engine::Ref<QualitySettingButton>& entry : _buttons) {
        if (QualitySettingButton* button = entry.Get()) {
            // The handler captures this view, so a button must not report a tap after the view is
            // gone.
            button->OnSelected = [this](Core::QualitySettingType type) {
                _handler->SetQualitySetting(type);
                UpdateView();
            };
        }
    }
    UpdateView();
}

void QualitySettingsView::UpdateView() {
    // Before Start there is no handler to ask, so an early call changes nothing.
    if (!_handler) {
        return;
    }
    Core::QualitySettingType current = _handler->CurrentSettingType();
    // Build makes no button for Default, so without this swap no button would match and the row
    // would show no level in use.
    if (current == Core::QualitySettingType::Default) {
        current = Core::QualitySettingType::Ultra;
    }
    for (const engine::Ref<QualitySettingButton>& entry : _buttons) {
        // An empty reference in the list is skipped, here and in Start.
        if (QualitySettingButton* button = entry.Get()) {
            button->UpdateState(current);
        }
    }
}

QualitySettingsView* QualitySettingsView::Build(engine::RectTransform* parent, float y) {
    engine::RectTransform* row = engine::UiFactory::CreateRect("QualitySettingsView", parent);
    row->SetSizeDelta(engine::Vector2(840.0f, 100.0f));
    row->SetAnchoredPosition(engine::Vector2(0.0f, y));
    auto* view = row->gameObject()->AddComponent<QualitySettingsView>();
    const Core::QualitySettingType levels[] = {Core::QualitySettingType::VeryLow, Core::QualitySettingType::Low,
                                               Core::QualitySettingType::Medium,  Core::QualitySettingType::High,
                                               Core::QualitySettingType::VeryHigh, Core::QualitySettingType::Ultra};
    constexpr float Width = 130.0f;
    // Centres the six buttons: the step is 130 + 10 = 140, so x runs from -350 through -210, -70,
    // 70 and 210 to 350. The row then spans 830 of its 840 units; another level needs a new start
    // value.
    float x = -2.5f * (Width + 10.0f);
    for (Core::QualitySettingType level : levels) {
        const std::string name = "Quality" + std::to_string(static_cast<int>(level));
        engine::Button* tap = engine::UiFactory::CreateButton(name, row, name);
        tap->rectTransform()->SetSizeDelta(engine::Vector2(Width, 90.0f));
        tap->rectTransform()->SetAnchoredPosition(engine::Vector2(x, 0.0f));
        x += Width + 10.0f;
        // Set up before it wakes, so its tap is bound to its level.
        tap->gameObject()->SetActive(false);
        auto* button = tap->gameObject()->AddComponent<QualitySettingButton>();
        button->_button = tap;
        button->_type = level;
        button->_activeStateObjects.emplace_back(engine::UiFactory::CreateRect("_selected", tap->rectTransform())->gameObject());
        button->_deactiveStateObjects.emplace_back(engine::UiFactory::CreateRect("_idle", tap->rectTransform())->gameObject());
        tap->gameObject()->SetActive(true);
        view->_buttons.emplace_back(button);
    }
    return view;
}

} // namespace Game::Menus
