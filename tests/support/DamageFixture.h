/*
 * Builds the displays and panels the gunship changes when it takes damage, and stores them in the
 * gunship's own fields before a test begins. The base fixture is constructed first, so its gunship
 * and player already exist when the constructor here uses them. A test then strikes through hitBy
 * and reads the outcome from barShare, the kept component pointers or the panels' active state.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/gui/ScreenText.h"
#include "engine/gui/ScreenTexture.h"
#include "engine/gui/UISlider.h"
#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"
#include "game/player/HittedGUI.h"
#include "tests/support/GunshipFixture.h"

namespace testsupport {

/// The gunship with its health displays, hit flash, smoke and the panels the continue offer and
/// the failure switch.
class DamageFixture : public GunshipFixture {
  protected:
    /// Full width of the health bar fill in pixels.
    static constexpr float kBarWidth = 200;

    DamageFixture() {
        healthText = object("healthPer").AddComponent<engine::ScreenText>();
        healthFill = object("healthVal").AddComponent<engine::ScreenTexture>();
        // The fill starts at full width, so barShare begins at 1; a width of 50 would read as 50 /
        // 200 = 0.25.
        healthFill->pixelInset = {10, 20, kBarWidth, 8};
        slider = object("HP").AddComponent<engine::UISlider>();
        slider->maxValue = 1000;
        slider->value = 1000;
        flash = object("Hit flash").AddComponent<game::HittedGUI>();
        for (int i = 0; i < 5; ++i) {
            auto* texture =
                object("flash" + std::to_string(i)).AddComponent<engine::ScreenTexture>();
            // All five textures start fully transparent, so a later alpha above 0 shows that a
            // flash took place.
            texture->color.a = 0;
            flash->hittedGUI.push_back(texture);
        }
        engine::GameObject& smokeObject = object("Smoke");
        // The smoke is tied to the gunship only by its place under the player's transform; no
        // gunship field is set to it here.
        smokeObject.transform().SetParent(&player->transform());
        smoke = smokeObject.AddComponent<engine::ParticleSystem>();
        smoke->enableEmission = false;
        smoke->maxParticles = 1000;

        gunship->healthPer = healthText;
        gunship->healthVal = healthFill;
        gunship->HP = slider;
        gunship->hittedGUI = flash;
        gunship->heli_sound = &panel("heli_sound", true);
        gunship->guibuttons = &panel("guibuttons", true);
        gunship->healthbar = &panel("healthbar", true);
        gunship->subcontrolss = &panel("subcontrolss", true);
        gunship->touchablecontrol = &panel("touchablecontrol", true);
        gunship->pausebutton = &panel("pausebutton", true);
        // SaveMe and levlfailed start inactive while the other panels start active, so a switch in
        // either direction is visible to a test.
        gunship->SaveMe = &panel("SaveMe", false);
        gunship->touchcontrrrl = &panel("touchcontrrrl", true);
        gunship->levlfailed = &panel("levlfailed", false);
    }

    engine::GameObject& panel(const std::string& name, bool active) {
        engine::GameObject& p = object(name);
        p.SetActive(active);
        return p;
    }

    /// The gunship is struck by an object of that name.
    void hitBy(const std::string& name, int times = 1) {
        // One object and one contact serve all the strikes, and the handler is called directly, so
        // no physics step is needed.
        engine::GameObject& other = object(name);
        engine::Collision contact;
        contact.gameObject = &other;
        for (int i = 0; i < times; ++i)
            gunship->OnCollisionEnter(contact);
    }

    /// Share of the full bar width the fill shows.
    float barShare() const { return healthFill->pixelInset.width / kBarWidth; }

    engine::ScreenText* healthText = nullptr;
    engine::ScreenTexture* healthFill = nullptr;
    engine::UISlider* slider = nullptr;
    game::HittedGUI* flash = nullptr;
    engine::ParticleSystem* smoke = nullptr;
};

}  // namespace testsupport
