/*
 * Plays the SDK's cross promotion from a list of campaigns held in memory. Show posts a delayed
 * call that decides the outcome only when it runs, from the settings, the start-up flag and the
 * campaigns loaded by then. A generation counter, raised by both Show and Hide, silences calls
 * that have been overtaken.
 */
#include "backends/publisher/LocalCrossPromotion.h"

#include <nlohmann/json.hpp>

#include "kit/core/Log.h"
#include "kit/json/JsonDocument.h"

namespace backends {

// Only a reference to the settings is kept, so they must outlive this object.
LocalCrossPromotion::LocalCrossPromotion(kit::MainLoop& loop, const PublisherSdkSettings& settings)
    : _settings(settings), _calls(loop) {}

void LocalCrossPromotion::LoadCampaigns(const std::string& text, const std::string& source) {
    _campaigns.clear();
    kit::JsonDocument document = kit::JsonDocument::Parse(text);
    const nlohmann::ordered_json* root = document.Ok() ? document.Root().Raw() : nullptr;
    auto list = root && root->is_object() ? root->find("campaigns") : nlohmann::ordered_json::const_iterator();
    // The tests run left to right, so the empty iterator made for a missing or non-object root is
    // never compared.
    if (!root || !root->is_object() || list == root->end() || !list->is_array()) {
        kit::Log::Error("Cross promotion: " + source + " has no \"campaigns\" list" +
                        (document.Ok() ? std::string() : " (" + document.Error().ToString() + ")") +
                        "; nothing will be promoted");
        return;
    }
    for (const auto& node : *list) {
        CrossPromoAsset asset;
        if (node.is_object()) {
            asset.Id = node.value("id", std::string());
            asset.Title = node.value("title", std::string());
            asset.StoreUrl = node.value("storeUrl", std::string());
        }
        // An entry that is not an object keeps its empty id and is dropped here too.
        if (asset.Id.empty()) {
            kit::Log::Error("Cross promotion: a campaign without an id in " + source + "; left out");
            continue;
        }
        _campaigns.push_back(std::move(asset));
    }
}

void LocalCrossPromotion::Show(std::function<void(const CrossPromoAsset&)> onSuccess,
                               std::function<void(CrossPromoFailure)> onFailure) {
    // After two Shows in a row the first call holds 1 and the second 2; the first then finds 1 !=
    // 2 and stays silent.
    const uint64_t generation = ++_generation;
    _calls.Post(_settings.crossPromoFrames,
                [this, generation, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
                    if (generation != _generation) {
                        return; // hidden (or shown again) before it appeared
                    }
                    // A failure set in the settings wins over the real state; after it, a missing
                    // start-up is reported before an empty list.
                    std::optional<CrossPromoFailure> failure = _settings.crossPromoFailure;
                    if (!failure && !_sdkStarted) {
                        failure = CrossPromoFailure::NotInitialized;
                    }
                    if (!failure && _campaigns.empty()) {
                        failure = CrossPromoFailure::NoCampaign;
                    }
                    if (failure) {
                        _showing = false;
                        if (onFailure) {
                            onFailure(*failure);
                        }
                        return;
                    }
                    // With two campaigns, _next of 0, 1, 2 picks entries 0, 1, 0; failed shows do
                    // not advance it. The copy stays valid even if onSuccess loads a new list.
                    const CrossPromoAsset asset = _campaigns[_next++ % _campaigns.size()];
                    _showing = true;
                    ++_shown;
                    if (onSuccess) {
                        onSuccess(asset);
                    }
                });
}

void LocalCrossPromotion::Hide() {
    ++_generation;
    _showing = false;
}

} // namespace backends
