/*
 * Turns a blend style and time into a weight curve, and picks the blend for a pair of camera
 * names. The name table serves both directions, from style to text and back. A brain first looks
 * up a definition with FindBlend, then uses BlendTime to decide whether to blend at all and Weight
 * to shape each step.
 */
#include "engine/render/CameraBlend.h"

#include <algorithm>
#include <array>
#include <utility>

#include "kit/tween/Easing.h"

namespace engine {
namespace {

// A style without a row here would be written as "Cut" and could not be parsed back.
constexpr std::array<std::pair<CameraBlendStyle, std::string_view>, 7> kStyleNames{{
    {CameraBlendStyle::Cut, "Cut"},
    {CameraBlendStyle::EaseInOut, "EaseInOut"},
    {CameraBlendStyle::EaseIn, "EaseIn"},
    {CameraBlendStyle::EaseOut, "EaseOut"},
    {CameraBlendStyle::HardIn, "HardIn"},
    {CameraBlendStyle::HardOut, "HardOut"},
    {CameraBlendStyle::Linear, "Linear"},
}};

} // namespace

std::string_view CameraBlendStyleName(CameraBlendStyle style) {
    for (const auto& [value, name] : kStyleNames) {
        if (value == style) {
            return name;
        }
    }
    return "Cut";
}

std::optional<CameraBlendStyle> ParseCameraBlendStyle(std::string_view name) {
    for (const auto& [value, styleName] : kStyleNames) {
        if (styleName == name) {
            return value;
        }
    }
    return std::nullopt;
}

float CameraBlendDefinition::BlendTime() const {
    // The negated comparison also turns a NaN time into 0.
    return style == CameraBlendStyle::Cut || !(time > 0.0f) ? 0.0f : time;
}

float CameraBlendDefinition::Weight(float t) const {
    const double p = std::clamp(static_cast<double>(t), 0.0, 1.0);
    switch (style) {
    case CameraBlendStyle::Cut:
        return 1.0f;
    case CameraBlendStyle::Linear:
        return static_cast<float>(p);
    case CameraBlendStyle::EaseInOut:
        // Smoothstep, flat at both ends: p = 0.25 gives 0.0625 * 2.5 = 0.15625, and p = 0.5 gives
        // 0.5.
        return static_cast<float>(p * p * (3.0 - 2.0 * p));
    case CameraBlendStyle::EaseIn:
        return static_cast<float>(kit::Easing::Evaluate(kit::Ease::InQuad, p));
    case CameraBlendStyle::EaseOut:
        return static_cast<float>(kit::Easing::Evaluate(kit::Ease::OutQuad, p));
    case CameraBlendStyle::HardIn:
        return static_cast<float>(kit::Easing::Evaluate(kit::Ease::InCubic, p));
    case CameraBlendStyle::HardOut:
        return static_cast<float>(kit::Easing::Evaluate(kit::Ease::OutCubic, p));
    }
    // Reached for a value outside the enumerators, which then blends linearly.
    return static_cast<float>(p);
}

const CameraBlendDefinition* CameraBlenderSettings::FindBlend(std::string_view from, std::string_view to) const {
    const std::pair<std::string_view, std::string_view> tries[] = {
        {from, to}, {kAnyCameraLabel, to}, {from, kAnyCameraLabel}, {kAnyCameraLabel, kAnyCameraLabel}};
    // The whole table is scanned once per name pair, so a more specific row wins wherever it
    // stands; among rows with the same names the first wins.
    for (const auto& [f, t] : tries) {
        for (const CameraCustomBlend& row : customBlends) {
            if (row.from == f && row.to == t) {
                // Points into customBlends, so it holds only until that vector is changed.
                return &row.blend;
            }
        }
    }
    return nullptr;
}

} // namespace engine
