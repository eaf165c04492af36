/*
 * Registers the A/B test model and its variants with the reflection builder, binding each listed
 * member to a JSON key.
 */
#include "backends/liveops/LiveOpsAbTest.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeBuilder.h"

namespace backends {

void LiveOpsAbVariant::Describe(kit::TypeBuilder<LiveOpsAbVariant>& type) {
    type.Name("Backends.LiveOps.AbVariant");
    type.Json("Name", &LiveOpsAbVariant::Name);
}

void LiveOpsAbTest::Describe(kit::TypeBuilder<LiveOpsAbTest>& type) {
    type.Name("Backends.LiveOps.AbTest").Base<LiveOpsModel>();
    type.Json("Name", &LiveOpsAbTest::Name);
    // The elements are LiveOpsAbVariant, whose own Describe above supplies their keys.
    type.Json("Variants", &LiveOpsAbTest::Variants);
}

} // namespace backends
