// The texture cache writes each painted texture once and reads it back unchanged; a bad file,
// another version or size, or a folder it cannot use costs a repaint, never the texture.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Image/Bitmap.h"
#include "game/Scenes/Textures/GrassTexture.h"
#include "game/Scenes/Textures/TextureCache.h"

namespace fs = std::filesystem;

namespace {

// Each test compares the pixels from TextureCache::Get with those the generator paints directly
// for the same size and seed, and uses PathOf to find, read or damage the file behind them. This
// works because painting is repeatable, so different pixels mean that they came from somewhere
// else. The fixture gives each test a folder path of its own and clears it before and after, but
// does not create the folder; that is left to the cache or the test.
constexpr int Size = 32;
constexpr uint32_t Seed = 5;

// Grass after changes of its painting, each raising the version.
class ChangedGrass final : public TextureGenerator {
public:
    explicit ChangedGrass(int version) : version(version) {}
    // Shares the real grass's name, so that in the cache only the version tells the two apart.
    std::string Name() const override { return GrassTexture().Name(); }
    int Version() const override { return version; }

protected:
    // The colour does not depend on the version, so two versions cannot be told apart by this
    // painting; the test compares their paths as well.
    engine::Color Paint(float, float, const TextureNoise&) const override { return {0.1f, 0.6f, 0.1f, 1}; }

private:
    int version;
};

engine::Bitmap Filled(int size, uint8_t value) {
    return engine::Bitmap{size, size, std::vector<uint8_t>(static_cast<size_t>(size) * size * 4, value)};
}

class TextureCacheFolder : public testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep parallel runs and the tests of one run apart.
        folder = fs::temp_directory_path() / ("texture_cache_" + std::to_string(::getpid()) + "_" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    engine::Bitmap OnDisk(const std::string& path) const {
        engine::Bitmap image;
        EXPECT_TRUE(TextureCache::ReadFile(path, image));
        return image;
    }

    fs::path folder;
    GrassTexture grass;
    // Tests that work with files declare a local cache on folder, which hides this one.
    TextureCache cache{""};
};

}  // namespace

TEST_F(TextureCacheFolder, WritesATextureOnceAndReadsItBackEqual) {
    const TextureCache cache(folder.string());
    const engine::Bitmap painted = grass.Generate(Size, Seed);
    EXPECT_EQ(cache.Get(grass, Size, Seed).rgba, painted.rgba);
    const std::string path = cache.PathOf(grass, Size, Seed);
    ASSERT_TRUE(fs::is_regular_file(path));
    EXPECT_EQ(OnDisk(path).rgba, painted.rgba);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);  // no leftovers

    // The next start reads the file rather than painting: what the file holds is what it gets.
    ASSERT_TRUE(TextureCache::WriteFile(path, Filled(Size, 200)));
    EXPECT_EQ(cache.Get(grass, Size, Seed).rgba, Filled(Size, 200).rgba);
}

TEST_F(TextureCacheFolder, ABadFileIsPaintedAgainAndReplaced) {
    const TextureCache cache(folder.string());
    const std::string path = cache.PathOf(grass, Size, Seed);
    const engine::Bitmap painted = grass.Generate(Size, Seed);
    const std::function<void()> damages[] = {
        [&] { std::ofstream(path, std::ios::binary) << "not a texture at all"; },
        [&] { std::ofstream(path, std::ios::binary); },  // empty
        [&] {  // cut off half way
            TextureCache::WriteFile(path, painted);
            fs::resize_file(path, fs::file_size(path) / 2);
        },
        [&] {  // longer than its header says
            TextureCache::WriteFile(path, painted);
            std::ofstream(path, std::ios::binary | std::ios::app) << "tail";
        },
        [&] {  // a header claiming a size far beyond any texture
            std::ofstream(path, std::ios::binary) << std::string("RGBA\xff\xff\xff\x7f\xff\xff\xff\x7f", 12);
        },
        [&] { TextureCache::WriteFile(path, Filled(Size / 2, 9)); },  // another size under this name
    };
    for (size_t i = 0; i < std::size(damages); ++i) {
        SCOPED_TRACE("damage " + std::to_string(i));
        fs::create_directories(folder);
        damages[i]();
        EXPECT_EQ(cache.Get(grass, Size, Seed).rgba, painted.rgba);
        EXPECT_EQ(OnDisk(path).rgba, painted.rgba);
    }
}

TEST_F(TextureCacheFolder, AnotherVersionSizeOrSeedPaintsAgain) {
    const TextureCache cache(folder.string());
    const ChangedGrass before(grass.Version() + 1), after(grass.Version() + 2);
    EXPECT_EQ(cache.Get(before, Size, Seed).rgba, before.Generate(Size, Seed).rgba);
    EXPECT_EQ(cache.Get(grass, Size, Seed).rgba, grass.Generate(Size, Seed).rgba);  // same name, its own version
    const engine::Bitmap changed = cache.Get(after, Size, Seed);
    EXPECT_EQ(changed.rgba, after.Generate(Size, Seed).rgba);
    EXPECT_NE(cache.PathOf(before, Size, Seed), cache.PathOf(after, Size, Seed));
    EXPECT_NE(cache.PathOf(grass, Size, Seed), cache.PathOf(grass, Size * 2, Seed));
    EXPECT_NE(cache.PathOf(grass, Size, Seed), cache.PathOf(grass, Size, Seed + 1));
}

TEST_F(TextureCacheFolder, WithoutAUsableFolderItOnlyPaints) {
    const engine::Bitmap painted = grass.Generate(Size, Seed);
    EXPECT_EQ(cache.Get(grass, Size, Seed).rgba, painted.rgba);  // no data folder: in memory
    EXPECT_FALSE(fs::exists(folder));

    std::ofstream(folder.string()) << "a file where the folder should be";
    EXPECT_EQ(TextureCache(folder.string()).Get(grass, Size, Seed).rgba, painted.rgba);
    EXPECT_TRUE(fs::is_regular_file(folder));
}
