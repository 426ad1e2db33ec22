// Templates, atlases and clips: what loads, what comes back empty, and malformed files.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "engine/resources/Assets.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/resources/TemplateLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "support/BuildPaths.h"

namespace engine {
namespace {

// Checks the three resource loaders against real assets and against malformed input written in the
// tests. Before each test the fixture registers the UI components, so that templates can name
// them, then empties the three caches and sets the asset root, so no test depends on what an
// earlier one loaded. Load goes through that root by name, while Build, Parse and Decode take
// content directly, which lets the tests feed them broken data without files. Refused input comes
// back as null, and a log capture checks the warnings.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        UiSystem::RegisterComponents();
        TemplateLoader::ClearCache();
        SpriteAtlas::ClearCache();
        AudioClip::ClearCache();
        Assets::SetRoot(CATLINE_ASSETS);
    }
};

TEST_F(ResourcesTest, ATemplateBuildsItsObjectsComponentsAndChildren) {
    const auto doc = nlohmann::json::parse(R"({
        "name": "Win", "tag": "Panel", "layer": 5, "position": [1, 2, 3], "scale": [2, 2, 2],
        "components": [{"type": "RectTransform", "sizeDelta": [10, 20]},
                       {"type": "Nope"},
                       {"type": "Text", "text": "hi", "fontSize": 12}],
        "children": [{"name": "A", "active": false, "children": [{"name": "B"}]}, 7]
    })");
    // The capture has to exist before Build runs, since the warning about the unknown component is
    // logged during the build.
    LogCapture log;
    auto object = TemplateLoader::Build(doc, "test");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->name(), "Win");
    EXPECT_EQ(object->tag(), "Panel");
    EXPECT_EQ(object->layer, 5);
    EXPECT_EQ(object->transform().localPosition, Vec3(1, 2, 3));
    EXPECT_EQ(object->GetComponent<RectTransform>()->sizeDelta, Vec2(10, 20));
    EXPECT_EQ(object->GetComponent<Text>()->text, "hi");
    // Three components are listed, but the unknown one is skipped without failing the build, which
    // leaves RectTransform and Text.
    EXPECT_EQ(object->components().size(), 2u);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "unknown component \"Nope\""));
    // The path is followed through A even though A is inactive.
    ASSERT_NE(object->transform().Find("A/B"), nullptr);
    EXPECT_FALSE(object->transform().Find("A")->gameObject().activeSelf());
    EXPECT_EQ(object->ownedChildren().size(), 1u);  // the number is no object
}

TEST_F(ResourcesTest, TemplatesAreCachedAndMissingOrWrongOnesComeBackEmpty) {
    const GameObject* a = TemplateLoader::Load("templates/ui/WindowMask");
    ASSERT_NE(a, nullptr);
    // The same pointer twice shows that the second call gave back the cached template instead of
    // building another.
    EXPECT_EQ(TemplateLoader::Load("templates/ui/WindowMask"), a);
    EXPECT_EQ(TemplateLoader::Load("templates/ui/Nothing"), nullptr);
    LogCapture log;
    EXPECT_EQ(TemplateLoader::Load("atlas/SampleUI.png"), nullptr);  // not JSON
    EXPECT_EQ(TemplateLoader::Load("../outside"), nullptr);
    auto deep = nlohmann::json::object();
    nlohmann::json* at = &deep;
    // Each pass gives the current object one child and steps into it, making a chain 200 levels
    // deep.
    for (int i = 0; i < 200; ++i) {
        (*at)["children"] = nlohmann::json::array({nlohmann::json::object()});
        at = &(*at)["children"][0];
    }
    // Too much depth costs a warning, not the whole template: the outer object is still built.
    EXPECT_NE(TemplateLoader::Build(deep, "deep"), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "nested too deeply"));
}

TEST_F(ResourcesTest, AtlasesGiveTheirSpritesAndRefuseBadDescriptions) {
    auto atlas = SpriteAtlas::Load("atlas/SampleUI");
    ASSERT_NE(atlas, nullptr);
    auto panel = atlas->GetSprite("panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_GT(panel->border[0], 0);
    EXPECT_EQ(panel->texture->path, "atlas/SampleUI.png");
    EXPECT_EQ(atlas->GetSprite("nothing"), nullptr);
    EXPECT_EQ(LoadSpriteRef("SampleUI/icon_cat")->name, "icon_cat");
    EXPECT_EQ(LoadSpriteRef("Nothing/icon_cat"), nullptr);
    LogCapture log;
    EXPECT_EQ(SpriteAtlas::Parse("x", "[1, 2]"), nullptr);
    // In a 64 x 64 texture, "out" spans 60 + 8 = 68 across and so passes the edge, and "bad" is a
    // number instead of an object. Only "ok" is kept.
    auto partial = SpriteAtlas::Parse("x", R"({"texture": "t.png", "size": [64, 64], "sprites": {
                 "ok": {"rect": [0, 0, 8, 8]}, "out": {"rect": [60, 0, 8, 8]}, "bad": 3}})");
    ASSERT_NE(partial, nullptr);
    EXPECT_EQ(partial->spriteCount(), 1u);
    // One warning for the array given as a document, and one for each of the two dropped sprites.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

TEST_F(ResourcesTest, ClipsAreWholeOggVorbisFilesAndOtherBytesAreRefused) {
    auto click = AudioClip::Load("sound/click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->name(), "sound/click");
    EXPECT_EQ(click->channels(), 1);
    EXPECT_EQ(click->sampleRate(), 44100);
    // 0.05 s at 44100 Hz is 2205 samples; the tolerance allows about 44 either way.
    EXPECT_NEAR(click->length(), 0.05f, 0.001f);
    auto music = AudioClip::Load("sound/music_day");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->channels(), 2);
    EXPECT_GT(music->length(), 60.0f);
    EXPECT_LT(music->length(), 120.0f);
    EXPECT_EQ(AudioClip::Load("sound/none"), nullptr);

    const std::string good = click->bytes();
    std::string damaged = good;
    // XOR with a nonzero value changes the byte whatever it was. The length and the start of the
    // file stay as they were, so only the page's checksum can give the damage away.
    damaged[damaged.size() / 2] ^= 0x5A;
    struct Case {
        std::string bytes;
        const char* why;
    };
    const Case cases[] = {{"not audio at all, just words", "not an Ogg file"},
                          {"RIFF\x24\0\0\0WAVEfmt ", "not an Ogg file"},
                          {good.substr(0, good.size() - 100), "cut short"},
                          {good.substr(0, good.size() / 2), "cut short"},
                          {damaged, "damaged page"}};
    for (const Case& c : cases) {
        // A fresh capture for each case keeps an earlier case's warning from satisfying this one's
        // check, as several share the same text.
        LogCapture log;
        EXPECT_EQ(AudioClip::Decode("x", c.bytes), nullptr) << c.why;
        EXPECT_TRUE(log.HasExact(LogLevel::Warning, std::string("Audio x: ") + c.why)) << c.why;
    }
}

}  // namespace
}  // namespace engine
