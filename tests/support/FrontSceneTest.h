#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/gui/ScreenTexture.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SpringJoint.h"
#include "engine/touch/TouchController.h"
#include "tests/support/FrontendTest.h"

namespace testsupport {

/// A scene with everything the front end looks up: "UI Root" with AllGUI and its camera panels,
/// the menu panels and briefings on springs, "Player", "Music Audio", "_Touch Controller",
/// "GUI/pause", and one plain object for every object field of AllGUI (named after the field).
class FrontSceneTest : public FrontendTest {
  protected:
    FrontSceneTest() { engine::installPhysics(engine); }

    /// Enters the scene name and builds the front scene in it; Start runs in the next frame.
    game::AllGUI& buildScene(const std::string& sceneName) {
        enterScene(sceneName);
        engine::GameObject* root = make("UI Root");
        gui = root->AddComponent<game::AllGUI>();
        engine::GameObject* camera = make("Camera", root);
        springPanel("Pause", camera);
        springPanel("Exit Game1", camera);
        for (const char* panel : {"MainMenu", "Exit Game", "SelectLevel"})
            springPanel(panel);
        for (int i = 1; i <= 7; ++i)
            springPanel("Mission" + std::to_string(i) + "Briefing");
        player = make("Player");
        playerAudio = player->AddComponent<engine::AudioSource>();
        playerAudio->clip = engine::Assets::clip("rotor");
        indicator = player->AddComponent("Indicator");
        music = make("Music Audio");
        musicAudio = music->AddComponent<engine::AudioSource>();
        musicAudio->clip = engine::Assets::clip("music");
        touch = make("_Touch Controller")->AddComponent<engine::TouchController>();
        pauseTexture = make("pause", make("GUI"))->AddComponent<engine::ScreenTexture>();
        assignFields();
        return *gui;
    }

  public:
    /// The spring joint of the panel at path.
    engine::SpringJoint& joint(const std::string& path) {
        return *engine::GameObject::Find(path)->GetComponent<engine::SpringJoint>();
    }
    /// The x of the panel's anchor.
    float anchorX(const std::string& path) { return joint(path).anchor.x; }
    /// Whether the object of that name, inactive ones included, is active itself.
    static bool shown(const char* name) {
        engine::GameObject* object = engine::Engine::current().world().findIncludingInactive(name);
        return object && object->activeSelf();
    }

  protected:
    game::AllGUI* gui = nullptr;
    engine::GameObject* player = nullptr;
    engine::AudioSource* playerAudio = nullptr;
    engine::Component* indicator = nullptr;
    engine::GameObject* music = nullptr;
    engine::AudioSource* musicAudio = nullptr;
    engine::TouchController* touch = nullptr;
    engine::ScreenTexture* pauseTexture = nullptr;

  private:
    void springPanel(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::SpringJoint* spring = make(name, parent)->AddComponent<engine::SpringJoint>();
        spring->anchor = {1234, 0, 0};  // neither on screen nor parked: moves show
    }
    void assignFields() {
        const engine::TypeInfo* type = engine::TypeRegistry::global().find("AllGUI");
        for (const engine::FieldInfo* field : type->allFields()) {
            if (field->name == "currentState")
                continue;
            engine::GameObject* object = make(field->name);
            struct Context : engine::FieldContext {
                engine::GameObject* target;
                std::string checkObject(const std::string&, const std::type_info*) override {
                    return "";
                }
                engine::GameObject* object(const std::string&) override { return target; }
                bool templateExists(const std::string&) override { return false; }
            } context;
            context.target = object;
            field->assign(*gui, engine::Value::ref(field->name), context);
        }
    }
};

}  // namespace testsupport
