#pragma once

#include <string>
#include <vector>

#include "backends/liveops/LiveOpsModel.h"

namespace backends {

struct LiveOpsAbVariant {
    std::string Name;

    static void Describe(kit::TypeBuilder<LiveOpsAbVariant>& type);
};

// An A/B test of the service (model kind "AbTest"). A player is started in
// one of its variants once and stays in it.
class LiveOpsAbTest : public LiveOpsModel {
public:
    std::string Name;
    std::vector<LiveOpsAbVariant> Variants;

    static void Describe(kit::TypeBuilder<LiveOpsAbTest>& type);
};

// A test the player is in, with the variant it was given.
struct LiveOpsPlayerTest {
    const LiveOpsAbTest* test = nullptr;
    int variantIndex = 0;
};

} // namespace backends
