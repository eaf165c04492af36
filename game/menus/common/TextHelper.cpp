/*
 * Builds rich-text tags for labels: a colour tag wrapped around a text, and an inline sprite tag
 * for a currency. The colour path turns each channel into two hex digits through AppendByte, and
 * the sprite path is a plain lookup that logs a warning when it finds no match.
 */
#include "game/menus/common/TextHelper.h"

#include <algorithm>
#include <cstdint>

#include "kit/core/Log.h"
#include "kit/dotnet/StringFormat.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Menus {

namespace {

void AppendByte(std::string& out, float channel) {
    // Out-of-range channels (an HDR colour) are held at the byte's ends.
    const float scaled = std::clamp(channel * 255.0f, 0.0f, 255.0f);
    // The cast drops the fraction: 0.999 gives 254.745, then 254, whose halves 15 and 14 are
    // written as FE.
    const auto byte = static_cast<uint8_t>(scaled);
    const char* hex = "0123456789ABCDEF";
    out += hex[byte >> 4];
    out += hex[byte & 0xF];
}

} // namespace

std::string TextHelper::ColorString(const std::string& origin, engine::Color colour) {
    std::string text = "<color=#";
    AppendByte(text, colour.r);
    AppendByte(text, colour.g);
    AppendByte(text, colour.b);
    AppendByte(text, colour.a);
    // The origin text goes in unchanged, so tags inside it stay tags.
    return text + ">" + origin + "</color>";
}

std::string TextHelper::GetCurrencySprite(Data::CurrencyType type) {
    switch (type) {
    case Data::CurrencyType::UpgradePoints:
        return "<sprite name=\"upgrade_point\">";
    case Data::CurrencyType::GoldHammers:
        return "<sprite name=\"hammer\">";
    case Data::CurrencyType::Zeradov:
        return "<sprite name=\"skipit\">";
    case Data::CurrencyType::RankPoints:
        return "<sprite name=\"xp\">";
    case Data::CurrencyType::MapFuel:
        return "<sprite name=\"Fuel\">";
    default:
        break;
    }
    // The warning names the currency through the enum's reflection data, and the caller gets an
    // empty text it can still append.
    kit::Log::Warning(kit::StringFormat::Format(
        "Sprite not binded for currency type {0}",
        kit::EnumOf<Data::CurrencyType>().ToText(static_cast<uint64_t>(static_cast<int32_t>(type)))));
    return std::string();
}

} // namespace Game::Menus
