/*
 * Resolves a draw table by id and joins it with the reward pool. RewardIds, Multipliers and a
 * table's Weights are parallel arrays: index i stands for the same reward in all three, so
 * reordering one without the others gives rewards the wrong odds or amounts. The JSON converter
 * fills a scratch copy and runs FindFault on it before the live value changes. GetDrawItemsFor
 * does its own checks as well, because the fields are public and can be filled without JSON.
 */
#include "game/data/config/sections/lootbox/RandomRewardConfigData.h"

#include <memory>
#include <stdexcept>
#include <string_view>

#include "game/meta/shop/types/RewardData.h"
#include "game/meta/shop/types/RewardDataConverter.h"
#include "kit/json/JsonCodec.h"
#include "kit/json/JsonReadContext.h"
#include "kit/json/JsonRecordCodec.h"
#include "kit/json/JsonValue.h"
#include "kit/reflect/TypeInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {
namespace {

using Game::Meta::Shop::RewardData;
using Game::Meta::Shop::RewardDataConverter;
using Game::Meta::Shop::RewardIdentifier;

// The identity of the reward a combined id builds; throws
// std::invalid_argument when it builds none.
RewardIdentifier IdentifierOf(std::string_view combinedId) {
    // The kind picks the reward class and the rest initializes it, so an id can fail at two
    // points: "Gems-Red" finds no class for its kind, while "Currency-Gems" finds one that then
    // rejects the rest.
    const auto [kind, rest] = RewardDataConverter::SplitCombinedId(combinedId);
    const kit::TypeInfo* rewardClass = RewardDataConverter::GetRewardClass(kind);
    if (!rewardClass) {
        throw std::invalid_argument("the pool entry \"" + std::string(combinedId) + "\" names no reward kind");
    }
    std::shared_ptr<RewardData> reward = rewardClass->Create<RewardData>();
    reward->Amount = 1;
    // The class sees the id without its kind, so its message is wrapped to name the whole pool
    // entry. Exceptions of other types pass through unchanged.
    try {
        reward->InitializeWithCombinedId(rest);
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument("the pool entry \"" + std::string(combinedId) + "\" builds no reward: " +
                                    error.what());
    }
    return reward->RewardIdentifier();
}

// Builds, for example, "the multipliers hold 1 values for the 2 rewards of the pool".
std::string Short(const std::string& what, size_t count, size_t pool) {
    return what + " hold " + std::to_string(count) + " values for the " + std::to_string(pool) + " rewards of the pool";
}

} // namespace

const RandomDrawConfig* RandomRewardConfigData::GetDrawConfig(const std::string& id) const {
    for (const RandomDrawConfig& table : DrawConfigs) {
        if (table.RandomDrawId == id) {
            return &table;
        }
    }
    // A miss looks like a hit to the caller, who must compare RandomDrawId to tell them apart. The
    // pointer refers into DrawConfigs and dangles once that vector is reassigned or grows.
    return DrawConfigs.empty() ? nullptr : &DrawConfigs.front();
}

std::vector<RandomDrawItem> RandomRewardConfigData::GetDrawItemsFor(const std::string& randomDrawId) const {
    const RandomDrawConfig* table = GetDrawConfig(randomDrawId);
    if (!table) {
        throw std::out_of_range("there are no draw tables to draw \"" + randomDrawId + "\" from");
    }
    // The whole pool is resolved before a weight is looked at, so an entry that builds no reward
    // throws even when this table gives it weight 0.
    std::vector<RewardIdentifier> identifiers;
    identifiers.reserve(RewardIds.size());
    for (const std::string& combinedId : RewardIds) {
        identifiers.push_back(IdentifierOf(combinedId));
    }
    std::vector<RandomDrawItem> items;
    // The pool sets the length: surplus weights or multipliers past its end are ignored.
    for (size_t i = 0; i < RewardIds.size(); ++i) {
        if (i >= table->Weights.size()) {
            throw std::out_of_range(Short("the weights of the table \"" + table->RandomDrawId + "\"",
                                          table->Weights.size(), RewardIds.size()));
        }
        const float weight = table->Weights[i];
        // Written so that not-a-number fails too.
        if (!(weight > 0.0f)) {
            continue;
        }
        // Reached only for entries that can be drawn. With 3 rewards, weights {1, 1, 0} and 2
        // multipliers, the last entry is skipped above and two items come back, though FindFault
        // reports the same data.
        if (i >= Multipliers.size()) {
            throw std::out_of_range(Short("the multipliers", Multipliers.size(), RewardIds.size()));
        }
        items.push_back({RewardIds[i], identifiers[i], weight, Multipliers[i]});
    }
    return items;
}

