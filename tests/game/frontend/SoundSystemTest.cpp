/*
 * The tests call the handlers of the sound switches directly and read which of five objects they
 * leave active, then check that the store links open the addresses held in the component's own
 * fields. The faces are told apart by the slot they fill, since all of them carry the same object
 * name. The slots are filled before the first frame, so the component starts complete.
 */
#include <gtest/gtest.h>

#include "engine/platform/PlatformBackend.h"
#include "engine/platform/PlatformSystem.h"
#include "engine/platform/registerPlatform.h"
#include "game/frontend/soundsystem.h"
#include "tests/support/FrontendTest.h"

using engine::GameObject;

namespace {

class SoundSystemTest : public testsupport::FrontendTest {
  protected:
    SoundSystemTest() {
        // The platform has to be installed for the link test, which reads the opened addresses
        // back from it.
        engine::installPlatform(engine);
        enterScene("main menu");
        faces = make("Switches")->AddComponent<game::soundsystem>();
        for (auto* face : {&faces->bgsound, &faces->soundon, &faces->soundoff, &faces->musicon,
                           &faces->musicoff})
            *face = make("face");
        frames(1);
    }
    // The order is that of the slots listed here, and the expected lists in the cases below must
    // keep to it.
    std::vector<bool> shown() const {
        std::vector<bool> out;
        for (auto* face : {&faces->bgsound, &faces->soundon, &faces->soundoff, &faces->musicon,
                           &faces->musicoff})
            out.push_back((*face)->activeSelf());
        return out;
    }
    game::soundsystem* faces = nullptr;
};

// A face shows what a press would do next, so the result is the reverse of the handler's name.
// After soundsystemoff the background sound is active with the soundon face; after soundsystemonn
// it is silent and soundoff shows. The music pair works the same way with its own two faces.
TEST_F(SoundSystemTest, FaceHandlersSetTheFacesAndTheBackgroundSound) {
    struct Case {
        void (*handler)(game::soundsystem&);
        std::vector<bool> shown;  // bgsound, soundon, soundoff, musicon, musicoff
    };
    const Case cases[] = {
        Case{[](game::soundsystem& o) { o.soundsystemoff(); }, {true, true, false, false, false}},
        Case{[](game::soundsystem& o) { o.soundsystemonn(); }, {false, false, true, false, false}},
        Case{[](game::soundsystem& o) { o.musicsystemoff(); }, {true, false, false, true, false}},
        Case{[](game::soundsystem& o) { o.musicsystemonn(); }, {false, false, false, false, true}}};
    for (const Case& c : cases) {
        // Everything is switched off before each case, so whatever is active afterwards was
        // switched on by this handler and not by the one before.
        for (auto* face : {&faces->bgsound, &faces->soundon, &faces->soundoff, &faces->musicon,
                           &faces->musicoff})
            (*face)->SetActive(false);
        c.handler(*faces);
        EXPECT_EQ(shown(), c.shown);
    }
    // The handlers change only what is active. None of the four has written a sound or music
    // setting.
    EXPECT_FALSE(engine::Settings::HasKey("Sound"));
    EXPECT_FALSE(engine::Settings::HasKey("Music"));
}

// The list has to match in order and length, so each call opens exactly one page.
TEST_F(SoundSystemTest, StoreLinksOpenTheirPages) {
    faces->moreaps();
    faces->Rateus();
    faces->CrossPromo();
    faces->CrossPromo2();
    EXPECT_EQ(engine::PlatformSystem::current()->openedURLs(),
              (std::vector<std::string>{faces->moreAppsAddress, faces->rateAddress,
                                        faces->crossPromoAddress, faces->crossPromo2Address}));
}

}  // namespace
