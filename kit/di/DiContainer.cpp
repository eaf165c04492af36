#include "kit/di/DiContainer.h"

#include <algorithm>
#include <exception>

#include "kit/core/Log.h"
#include "kit/di/IHierarchySource.h"

namespace kit {
namespace {

// The types being built or injected right now, innermost last. One thread runs
// the game, so one stack serves every container.
std::vector<const std::type_info*>& Askers() {
    static thread_local std::vector<const std::type_info*> askers;
    return askers;
}

const std::type_info* CurrentAsker() {
    const auto& askers = Askers();
    return askers.empty() ? nullptr : askers.back();
}

// Built with appends: g++ 12 warns falsely (-Wrestrict) on "'" + name + "'" at -O2.
std::string Quoted(std::string_view name) {
    std::string quoted;
    quoted.reserve(name.size() + 2);
    quoted += '\'';
    quoted += name;
    quoted += '\'';
    return quoted;
}

std::string AskerChain() {
    std::string chain;
    for (const auto* type : Askers()) {
        if (!chain.empty()) {
            chain += " -> ";
        }
        chain += ReadableTypeName(*type);
    }
    return chain;
}

bool HasBoundContract(const BindingStatement& statement, const TypeKey& type) {
    for (const auto& contract : statement.contracts) {
        if (contract.bound && contract.type == &type) {
            return true;
        }
    }
    return false;
}

bool Matches(const BindingStatement& statement, const std::type_info* asker) {
    return !statement.whenInjectedInto || (asker && *asker == *statement.whenInjectedInto);
}

} // namespace

DiContainer::AskerScope::AskerScope(const std::type_info& type) { Askers().push_back(&type); }
DiContainer::AskerScope::~AskerScope() { Askers().pop_back(); }

DiContainer::DiContainer(std::string name) : DiContainer(nullptr, std::move(name), true) {}

DiContainer::DiContainer(DiContainer* parent, std::string name, bool runsLifecycle)
    : _name(std::move(name)), _parent(parent), _runsLifecycle(runsLifecycle) {
    if (!_parent) {
        return;
    }
    _parent->_children.push_back(this);
    // The parent's own copies carry the flag too, so grandchildren get them as well.
    for (const auto& statement : _parent->_statements) {
        if (statement->copyIntoSubContainers) {
            AddStatement(statement->CopyConfiguration());
        }
    }
}

DiContainer::~DiContainer() {
    _destroying = true;
    if (_runsLifecycle) {
        const TypeKey& disposable = TypeKeyOf<IDisposable>();
        std::vector<IDisposable*> done;
        for (size_t i = _produced.size(); i-- > 0;) {
            BindingStatement& statement = *_produced[i];
            for (const auto& contract : statement.contracts) {
                if (!contract.bound || contract.type != &disposable) {
                    continue;
                }
                auto* target = static_cast<IDisposable*>(contract.cast(statement.instance));
                if (std::find(done.begin(), done.end(), target) != done.end()) {
                    continue;
                }
                done.push_back(target);
                // A failing Dispose must not stop the others or escape a destructor.
                try {
                    target->Dispose();
                } catch (const std::exception& error) {
                    Log::Error("Dispose of " + Quoted(statement.concrete->name) + " in container " + Quoted(_name) +
                               " failed: " + error.what());
                }
            }
        }
    }
    while (!_owned.empty()) {
        std::shared_ptr<void> last = std::move(_owned.back());
        _owned.pop_back();
        last.reset();
    }
    for (DiContainer* child : _children) {
        Log::Error("Container " + Quoted(_name) + " is destroyed before its child " + Quoted(child->_name));
        child->_parent = nullptr;
    }
    if (_parent) {
        auto& siblings = _parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
}

std::unique_ptr<DiContainer> DiContainer::CreateSubContainer(std::string name) {
    return std::unique_ptr<DiContainer>(new DiContainer(this, std::move(name), true));
}

std::shared_ptr<DiContainer> DiContainer::CreateInternalSubContainer(std::string name) {
    return std::shared_ptr<DiContainer>(new DiContainer(this, _name + "/" + name, false));
}

void DiContainer::Install(Installer& installer) { installer.InstallBindings(*this); }

void DiContainer::OnPostInstall(std::function<void()> handler) {
    if (!_installing) {
        Log::Warning("Post-install handler added to container " + Quoted(_name) + " after its installers ran");
        return;
    }
    _postInstall.push_back(std::move(handler));
}

bool DiContainer::IsStartUpBinding(const BindingStatement& statement) const {
    bool bound = false;
    for (const auto& contract : statement.contracts) {
        bound = bound || contract.bound;
    }
    return bound && (statement.nonLazy ||
                     (_runsLifecycle && HasBoundContract(statement, TypeKeyOf<IInitializable>())));
}

void DiContainer::Start() {
    if (_started || !_installing) {
        Log::Warning("Container " + Quoted(_name) + " was started twice");
        return;
    }
    _installing = false;
    auto handlers = std::move(_postInstall);
    _postInstall.clear();
    for (auto& handler : handlers) {
        handler();
    }
    // By index: building a service may add bindings.
    for (size_t i = 0; i < _statements.size(); ++i) {
        if (IsStartUpBinding(*_statements[i])) {
            Produce(*_statements[i]);
        }
    }
    while (!_injectQueue.empty()) {
        auto queue = std::move(_injectQueue);
        _injectQueue.clear();
        for (auto& injection : queue) {
            injection();
        }
    }
    _started = true;
    if (!_runsLifecycle) {
        return;
    }
    auto found = _contracts.find(&TypeKeyOf<IInitializable>());
    if (found == _contracts.end()) {
        return;
    }
    const auto refs = found->second.refs; // Initialize may bind more
    std::vector<IInitializable*> done;
    for (const auto& ref : refs) {
        auto* target = static_cast<IInitializable*>(ProduceContract(ref));
        if (std::find(done.begin(), done.end(), target) == done.end()) {
            done.push_back(target);
            target->Initialize();
        }
    }
}

void DiContainer::AddInjection(std::function<void()> injection) {
    if (_started) {
        injection();
    } else {
        _injectQueue.push_back(std::move(injection));
    }
}

IHierarchySource* DiContainer::FindHierarchySource() const {
    for (const DiContainer* container = this; container; container = container->_parent) {
        if (container->_hierarchy) {
            return container->_hierarchy;
        }
    }
    return nullptr;
}

BindingStatement& DiContainer::AddStatement(std::unique_ptr<BindingStatement> statement) {
    statement->order = ++_nextOrder;
    BindingStatement& added = *statement;
    _statements.push_back(std::move(statement));
    for (size_t i = 0; i < added.contracts.size(); ++i) {
        if (added.contracts[i].bound) {
            auto& entry = _contracts[added.contracts[i].type];
            entry.refs.push_back({&added, i});
            entry.single = nullptr;
        }
    }
    return added;
}

bool DiContainer::PickMatch(const std::vector<ContractRef>& refs, const TypeKey& type, ContractRef& out) const {
    if (refs.size() == 1 && !refs.front().statement->whenInjectedInto) {
        out = refs.front();
        return true;
    }
    const std::type_info* asker = CurrentAsker();
    const ContractRef* conditional = nullptr;
    const ContractRef* plain = nullptr;
    int conditionalCount = 0;
    int plainCount = 0;
    for (const auto& ref : refs) {
        if (!ref.statement->whenInjectedInto) {
            plain = plain ? plain : &ref;
            ++plainCount;
        } else if (Matches(*ref.statement, asker)) {
            conditional = conditional ? conditional : &ref;
            ++conditionalCount;
        }
    }
    const int count = conditionalCount > 0 ? conditionalCount : plainCount;
    if (count > 1) {
        throw DiError("Found " + std::to_string(count) + " bindings for " + Quoted(type.name) + " in container " +
                      Quoted(_name) + " where one was expected" +
                      (asker ? " (asked by " + Quoted(ReadableTypeName(*asker)) + ")" : std::string()) +
                      "; ResolveAll gives them all");
    }
    if (conditional || plain) {
        out = conditional ? *conditional : *plain;
        return true;
    }
    return false;
}

void* DiContainer::ResolveRaw(const TypeKey& type, bool required, Lookup lookup) {
    if (_installing) {
        WarnResolveWhileInstalling(type);
    }
    for (DiContainer* container = this; container; container = container->_parent) {
        auto found = container->_contracts.find(&type);
        if (found != container->_contracts.end()) {
            if (void* single = found->second.single) {
                return single;
            }
            ContractRef ref;
            if (container->PickMatch(found->second.refs, type, ref)) {
                void* result = container->ProduceContract(ref);
                // Looked up again: producing may have bound more and moved the table.
                auto entry = container->_contracts.find(&type);
                if (entry != container->_contracts.end() && entry->second.refs.size() == 1 &&
                    !entry->second.refs.front().statement->whenInjectedInto) {
                    entry->second.single = result;
                }
                return result;
            }
        }
        if (lookup == Lookup::Local) {
            break;
        }
    }
    if (required) {
        ThrowMissing(type);
    }
    return nullptr;
}

void DiContainer::ResolveAllRaw(const TypeKey& type, Lookup lookup, std::vector<void*>& out) {
    if (_installing) {
        WarnResolveWhileInstalling(type);
    }
    const std::type_info* asker = CurrentAsker();
    for (DiContainer* container = this; container; container = container->_parent) {
        auto found = container->_contracts.find(&type);
        if (found != container->_contracts.end()) {
            const auto refs = found->second.refs; // producing may bind more
            for (const auto& ref : refs) {
                if (Matches(*ref.statement, asker)) {
                    out.push_back(container->ProduceContract(ref));
                }
            }
        }
        if (lookup == Lookup::Local) {
            break;
        }
    }
}

bool DiContainer::HasBindingRaw(const TypeKey& type, Lookup lookup) const {
    const std::type_info* asker = CurrentAsker();
    for (const DiContainer* container = this; container; container = container->_parent) {
        auto found = container->_contracts.find(&type);
        if (found != container->_contracts.end()) {
            for (const auto& ref : found->second.refs) {
                if (Matches(*ref.statement, asker)) {
                    return true;
                }
            }
        }
        if (lookup == Lookup::Local) {
            break;
        }
    }
    return false;
}

bool DiContainer::UnbindRaw(const TypeKey& type) {
    auto found = _contracts.find(&type);
    if (found == _contracts.end()) {
        return false;
    }
    for (const auto& ref : found->second.refs) {
        ref.statement->contracts[ref.index].bound = false;
    }
    _contracts.erase(found);
    return true;
}

void* DiContainer::ProduceContract(ContractRef ref) {
    auto* contract = &ref.statement->contracts[ref.index];
    if (contract->cached) {
        return contract->cached;
    }
    void* object = Produce(*ref.statement);
    contract = &ref.statement->contracts[ref.index];
    contract->cached = contract->cast(object);
    return contract->cached;
}

void* DiContainer::Produce(BindingStatement& statement) {
    if (statement.instance) {
        return statement.instance;
    }
    if (statement.shareByType) {
        auto found = _sharedByType.find(statement.concrete);
        if (found != _sharedByType.end() && found->second != &statement) {
            BindingStatement& first = *found->second;
            if (!first.instance && first.constructing) {
                throw DiError("Circular dependency while constructing " + Quoted(statement.concrete->name) + " (" +
                              AskerChain() + "); resolve one side in Inject instead of the constructor");
            }
            if (first.instance) {
                statement.instance = first.instance;
                return statement.instance;
            }
        }
    }
    if (statement.constructing) {
        throw DiError("Circular dependency while constructing " + Quoted(statement.concrete->name) + " (" +
                      AskerChain() + "); resolve one side in Inject instead of the constructor");
    }
    if (_destroying) {
        throw DiError("Container " + Quoted(_name) + " is being destroyed and cannot build " +
                      Quoted(statement.concrete->name));
    }
    const bool claimsType = statement.shareByType && _sharedByType.emplace(statement.concrete, &statement).second;
    Produced produced;
    {
        struct Reset {
            DiContainer& container;
            BindingStatement& statement;
            bool claimsType;
            ~Reset() {
                statement.constructing = false;
                if (claimsType && !statement.instance) {
                    container._sharedByType.erase(statement.concrete);
                }
            }
        };
        statement.constructing = true;
        AskerScope asker(statement.concrete->info);
        Reset reset{*this, statement, claimsType};
        produced = statement.produce(*this);
        if (!produced.object) {
            throw DiError("The source of " + Quoted(statement.concrete->name) + " delivered nothing");
        }
        // Stored before injection, so that a cycle through Inject finds this object.
        statement.instance = produced.object;
    }
    // Recorded once built and injected: what it resolved while being built
    // finished first, so tear-down (newest first) reaches it afterwards.
    auto record = [this, &statement, &produced] {
        if (produced.owned) {
            _owned.push_back(std::move(produced.owned));
        }
        _produced.push_back(&statement);
    };
    if (produced.inject) {
        try {
            produced.inject(*this, statement.instance);
        } catch (...) {
            record(); // keep what is stored alive
            throw;
        }
    }
    record();
    return statement.instance;
}

void DiContainer::WarnResolveWhileInstalling(const TypeKey& type) const {
    Log::Warning("Resolving " + Quoted(type.name) + " while the installers of container " + Quoted(_name) +
                 " still run");
}

void DiContainer::ThrowMissing(const TypeKey& type) const {
    const std::type_info* asker = CurrentAsker();
    std::string message = "No binding for " + Quoted(type.name) + " in container " + Quoted(_name) +
                          (_parent ? " or its parents" : "");
    if (asker) {
        message += " (asked by " + Quoted(ReadableTypeName(*asker));
        if (Askers().size() > 1) {
            message += ", while building " + AskerChain();
        }
        message += ")";
    } else {
        message += " (asked directly)";
    }
    throw DiError(message);
}

std::string DiContainer::Describe(const BindingStatement& statement) const {
    return Quoted(statement.concrete->name) + " (binding " + std::to_string(statement.order) + " of container " +
           Quoted(_name) + ")";
}

void DiContainer::CollectProblems(std::vector<std::string>& problems) {
    for (const auto& statement : _statements) {
        if (IsStartUpBinding(*statement) && statement->validate) {
            statement->validate(*this, *statement, problems);
        }
    }
}

int DiContainer::Validate() {
    std::vector<std::string> problems;
    CollectProblems(problems);
    for (const auto& problem : problems) {
        Log::Error("Container validation: " + problem);
    }
    return static_cast<int>(problems.size());
}

std::vector<std::string> DiContainer::DescribeBindings() const {
    std::vector<std::string> lines;
    for (const auto& statement : _statements) {
        std::string contracts;
        for (const auto& contract : statement->contracts) {
            if (contract.bound) {
                contracts += (contracts.empty() ? "" : ", ") + contract.type->name;
            }
        }
        std::string line = std::to_string(statement->order) + ". " + statement->concrete->name + " as {" + contracts +
                           "} from " + statement->source + (statement->nonLazy ? ", at once" : ", on use");
        if (statement->whenInjectedInto) {
            line += ", only into " + ReadableTypeName(*statement->whenInjectedInto);
        }
        if (statement->copyIntoSubContainers) {
            line += ", copied into sub-containers";
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace kit
