// The shipped sound content: every effect and loop synthesizes.
#include <gtest/gtest.h>

#include "game/Audio/MusicPlaylist.h"
#include "game/Audio/SFXLibrary.h"
#include "engine/Core/Log.h"

namespace {

TEST(SFXLibrary, ShippedRecipesGiveAll25Clips) {
    auto library = SFXLibrary::Load(SFXLibrary::DefaultPath());
    int clips = 0;
    library->ForEachClip([&](const char* name, SFXLibrary::Clip& clip) {
        // ASSERT_TRUE leaves just this lambda call, not the test. A null clip is therefore
        // reported by name and also missing from the count below.
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->Frames(), 0u) << name;
        EXPECT_LE(clip->Length(), 1.5f) << name << " is an effect, not music";
        ++clips;
    });
    EXPECT_EQ(clips, 25);
}

TEST(SFXLibrary, MissingAndBrokenRecipesLeaveNullClipsWithWarnings) {
    int warnings = 0;
    auto sub = engine::Log::OnMessage().Subscribe([&](engine::LogType type, const std::string&) {
        if (type == engine::LogType::Warning) ++warnings;
    });
    engine::Log::SetEchoToStderr(false);
    // A duration given as text spoils its own entry only: levelUp after it still loads, with
    // nothing but a duration. Of the 25 clips, 23 are not mentioned at all, and with the broken
    // one that makes 24 warnings.
    auto library = SFXLibrary::FromJson({{"buttonClick", {{"duration", "long"}}}, {"levelUp", {{"duration", 0.1}}}});
    EXPECT_FALSE(library->buttonClick);
    EXPECT_TRUE(library->levelUp);
    EXPECT_FALSE(library->gateOpen);
    EXPECT_EQ(warnings, 24);  // one broken, 23 missing
}

TEST(MusicPlaylist, ShippedLoopsSynthesize) {
    auto playlist = MusicPlaylist::Load(MusicPlaylist::DefaultPath());
    ASSERT_EQ(playlist->musicClips.size(), 3u);
    // Loops must be longer than 5 seconds, while effects may last at most 1.5, so a recipe put in
    // the wrong file is noticed.
    for (const auto& clip : playlist->musicClips) EXPECT_GT(clip->Length(), 5.0f);
}

TEST(MusicPlaylist, UnreadableFileIsAnEmptyPlaylist) {
    engine::Log::SetEchoToStderr(false);
    // Load gives back a playlist object even when the file cannot be read, so a caller can look at
    // musicClips without a null check.
    EXPECT_TRUE(MusicPlaylist::Load("/nonexistent/music.json")->musicClips.empty());
}

}  // namespace
