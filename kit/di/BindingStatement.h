#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "kit/di/DiFwd.h"
#include "kit/di/TypeKey.h"

namespace kit {

// What a binding's source hands back when the container asks for its object.
struct Produced {
    void* object = nullptr;                            // points to the binding's concrete type
    std::shared_ptr<void> owned;                       // set when the container keeps the object alive
    void (*inject)(DiContainer&, void*) = nullptr;     // set when the container built it
};

// One line of an installer, as the builder left it. Copied without its object
// into child containers when the line asks for that.
struct BindingStatement {
    struct Contract {
        const TypeKey* type = nullptr;
        void* (*cast)(void*) = nullptr; // concrete pointer -> contract pointer (base offsets differ)
        void* cached = nullptr;         // the cast result, once produced
        bool bound = true;              // false once unbound
    };
    using Producer = std::function<Produced(DiContainer& owner)>;
    using Validator =
        std::function<void(DiContainer& owner, const BindingStatement& self, std::vector<std::string>& problems)>;

    const TypeKey* concrete = nullptr;
    std::vector<Contract> contracts;
    Producer produce;
    Validator validate;
    const char* source = "new";
    const std::type_info* whenInjectedInto = nullptr;
    bool nonLazy = false;
    bool copyIntoSubContainers = false;
    bool shareByType = false;

    // State of this container's copy.
    void* instance = nullptr;
    bool constructing = false;
    size_t order = 0;

    std::unique_ptr<BindingStatement> CopyConfiguration() const {
        auto copy = std::make_unique<BindingStatement>();
        copy->concrete = concrete;
        copy->contracts = contracts;
        for (auto& contract : copy->contracts) {
            contract.cached = nullptr;
        }
        copy->produce = produce;
        copy->validate = validate;
        copy->source = source;
        copy->whenInjectedInto = whenInjectedInto;
        copy->nonLazy = nonLazy;
        copy->copyIntoSubContainers = copyIntoSubContainers;
        copy->shareByType = shareByType;
        return copy;
    }
};

} // namespace kit
