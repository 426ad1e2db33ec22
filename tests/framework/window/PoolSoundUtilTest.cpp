// The object pool's reuse order, the sound player's throttle, and the interface helpers.
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/assets/LocalAssetMgr.h"
#include "framework/window/ObjectPool.h"
#include "framework/window/SoundMgr.h"
#include "framework/window/Util.h"
#include "framework/window/WindowTypes.h"
#include "support/WindowTestBase.h"

namespace catline {
namespace {

// Exercises pooled objects, sound playback and small interface helpers through the instances they
// share. The set-up runs the base fixture first, then registers the window types and initialises
// the pool. Pool tests judge by object identity, so they depend on the exact order of recycling.
// Sound tests compare the mixer's play count with a starting value and move time on with Frame,
// since the throttle goes by elapsed time. Failures are read from a log capture, which has to be
// opened before the call whose lines it checks.
class PoolSoundUtilTest : public testing::WindowTestBase {
protected:
    void SetUp() override {
        WindowTestBase::SetUp();
        RegisterWindowTypes();
        ObjectPool::Instance().Init();
    }
};

TEST_F(PoolSoundUtilTest, RecycledObjectsAreReusedFirstInFirstOut) {
    ObjectPool& pool = ObjectPool::Instance();
    engine::GameObject* a = pool.Get("Test", "Crate");
    engine::GameObject* b = pool.Get("Test", "Crate");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name(), "Crate(Clone)");
    EXPECT_NE(a->transform().Find("Lid"), nullptr);
    EXPECT_EQ(a->transform().parent(), pool.PoolTrans());

    // Recycled in the opposite order to their creation, so getting b back first below shows that
    // the order of return decides, not age or the latest return.
    pool.Recycle(*b);
    pool.Recycle(*a);
    EXPECT_FALSE(a->activeSelf());
    engine::LogCapture log;
    pool.Recycle(*a);  // twice: still handed out once
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "already recycled"));

    engine::GameObject& parent = scene_.CreateGameObject("Parent");
    // Both positions are set away from zero, so the check below proves a reset in the parent's
    // space: an object left at the world origin would read -5, 0, 0 here.
    parent.transform().localPosition = {5, 0, 0};
    b->transform().localPosition = {1, 2, 3};
    EXPECT_EQ(pool.Get("Test", "Crate", &parent.transform(), true), b);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(b->transform().parent(), &parent.transform());
    EXPECT_EQ(b->transform().localPosition, engine::Vec3::Zero());
    EXPECT_EQ(pool.Get("Test", "Crate"), a);
    // The queue held b and a and is now empty, so a new object must be made. Had the second
    // Recycle queued a again, c would be a, and two users would share one object.
    engine::GameObject* c = pool.Get("Test", "Crate");
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
}

TEST_F(PoolSoundUtilTest, AMissingTemplateGivesNothing) {
    engine::LogCapture log;
    EXPECT_EQ(ObjectPool::Instance().Get("Test", "Ghost"), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "templates/Test/Ghost"));
}

TEST_F(PoolSoundUtilTest, TheSameEffectPlaysAtMostOncePerTenthOfASecond) {
    SoundMgr& sound = SoundMgr::Instance();
    engine::AudioMixer& mixer = engine::AudioMixer::Main();
    // The mixer is shared, so plays are counted as a difference from here.
    const int64_t before = mixer.playsStarted();
    sound.PlaySound("blip");
    sound.PlaySound("blip");
    EXPECT_EQ(mixer.playsStarted(), before + 1);
    Frame(0.05f);
    sound.PlaySound("blip");  // 0.05 s later: still throttled, and the old time is kept
    EXPECT_EQ(mixer.playsStarted(), before + 1);
    // Now 0.11 s after the play that sounded but 0.06 s after the refused one. If a refused
    // request renewed the stored time, this next one would be held back too.
    Frame(0.06f);
    sound.PlaySound("blip");
    EXPECT_EQ(mixer.playsStarted(), before + 2);
    // Another name is not held back; a missing clip plays nothing and logs, once.
    engine::LogCapture log;
    sound.PlaySound("nothing");
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, "Failed Load_Music from Sound/nothing"));
    // Waits past the tenth of a second, so the throttle can't be what keeps the error count at
    // one.
    Frame(0.2f);
    sound.PlaySound("nothing");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(mixer.playsStarted(), before + 2);
}

