/*
 * Checks calls and reads made by name: messages sent to an object's components, fields read
 * through the type registry, and the names that types go by. The message tests share the fixture's
 * journal, where a Recorder writes each call under its label, and they clear it before sending so
 * that setup leaves no entries. Failures are looked for in the log, as SendMessage reports them
 * there. The last test covers texture lookup on its own, without an engine.
 */
#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

using namespace engine;
using testsupport::EngineTest;
using testsupport::Recorder;

namespace {

class MessageTest : public EngineTest {};

TEST_F(MessageTest, MessagesReachSwitchedOffComponents) {
    Recorder* r = recorder("A", "a");
    r->setEnabled(false);
    journal.clear();
    r->gameObject().SendMessage("Ping");
    r->gameObject().SendMessage("Take", 7);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Ping", "a.Take 7"}));
}

TEST_F(MessageTest, EveryReceiverOnTheObjectIsCalled) {
    Recorder* r = recorder("A", "a");
    // A component added directly has to be given its journal and label before the message, or its
    // call wouldn't show as "b.Ping". Receivers are called in the order they were added.
    auto* second = r->gameObject().AddComponent<Recorder>();
    second->journal = &journal;
    second->label = "b";
    journal.clear();
    r->gameObject().SendMessage("Ping");
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Ping", "b.Ping"}));
}

TEST_F(MessageTest, NoReceiverIsAnError) {
    auto* object = engine.world().create("Empty");
    object->SendMessage("SetDamage", 10);
    EXPECT_TRUE(Log::contains("SendMessage SetDamage has no receiver!"));
}

TEST_F(MessageTest, ArgumentOfTheWrongKindIsReported) {
    Recorder* r = recorder("A", "a");
    journal.clear();
    // The name matches but a string isn't an int, so Take isn't called at all and the journal
    // stays empty.
    r->gameObject().SendMessage("Take", std::string("ten"));
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(Log::contains("takes an int"));
}

TEST_F(MessageTest, RegisteredFieldsReadBack) {
    Recorder* r = recorder("A", "a");
    const TypeInfo* info = TypeRegistry::global().find("Recorder");
    ASSERT_NE(info, nullptr);
    const FieldInfo* label = info->findField("label");
    ASSERT_NE(label, nullptr);
    // The read goes through the field's registered entry and gives a type-erased value, which
    // asString turns back into text. The assertions above stop the test before a null entry is
    // used.
    EXPECT_EQ(label->read(*r).asString(), "a");
    EXPECT_EQ(r->typeName(), "Recorder");
}

struct UnregisteredOne : Component {};
struct UnregisteredTwo : Component {};

// Without a registered name, typeName falls back to the C++ type's own name. Two such types must
// stay distinct, while two components of one type on different objects must agree.
TEST_F(MessageTest, UnregisteredTypesGoByTheirOwnCppNames) {
    auto* object = engine.world().create("Plain");
    auto* one = object->AddComponent<UnregisteredOne>();
    auto* two = object->AddComponent<UnregisteredTwo>();
    auto* another = engine.world().create("Other")->AddComponent<UnregisteredOne>();
    EXPECT_EQ(one->typeName(), typeNameOf(typeid(UnregisteredOne)));
    EXPECT_EQ(two->typeName(), typeNameOf(typeid(UnregisteredTwo)));
    EXPECT_NE(one->typeName(), two->typeName());
    EXPECT_EQ(another->typeName(), one->typeName());
}

}  // namespace

namespace {

TEST(AssetsTest, APlaceholderStandsInWithoutCountingAsProvided) {
    engine::Texture stand = engine::Assets::texture("nobody provides this");
    ASSERT_TRUE(stand);
    EXPECT_EQ(engine::Assets::texture("nobody provides this"), stand);  // the same one each time
    EXPECT_FALSE(engine::Assets::hasTexture("nobody provides this"));
    // The name already has a placeholder, so adding the texture must replace it for later lookups.
    // The 16 bytes are 2 x 2 pixels of 4 bytes each.
    engine::Assets::addTexture({"nobody provides this", 2, 2, std::vector<std::uint8_t>(16, 0)});
    EXPECT_TRUE(engine::Assets::hasTexture("nobody provides this"));
    EXPECT_EQ(engine::Assets::texture("nobody provides this")->width, 2);
}

}  // namespace
