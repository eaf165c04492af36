#include "game/meta/shop/types/RewardData.h"

#include "game/meta/shop/types/RewardDataConverter.h"
#include "kit/json/JsonCodec.h"
#include "kit/json/JsonRecordCodec.h"
#include "kit/json/JsonWriter.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta::Shop {

bool RewardData::IsIdentifiedBy(const Shop::RewardIdentifier& identifier) const {
    return RewardIdentifier() == identifier;
}

bool RewardData::IsSameType(const RewardData& other) const {
    return RewardIdentifier() == other.RewardIdentifier();
}

bool RewardData::IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos;
}

void RewardData::Describe(kit::TypeBuilder<RewardData>& type) {
    type.Name("Game.Meta.Shop.RewardData").Abstract();
    // Written for the reader's sake; the converter has chosen the class from
    // it before the reward exists, so it is never read back into one.
    type.Property("RewardType", [](const RewardData& reward) { return reward.RewardType(); }).Json(RewardTypeJsonKey);
    type.Field("Amount", &RewardData::Amount).Json("amount").OmitDefault();
}

} // namespace Game::Meta::Shop

namespace kit {

using RewardPointerConverter = JsonConverter<std::shared_ptr<Game::Meta::Shop::RewardData>>;

void RewardPointerConverter::Write(JsonWriter& writer, const Pointer& value) {
    if (!value) {
        writer.Null();
        return;
    }
    // A reward made in code is written as its own class only once the
    // registry knows that class.
    Game::Meta::Shop::RewardDataConverter::RegisterRewardClasses();
    ObjectRef ref = ObjectRef::Of(value.get());
    JsonRecordCodec::Write(writer, *ref.Type(), ref.Ptr());
}

void RewardPointerConverter::Read(const JsonValue& json, Pointer& value, JsonReadContext& ctx) {
    value = Game::Meta::Shop::RewardDataConverter::ReadJson(json, value, ctx);
}

} // namespace kit
