#pragma once

#include <optional>

#include "game/data/player/ItemUnlockUtility.h"

namespace Game::Menus {
class XpToRankIconMap;
}
namespace kit {
class SignalBus;
}

namespace Game::Meta {

// What the three unlock progress handlers share: at most one registered view
// of their kind, which they hand each rank update to, and where they read
// the rank records and the player's state.
template <class TView> class ProgressHandler {
public:
    // Replaces the view registered before.
    void RegisterProgressView(TView& view) { _progressView = &view; }
    // Clears the registered view; with a view given, only when it is that
    // one, so a view going away never takes a newer one's place with it.
    void UnregisterProgressView(const TView* view = nullptr) {
        if (!view || view == _progressView) {
            _progressView = nullptr;
        }
    }
    TView* ProgressView() const { return _progressView; }

    Menus::XpToRankIconMap* RankMap() const { return _rankMap; }
    // The player's state as the game holds it (UnlockSources::Current),
    // unless a test hands in its own.
    UnlockSources Sources() const { return _sources ? *_sources : UnlockSources::Current(); }

    // For a handler built by hand.
    void Use(kit::SignalBus* bus, Menus::XpToRankIconMap* rankMap, std::optional<UnlockSources> sources = {}) {
        _bus = bus;
        _rankMap = rankMap;
        _sources = sources;
    }

protected:
    TView* _progressView = nullptr;
    kit::SignalBus* _bus = nullptr;
    Menus::XpToRankIconMap* _rankMap = nullptr;
    std::optional<UnlockSources> _sources;
};

} // namespace Game::Meta
