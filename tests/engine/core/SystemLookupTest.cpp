#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

class FirstService : public EngineSystem {};
class SecondService : public EngineSystem {};
class DerivedService : public FirstService {};

TEST(SystemLookupTest, FindsTheFirstServiceOfATypeOrItsDerived) {
    Engine engine;
    auto* derived = engine.addSystem(std::make_unique<DerivedService>());
    auto* first = engine.addSystem(std::make_unique<FirstService>());
    EXPECT_EQ(engine.system<FirstService>(), derived);
    EXPECT_EQ(engine.system<DerivedService>(), derived);
    EXPECT_NE(engine.system<FirstService>(), first);
    EXPECT_EQ(engine.system<SecondService>(), nullptr);
}

TEST(SystemLookupTest, AServiceAddedAfterALookupIsFound) {
    Engine engine;
    EXPECT_EQ(engine.system<SecondService>(), nullptr);
    auto* second = engine.addSystem(std::make_unique<SecondService>());
    EXPECT_EQ(engine.system<SecondService>(), second);
    EXPECT_EQ(engine.system<SecondService>(), second);
}

TEST(SystemLookupTest, EachEngineAnswersWithItsOwnServices) {
    Engine outer;
    auto* outerService = outer.addSystem(std::make_unique<FirstService>());
    EXPECT_EQ(outer.system<FirstService>(), outerService);
    {
        Engine inner;
        EXPECT_EQ(inner.system<FirstService>(), nullptr);
        auto* innerService = inner.addSystem(std::make_unique<FirstService>());
        EXPECT_EQ(inner.system<FirstService>(), innerService);
    }
    EXPECT_EQ(outer.system<FirstService>(), outerService);
}

}  // namespace