std::string RandomRewardConfigData::FindFault() const {
    try {
        for (const std::string& combinedId : RewardIds) {
            // Called for its exception; the identity is discarded.
            IdentifierOf(combinedId);
        }
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    if (Multipliers.size() < RewardIds.size()) {
        return Short("the multipliers", Multipliers.size(), RewardIds.size());
    }
    // With no tables this loop has nothing to check, so an empty DrawConfigs counts as no fault
    // here, while GetDrawItemsFor throws for it.
    for (const RandomDrawConfig& table : DrawConfigs) {
        if (table.Weights.size() < RewardIds.size()) {
            return Short("the weights of the table \"" + table.RandomDrawId + "\"", table.Weights.size(),
                         RewardIds.size());
        }
    }
    return {};
}

// The Json names are the keys used in the served files, so changing one stops existing files from
// filling the field.
void RandomDrawConfig::Describe(kit::TypeBuilder<RandomDrawConfig>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.RandomDrawConfig");
    type.Field("RandomDrawId", &RandomDrawConfig::RandomDrawId).Json("random_draw_id");
    type.Field("Weights", &RandomDrawConfig::Weights).Json("weights");
}

void RandomRewardConfigData::Describe(kit::TypeBuilder<RandomRewardConfigData>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.RandomRewardConfigData");
    type.Field("RewardIds", &RandomRewardConfigData::RewardIds).Json("reward_ids");
    type.Field("Multipliers", &RandomRewardConfigData::Multipliers).Json("multipliers");
    type.Field("DrawConfigs", &RandomRewardConfigData::DrawConfigs).Json("draw_configs");
}

} // namespace Pellan::PellanKeltaIntegration::Load

void kit::JsonConverter<Pellan::PellanKeltaIntegration::Load::RandomRewardConfigData>::Write(JsonWriter& writer,
                                                                                           const Value& value) {
    // The copy supplies a pointer to a non-const record without casting away the const of value.
    Value copy = value;
    kit::JsonRecordCodec::Write(writer, kit::TypeOf<Value>(), &copy);
}

void kit::JsonConverter<Pellan::PellanKeltaIntegration::Load::RandomRewardConfigData>::Read(const JsonValue& json,
                                                                                          Value& value,
                                                                                          JsonReadContext& ctx) {
    // A JSON null keeps the current tables and reports no error.
    if (json.IsNull()) {
        return;
    }
    // Starts from the current tables, so a field the codec leaves alone keeps its present value,
    // and a failed read never touches value.
    Value read = value;
    // The context may already hold errors from elsewhere in the document, so the count is compared
    // rather than tested for zero.
    const size_t errorsBefore = ctx.ErrorCount();
    kit::JsonRecordCodec::Read(json, kit::TypeOf<Value>(), &read, ctx);
    if (ctx.ErrorCount() != errorsBefore) {
        return;
    }
    // Tables that no draw could use would fail every grant that draws.
    const std::string fault = read.FindFault();
    if (!fault.empty()) {
        ctx.Error("The random reward tables cannot be drawn from: " + fault);
        return;
    }
    value = std::move(read);
}
