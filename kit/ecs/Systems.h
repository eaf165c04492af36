#pragma once

#include <memory>
#include <vector>

namespace kit::ecs {

class World;
class Systems;

// A system implements any of the three stages it takes part in.
class ISystem {
public:
    virtual ~ISystem() = default;
};

class IInitSystem : public virtual ISystem {
public:
    virtual void Init(Systems& systems) = 0;
};

class IRunSystem : public virtual ISystem {
public:
    virtual void Run(Systems& systems) = 0;
};

class IDestroySystem : public virtual ISystem {
public:
    virtual void Destroy(Systems& systems) = 0;
};

// An ordered group of systems on one world, driven by its owner: Init() once,
// Run() per frame or physics step, Destroy() once. Init and Run go in the
// order the systems were added, Destroy in reverse, so a system may rely on
// the ones added before it during its whole life.
//
// The group watches its world: once the world is gone, Run() and Destroy()
// log one error for the group and do nothing, so a group left behind by a
// level unload can never reach into freed components. Run() before Init()
// and Add() after it log one error as well. Letting the group go without
// Destroy() runs no Destroy hooks. Exceptions from systems pass through.
class Systems {
public:
    explicit Systems(World& world);
    ~Systems();
    Systems(const Systems&) = delete;
    Systems& operator=(const Systems&) = delete;

    World& GetWorld() const { return *_world; }
    bool IsWorldAlive() const { return !_worldLife.expired(); }

    Systems& Add(std::unique_ptr<ISystem> system);
    void Init();
    void Run();
    void Destroy();

    size_t GetSystemsCount() const { return _all.size(); }

private:
    enum class State { Created, Initialized, Destroyed };
    void ReportOnce(const char* what);

    World* _world;
    std::weak_ptr<const int> _worldLife;
    std::vector<std::unique_ptr<ISystem>> _all;
    std::vector<IRunSystem*> _run;
    State _state = State::Created;
    bool _reported = false;
};

} // namespace kit::ecs