TEST_F(PoolSoundUtilTest, MusicLoopsOnItsChannelAndVolumesFollowTheSwitches) {
    SoundMgr& sound = SoundMgr::Instance();
    EXPECT_NE(sound.transform().Find("musicBg"), nullptr);
    EXPECT_NE(sound.transform().Find("soundGo"), nullptr);
    sound.PlayMusic("blip");
    EXPECT_TRUE(sound.bgSource->isPlaying());
    // The expected length is 400 / 8000 = 0.05 s.
    EXPECT_NEAR(sound.GetMusicLength(), 400.0f / 8000.0f, 1e-6f);
    // The second argument silences the channel whatever volume comes with it; passing false brings
    // the 0.5 back.
    sound.SetMusicVol(0.5f, true);
    EXPECT_FLOAT_EQ(sound.bgSource->volume(), 0.0f);
    sound.SetMusicVol(0.5f, false);
    EXPECT_FLOAT_EQ(sound.bgSource->volume(), 0.5f);
    sound.SetSoundVo(0.3f, false);
    EXPECT_FLOAT_EQ(sound.soundSource->volume(), 0.3f);
    // The same music again goes on; the loop is what sounds while its channel is open.
    sound.PlayMusic("blip");
    EXPECT_EQ(engine::AudioMixer::Main().AudibleLoop(), "blip");
    sound.SetMusicVol(0.5f, true);
    EXPECT_EQ(engine::AudioMixer::Main().AudibleLoop(), "");
}

TEST_F(PoolSoundUtilTest, NumberTextThatDoesNotParseGivesZeroAndALogLine) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // The whole text must be a plain decimal number: outer spaces and an exponent pass, while hex
    // and "inf", which strtod would take, are refused, as is a decimal comma.
    const Case cases[] = {{"abc", false, 0},   {"12.5", true, 12.5}, {" -3 ", true, -3},
                          {"1e3", true, 1000}, {"", false, 0},       {"0x10", false, 0},
                          {"inf", false, 0},   {"1,5", false, 0}};
    for (const Case& c : cases) {
        engine::LogCapture log;
        // Starts at 99 so that a failed parse has to write the zero itself.
        double value = 99;
        EXPECT_EQ(Util::TryDoubleParse(c.text, value), c.ok) << c.text;
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        EXPECT_EQ(log.Has(engine::LogLevel::Error, std::string(c.text) + " Error:"), !c.ok)
            << c.text;
    }
}

TEST_F(PoolSoundUtilTest, AMissingSpriteClearsTheImageWithBothLines) {
    engine::GameObject& object = scene_.CreateGameObject("Icon");
    auto& image = object.AddComponent<engine::Image>();
    engine::LogCapture log;
    // The sprite name comes before the atlas name, though the log prints them as atlas/sprite. The
    // failed atlas load and the missing sprite are logged separately.
    Util::SetSprite(&image, "nothing", "NoAtlas");
    EXPECT_EQ(image.sprite(), nullptr);
    EXPECT_TRUE(
        log.HasExact(engine::LogLevel::Error, "Load_UISprite:spriteAtlas =NoAtlas,failed!"));
    EXPECT_TRUE(log.HasExact(engine::LogLevel::Error, "Sprite is null NoAtlas/nothing"));
    Util::SetSprite(nullptr, "nothing");  // no image: nothing at all
}

TEST_F(PoolSoundUtilTest, ChildLookupAndComponentHelpers) {
    engine::GameObject& root = scene_.CreateGameObject("Root");
    engine::GameObject& leaf = root.CreateChild("BG").CreateChild("btnClose");
    leaf.AddComponent<engine::Text>();
    EXPECT_EQ(Util::GetChildControl<engine::Text>(&root, "BG/btnClose"),
              leaf.GetComponent<engine::Text>());
    EXPECT_EQ(Util::GetChildControl<engine::Text>(&root, "BG/none"), nullptr);
    // The child exists but has no Image, which gives null just as a missing path does. This must
    // run before the next line adds one.
    EXPECT_EQ(Util::GetChildControl<engine::Image>(&root, "BG/btnClose"), nullptr);
    engine::Image& image = Util::AddMissingComponent<engine::Image>(leaf);
    EXPECT_EQ(&Util::AddMissingComponent<engine::Image>(leaf), &image);
    // The cast gives the null a pointer type, so the template can accept it; null in gives null
    // out.
    EXPECT_EQ(Util::AddMissingComponent<engine::Image>(static_cast<engine::Component*>(nullptr)),
              nullptr);
    Util::SetTextFormat(leaf.GetComponent<engine::Text>(), "{0} of {1}", {3, 10});
    EXPECT_EQ(leaf.GetComponent<engine::Text>()->text, "3 of 10");
    Util::SetExpandActive(&leaf, false);
    EXPECT_FALSE(leaf.activeSelf());
}

}  // namespace
}  // namespace catline
