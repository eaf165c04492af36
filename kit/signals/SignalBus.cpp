#include "kit/signals/SignalBus.h"

#include <algorithm>
#include <array>
#include <optional>

#include "kit/core/Log.h"
#include "kit/core/ScratchList.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalDeclarations.h"

namespace kit {
namespace {
uint64_t NextSubscriptionId() {
    static uint64_t next = 0;
    return ++next;
}
} // namespace

struct SignalBus::Channel {
    struct Subscriber {
        uint64_t id;
        Handler handler;
        HandlerKey key;
        const SignalBus* via;
        bool active = true;
    };

    const TypeKey* type = nullptr;
    std::vector<SignalInterface> interfaces;
    // Boxed so that a handler keeps its address while another handler
    // subscribes during a fire and the list grows.
    std::vector<std::unique_ptr<Subscriber>> subscribers;
    int firing = 0;
    bool needsCompaction = false;

    void Deliver(const void* signal) {
        struct Depth {
            Channel& channel;
            explicit Depth(Channel& c) : channel(c) { ++channel.firing; }
            ~Depth() {
                if (--channel.firing == 0 && channel.needsCompaction) {
                    channel.Compact();
                }
            }
        } depth(*this);
        // Subscribers added from here on wait for the next fire.
        const size_t count = subscribers.size();
        for (size_t i = 0; i < count; ++i) {
            Subscriber* subscriber = subscribers[i].get();
            if (subscriber->active) {
                subscriber->handler(signal);
            }
        }
    }

    template <class Predicate>
    void Deactivate(Predicate matches) {
        for (auto& subscriber : subscribers) {
            if (subscriber->active && matches(*subscriber)) {
                subscriber->active = false;
                needsCompaction = true;
            }
        }
        // Entries stay while any fire walks the list: indices must not move,
        // and a handler that removes itself is still running.
        if (firing == 0 && needsCompaction) {
            Compact();
        }
    }

    // Moves the removed subscribers out, then ends their handlers, whose
    // destructors may touch the bus; their boxes are kept for later
    // subscribers (weapons subscribe and leave once a shot).
    void Compact() {
        needsCompaction = false;
        size_t kept = 0;
        for (size_t i = 0; i < subscribers.size(); ++i) {
            if (subscribers[i]->active) {
                if (i != kept) {
                    std::swap(subscribers[i], subscribers[kept]);
                }
                ++kept;
            }
        }
        // A compaction from a handler's destructor below finds the scratch
        // list taken and makes its own.
        std::vector<std::unique_ptr<Subscriber>> dead;
        dead.swap(deadScratch);
        dead.insert(dead.end(), std::make_move_iterator(subscribers.begin() + static_cast<std::ptrdiff_t>(kept)),
                    std::make_move_iterator(subscribers.end()));
        subscribers.erase(subscribers.begin() + static_cast<std::ptrdiff_t>(kept), subscribers.end());
        for (auto& box : dead) {
            Handler ended = std::move(box->handler);
        }
        for (auto& box : dead) {
            if (spares.size() < maxSpares) {
                spares.push_back(std::move(box));
            }
        }
        dead.clear();
        if (dead.capacity() > deadScratch.capacity()) {
            dead.swap(deadScratch);
        }
    }

    std::unique_ptr<Subscriber> Take(Subscriber fields) {
        if (spares.empty()) {
            return std::make_unique<Subscriber>(std::move(fields));
        }
        std::unique_ptr<Subscriber> box = std::move(spares.back());
        spares.pop_back();
        *box = std::move(fields);
        return box;
    }

