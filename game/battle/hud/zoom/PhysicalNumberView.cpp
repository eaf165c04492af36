/*
 * Shows a number on a row of text labels, one digit to a label. The labels are gathered once, on
 * waking or at the first SetTextFields, from the active children and put in order by their x on
 * screen. SetTextFields then fills the row with zeros, with nines, or with the rounded digits
 * aligned to the right. The labels are held as Refs, and those that have gone are skipped.
 */
#include "game/battle/hud/zoom/PhysicalNumberView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/battle/hud/views/HudViews.h"
#include "kit/dotnet/Math.h"

namespace Game::Core::Panels {

namespace {
// Beyond this no label row is long enough anyway, and the rounding below
// stays within a 64-bit integer.
constexpr double Overflowing = 1.0e18;
} // namespace

int PhysicalNumberView::FindDigitCount(double value) {
    int digits = 0;
    // Each division drops one digit: 9.99 becomes 0.999 after one, and 10 needs two to get below
    // 1.
    while (value >= 1.0) {
        value /= 10.0;
        ++digits;
    }
    return digits;
}

void PhysicalNumberView::CheckIfInitialized() {
    if (!_state->isInitialized) {
        InitializeVariables();
    }
}

void PhysicalNumberView::InitializeVariables() {
    std::vector<engine::Text*> labels = GetComponentsInChildren<engine::Text>(false);
    if (labels.empty()) {
        // Nothing to show a number on.
        engine::Object::Destroy(this);
        return;
    }
    // Positions on screen are compared rather than local ones, so labels under different parents
    // still line up. Labels at the same x keep the order in which they were found.
    std::stable_sort(labels.begin(), labels.end(), [](const engine::Text* a, const engine::Text* b) {
        return a->transform()->position().x < b->transform()->position().x;
    });
    _state->tmpFields.assign(labels.begin(), labels.end());
    _state->fieldCount = static_cast<int>(labels.size());
    _state->isInitialized = true;
}

void PhysicalNumberView::SetAll(engine::Color colour) {
    for (const engine::Ref<engine::Text>& field : _state->tmpFields) {
        if (engine::Text* label = field.Get()) {
            label->SetColor(colour);
        }
    }
}

void PhysicalNumberView::SetAll(const std::string& text) {
    for (const engine::Ref<engine::Text>& field : _state->tmpFields) {
        if (engine::Text* label = field.Get()) {
            label->SetText(text);
        }
    }
}

void PhysicalNumberView::SetTextFields(float value) {
    CheckIfInitialized();
    // Not a number counts as below 1.
    if (!(value >= 1.0f)) {
        // The test comes before the rounding, so 0.6 shows zeros and does not become 1.
        SetAll(std::string("0"));
        return;
    }
    // This has to precede the cast below, since converting infinity or a value beyond the
    // integer's range is undefined.
    if (static_cast<double>(value) >= Overflowing) {
        SetAll(std::string("9"));
        return;
    }
    const auto rounded = static_cast<long long>(kit::Math::Round(static_cast<double>(value)));
    const std::string text = std::to_string(rounded);
    const int digits = static_cast<int>(text.size());
    const int labels = _state->fieldCount;
    // The length is taken after rounding: 9999.5 becomes 10000, which has five digits and shows as
    // 9999 on four labels.
    if (digits > labels) {
        SetAll(std::string("9"));
        return;
    }
    for (int i = 0; i < labels; ++i) {
        engine::Text* label = _state->tmpFields[static_cast<size_t>(i)].Get();
        if (!label) {
            continue;
        }
        // For 42 on four labels this runs -2, -1, 0, 1: the negative places get the padding zeros,
        // the others the 4 and the 2.
        const int digit = i - (labels - digits);
        label->SetText(digit < 0 ? std::string("0") : std::string(1, text[static_cast<size_t>(digit)]));
    }
}

PhysicalNumberView* PhysicalNumberView::Create(const std::string& name, engine::Transform* parent, int digits) {
    constexpr float DigitWidth = 36.0f;
    engine::RectTransform* root = UI::HudViews::BeginView(name, parent);
    root->SetSizeDelta(engine::Vector2(DigitWidth * static_cast<float>(digits), 52.0f));
    auto* view = root->gameObject()->AddComponent<PhysicalNumberView>();
    for (int i = 0; i < digits; ++i) {
        engine::Text* label = engine::UiFactory::CreateText("Digit" + std::to_string(i), root, "0");
        // The row is centred on the root: four digits stand at -54, -18, 18 and 54.
        const float x = (static_cast<float>(i) - static_cast<float>(digits - 1) * 0.5f) * DigitWidth;
        UI::HudViews::Place(label->rectTransform(), engine::Vector2(x, 0.0f), engine::Vector2(DigitWidth, 52.0f));
        label->SetFontSize(40.0f);
    }
    // The labels have to exist before the view is finished, because Awake gathers them and a view
    // that finds none removes itself.
    UI::HudViews::EndView(root);
    return view;
}

} // namespace Game::Core::Panels
