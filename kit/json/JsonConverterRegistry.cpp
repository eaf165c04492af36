/*
 * Holds the process-wide table of run-time JSON converters, with a counter that moves on each
 * change. The header's cached lookup compares that counter before reusing its pointer.
 */
#include "kit/json/JsonConverterRegistry.h"

#include <memory>
#include <unordered_map>

namespace kit {
namespace {

struct ConverterState {
    std::unordered_map<std::type_index, std::unique_ptr<JsonConverterRegistry::Converter>> converters;
    uint64_t generation = 0;
};

ConverterState& State() {
    static ConverterState state;
    return state;
}

} // namespace

void JsonConverterRegistry::Register(std::type_index type, Converter converter) {
    auto& state = State();
    state.converters[type] = std::make_unique<Converter>(std::move(converter));
    // Counts a replacement too: the assignment above freed the old converter, so a cached pointer
    // to it has to be looked up again.
    ++state.generation;
}

void JsonConverterRegistry::Unregister(std::type_index type) {
    auto& state = State();
    if (state.converters.erase(type) > 0) {
        ++state.generation;
    }
}

const JsonConverterRegistry::Converter* JsonConverterRegistry::Find(std::type_index type) {
    auto& state = State();
    if (state.converters.empty()) {
        return nullptr;
    }
    auto it = state.converters.find(type);
    return it == state.converters.end() ? nullptr : it->second.get();
}

uint64_t JsonConverterRegistry::Generation() { return State().generation; }

} // namespace kit
