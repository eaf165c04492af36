#pragma once

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engine/math/MathTypes.h"
#include "game/battle/units/navigation/AStar.h"
#include "game/battle/units/navigation/QuadTree.h"
#include "game/battle/units/world/TreeUnit.h"
#include "kit/ecs/Pool.h"
#include "kit/ecs/Systems.h"
#include "kit/ecs/World.h"
#include "kit/tasks/Task.h"

namespace kit::ecs {
class Filter;
}

namespace Game::Units {

struct EngineRefsComponent;
struct MoveComponent;

// Once per physics step: steers every ship towards the nearest point of its
// path with a forward force and a turning torque, and eases the hull's roll
// into the turn. Every update interval it also puts each ship's footprint in
// the navigation map again and asks for a new path per ship; the searches of
// one update are spread 0.05 s of real time apart, in filter order, and each
// finished path is handed to its ship on a later step.
class UnitsMoveSystem final : public kit::ecs::IRunSystem {
public:
    using QuadTreeType = Navigation::QuadTree<TreeUnit>;
    using PathResult = std::pair<std::vector<engine::Vector3>, kit::ecs::PackedEntity>;

    // Seconds between navigation updates in a level.
    static constexpr float NavigationUpdateInterval = 2.0f;
    static constexpr float FirstStepSpeedFactor = 1.3f;
    static constexpr float RequestSpacing = 0.05f;
    static constexpr int MaxSearchIterations = 100;

    UnitsMoveSystem(QuadTreeType& quadTree, float updateInterval);
    ~UnitsMoveSystem() override;

    void Run(kit::ecs::Systems& systems) override;

    void UpdateQuadTree(kit::ecs::Filter& filter, kit::ecs::Pool<EngineRefsComponent>& refs);
    kit::Task<PathResult> UpdatePath(engine::Vector3 myPosition, engine::Vector3 stemPosition,
                                     engine::Vector2 targetPosition, TreeUnit* treeUnit,
                                     kit::ecs::PackedEntity entity, int index);
    // The points where the chain enters its second to last cell, at the
    // height of `position`; one cell gives none.
    static std::vector<engine::Vector3> ConvertAStarPath(const QuadTreeType& quadTree,
                                                        const QuadTreeType::NodeList& cells,
                                                        engine::Vector3 position);
    // Debug lines only.
    static void DrawPath(const std::vector<engine::Vector3>& points);

    // Path requests not yet handed to their ships.
    size_t PendingTaskCount() const { return _pendingCount; }

private:
    struct PathTask {
        kit::ecs::PackedEntity Entity;
        kit::Task<PathResult> Task;
    };
    // The requests of one entity id, oldest first. A ship can have several
    // under way: with many ships the staggered searches of one update reach
    // past the next one.
    using TaskList = std::vector<PathTask>;

    void DropTasksOfGoneEntities(kit::ecs::World& world, const kit::ecs::Filter& filter);
    void AddTask(kit::ecs::PackedEntity entity, kit::Task<PathResult> task);
    void Collect(kit::ecs::PackedEntity entity, MoveComponent& move);

    QuadTreeType& _quadTree;
    QuadTreeType::AStar _aStar;
    float _updateInterval;
    float _timeFromLastUpdate = std::numeric_limits<float>::infinity();
    // Indexed by entity id, so a ship finds its requests without a search;
    // the lists keep their room when emptied, so a warm level allocates no
    // list again.
    std::vector<TaskList> _tasksByEntity;
    size_t _pendingCount = 0;
    // The filter's removal count at the last look for gone ships; none yet.
    uint64_t _removalsSeen = std::numeric_limits<uint64_t>::max();
    bool _everUpdated = false;
    kit::ecs::Systems* _systems = nullptr;
    kit::ecs::Filter* _filter = nullptr;
};

} // namespace Game::Units
