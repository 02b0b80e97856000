#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testsupport::EngineTest;

namespace {

class LookupBase : public Component {};
class LookupDerived : public LookupBase {};
class LookupOther : public Component {};

class ComponentLookupTest : public EngineTest {};

// A component of exactly the asked type and one that only derives from it are found alike, in
// the order they were added, and a destroyed one is passed over.
TEST_F(ComponentLookupTest, ExactAndDerivedTypesAreFoundInOrderOfAdding) {
    GameObject* object = engine.world().create("Parts");
    auto* other = object->AddComponent<LookupOther>();
    auto* derived = object->AddComponent<LookupDerived>();
    auto* base = object->AddComponent<LookupBase>();

    EXPECT_EQ(object->GetComponent<LookupBase>(), derived);
    EXPECT_EQ(object->GetComponent<LookupDerived>(), derived);
    EXPECT_EQ(object->GetComponent<LookupOther>(), other);
    EXPECT_EQ(object->GetComponent<Component>(), other);
    EXPECT_EQ(object->GetComponents<LookupBase>(), (std::vector<LookupBase*>{derived, base}));
    EXPECT_EQ(object->GetComponents<LookupDerived>(), (std::vector<LookupDerived*>{derived}));

    Destroy(derived);
    engine.frame(0.01f);
    EXPECT_EQ(object->GetComponent<LookupBase>(), base);
    EXPECT_EQ(object->GetComponent<LookupDerived>(), nullptr);
    EXPECT_EQ(object->GetComponents<LookupBase>(), (std::vector<LookupBase*>{base}));
}

}  // namespace
