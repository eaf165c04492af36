#pragma once

#include <string>

#include "game/battle/units/navigation/IQuadTreeObject.h"
#include "kit/core/CoreFwd.h"

namespace Game::Units {

// A unit's item in the navigation quadtree.
class TreeUnit final : public Navigation::IQuadTreeObject {
public:
    // A fresh item of the running loop; its Guid comes from the loop's
    // seeded source, so two runs of one level name their items alike.
    TreeUnit();
    explicit TreeUnit(kit::MainLoop& loop);

    const std::string& Guid() const override { return _guid; }
    void SetGuid(std::string guid) override { _guid = std::move(guid); }
    engine::Vector2 Position() const override { return _position; }
    void SetPosition(engine::Vector2 position) override { _position = position; }
    engine::Rect Bounds() const override { return _bounds; }
    void SetBounds(const engine::Rect& bounds) override { _bounds = bounds; }
    bool Blocker() const override { return _blocker; }
    void SetBlocker(bool blocker) override { _blocker = blocker; }

private:
    std::string _guid;
    engine::Rect _bounds{};
    engine::Vector2 _position{0.0f};
    bool _blocker = false;
};

} // namespace Game::Units
