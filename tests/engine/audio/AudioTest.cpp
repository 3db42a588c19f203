/*
 * Listens to the signal for played effects and compares the recorded addresses with what scenes
 * and direct calls asked for. Music is checked through the current track, which goes when another
 * scene takes the place of the one that brought it.
 */
#include "engine/audio/Audio.h"

#include "engine/content/Content.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace Engine {
namespace {

using namespace testing;

class AudioTest : public Testing::EngineTest {
protected:
    Audio& audio = Service<Audio>();
    std::vector<std::string> played;
    // Comes after the list that its callback fills, so the list is built first and destroyed last.
    Connection listener = audio.EffectPlayed.Connect([this](const Sound& sound) { played.push_back(sound.Address()); });
};

TEST_F(AudioTest, ASceneBringsItsSoundsAndTakesItsMusicAway) {
    Content::Get().OpenScene("scenes/Smoke");
    EXPECT_THAT(played, ElementsAre("audio/sfx/click"));
    ASSERT_TRUE(audio.Music());
    EXPECT_EQ(audio.Music()->Address(), "audio/music/lobby");

    Service<World>().OpenScene("Empty", SceneMode::Single, [] {});
    EXPECT_FALSE(audio.Music());
}

TEST_F(AudioTest, AnEffectPlaysOnceAFrameAndAMissingOneIsReportedOnce) {
    const Testing::LogCapture log;
    // A frame runs after each round. Two rounds ask for the hit four times and get it twice, while
    // the missing sound gives one error for both.
    for (int frame = 0; frame < 2; ++frame, RunFrames())
        for (const char* address : {"audio/sfx/hit", "audio/sfx/hit", "audio/sfx/no_such_sound"})
            audio.PlayEffect(address);

    EXPECT_THAT(played, ElementsAre("audio/sfx/hit", "audio/sfx/hit"));
    EXPECT_THAT(log.Errors, ElementsAre(HasSubstr("no_such_sound")));
}

} // namespace
} // namespace Engine