    static constexpr size_t maxSpares = 64;
    std::vector<std::unique_ptr<Subscriber>> spares;
    std::vector<std::unique_ptr<Subscriber>> deadScratch;
};

SignalBus::SignalBus() = default;

SignalBus::SignalBus(SignalBus* parent) : _parent(parent) {
    if (_parent) {
        _parent->_children.push_back(this);
    }
}

SignalBus::~SignalBus() {
    if (_declarations) {
        _declarations->Detach(*this);
    }
    // A handler may tear the bus down in the middle of a fire; the rest of
    // that fire must not reach handlers of a dead scene.
    for (auto& [type, channel] : _channels) {
        channel->Deactivate([](const Channel::Subscriber&) { return true; });
    }
    // A scene's services may hold subscriptions on the project's channels; they go with the scene.
    for (SignalBus* ancestor = _parent; ancestor; ancestor = ancestor->_parent) {
        for (auto& [type, channel] : ancestor->_channels) {
            channel->Deactivate([this](const Channel::Subscriber& s) { return s.via == this; });
        }
    }
    if (_parent) {
        auto& siblings = _parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    for (SignalBus* child : _children) {
        child->_parent = nullptr;
    }
}

void SignalBus::Inject(DiContainer& container) {
    if (!_parent) {
        if (DiContainer* parentContainer = container.Parent()) {
            _parent = parentContainer->TryResolve<SignalBus>();
            if (_parent) {
                _parent->_children.push_back(this);
            }
        }
    }
    if (!_declarations) {
        _declarations = &container.Extension<SignalDeclarations>();
        _declarations->Attach(*this);
    }
}

void SignalBus::Declare(const TypeKey& type, const std::vector<SignalInterface>& interfaces) {
    auto declare = [this](const TypeKey& key) -> Channel& {
        auto& channel = _channels[&key];
        if (!channel) {
            channel = std::make_shared<Channel>();
            channel->type = &key;
        }
        return *channel;
    };
    Channel& channel = declare(type);
    for (const auto& added : interfaces) {
        declare(*added.type);
        const bool known = std::any_of(channel.interfaces.begin(), channel.interfaces.end(),
                                       [&added](const SignalInterface& i) { return i.type == added.type; });
        if (!known) {
            channel.interfaces.push_back(added);
        }
    }
}

std::shared_ptr<SignalBus::Channel> SignalBus::FindChannel(const TypeKey& type) const {
    for (const SignalBus* bus = this; bus; bus = bus->_parent) {
        auto found = bus->_channels.find(&type);
        if (found != bus->_channels.end()) {
            return found->second;
        }
    }
    return nullptr;
}

bool SignalBus::FireRaw(const TypeKey& type, const void* signal, bool abstract, bool required) {
    // Held for the whole fire: a handler may tear down the container, and with it this bus.
    std::shared_ptr<Channel> channel = FindChannel(type);
    if (!channel) {
        if (required) {
            Log::Error("Fired undeclared signal '" + type.name + "'");
        }
        return false;
    }
    if (!abstract || channel->interfaces.empty()) {
        channel->Deliver(signal);
        return true;
    }
    // Weapons fire their spawn signals in the abstract form many times a
    // frame: the first targets are kept on the stack (every signal so far has
    // fewer), the rest in a reused list, never in a list made per fire. A
    // handler that fires again takes its own.
    using Target = std::pair<std::shared_ptr<Channel>, const void*>;
    constexpr size_t inlineTargets = 8;
    std::array<Target, inlineTargets> near;
    std::optional<ScratchList<Target>> far;
    size_t count = 0;
    auto add = [&](std::shared_ptr<Channel> target, const void* payload) {
        if (count < inlineTargets) {
            near[count] = Target(std::move(target), payload);
        } else {
            if (!far) {
                far.emplace();
            }
            (**far).emplace_back(std::move(target), payload);
        }
        ++count;
    };
    add(channel, signal);
    for (const auto& target : channel->interfaces) {
        if (auto interfaceChannel = FindChannel(*target.type)) {
            add(std::move(interfaceChannel), target.cast(signal));
        }
    }
    for (size_t i = 0; i < count && i < inlineTargets; ++i) {
        near[i].first->Deliver(near[i].second);
    }
    if (far) {
        for (auto& [target, payload] : **far) {
            target->Deliver(payload);
        }
    }
    return true;
}

Disposable SignalBus::SubscribeRaw(const TypeKey& type, Handler handler, HandlerKey key) {
    std::shared_ptr<Channel> channel = FindChannel(type);
    if (!channel) {
        Log::Error("Subscribed to undeclared signal '" + type.name + "'");
        return Disposable();
    }
    const uint64_t id = NextSubscriptionId();
    channel->subscribers.push_back(channel->Take(Channel::Subscriber{id, std::move(handler), key, this}));
    std::weak_ptr<Channel> weak = channel;
    return Disposable([weak, id] {
        if (auto alive = weak.lock()) {
            alive->Deactivate([id](const Channel::Subscriber& s) { return s.id == id; });
        }
    });
}

void SignalBus::UnsubscribeRaw(const TypeKey& type, const HandlerKey& key) {
    if (std::shared_ptr<Channel> channel = FindChannel(type)) {
        channel->Deactivate([&key](const Channel::Subscriber& s) { return s.key == key; });
    }
}

} // namespace kit
