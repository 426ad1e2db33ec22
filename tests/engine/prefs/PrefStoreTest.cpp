/*
 * Drives a PrefStore through its public calls and checks both what it reads back and what it hands
 * to its backend. In the fixture tests a Save reaches RecordingBackend, which copies each accepted
 * batch into a vector owned by the fixture, and the test then inspects that vector. A flag shared
 * with the backend makes writes fail on demand. The last test goes through the static Prefs calls
 * instead, whose installed store is state shared by the whole process, so it has to be put back at
 * the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/PrefStore.h"
#include "engine/prefs/Prefs.h"

namespace engine {
namespace {

// What one Save() handed over: key -> new value, or nothing for a deletion.
struct RecordedBatch {
    // Can be true together with a non-empty `changes`, when keys were written after a DeleteAll.
    bool deleteAll = false;
    std::map<std::string, std::optional<PrefValue>> changes;
};

// Records every batch; fails while `failing` is set.
class RecordingBackend : public PrefBackend {
public:
    // Keeps references, so a test can still flip `failing` and read the batches after the backend
    // has moved into the store. Both must outlive it.
    RecordingBackend(std::vector<RecordedBatch>& batches, const bool& failing)
        : batches_(batches), failing_(failing) {}
    // A refused write returns before recording, so the number of batches counts successful saves
    // alone.
    bool Write(const PrefBatch& batch) override {
        if (failing_) return false;
        RecordedBatch recorded{batch.deleteAll, {}};
        for (const PrefChange& change : batch.changes) {
            // The key and value are copied because the record is read long after Write() returns.
            // Wrapping the value explicitly gives both arms the same optional type.
            recorded.changes[std::string(change.key)] =
                change.value ? std::optional<PrefValue>(*change.value) : std::nullopt;
        }
        batches_.push_back(std::move(recorded));
        return true;
    }

private:
    std::vector<RecordedBatch>& batches_;
    const bool& failing_;
};

class PrefStoreTest : public ::testing::Test {
protected:
    // Declared before `store`, whose initializer takes references to these two; members are
    // destroyed in reverse, so the store goes first.
    std::vector<RecordedBatch> batches;
    bool failing = false;
    PrefStore store{std::make_unique<RecordingBackend>(batches, failing)};
};

TEST_F(PrefStoreTest, ReadsGiveTheDefaultUnlessTheKeyHoldsThatType) {
    struct Writer {
        PrefType type;
        std::function<void(PrefStore&)> write;
    };
    const std::vector<Writer> writers = {
        {PrefType::Int, [](PrefStore& s) { s.SetInt("k", 7); }},
        {PrefType::Float, [](PrefStore& s) { s.SetFloat("k", 2.5f); }},
        {PrefType::Text, [](PrefStore& s) { s.SetString("k", "x"); }},
    };
    for (const Writer& writer : writers) {
        for (const Writer& before : writers) {
            // Whatever the key held before, the last write decides value and type.
            PrefStore s(std::make_unique<MemoryPrefBackend>());
            // Nine pairs in all, including a type written over itself. With text before and an int
            // after, GetInt gives 7 while GetFloat and GetString give their fallbacks.
            before.write(s);
            writer.write(s);
            SCOPED_TRACE(static_cast<int>(writer.type));
            EXPECT_TRUE(s.HasKey("k"));
            EXPECT_EQ(s.TypeOf("k"), writer.type);
            EXPECT_EQ(s.GetInt("k", -1), writer.type == PrefType::Int ? 7 : -1);
            EXPECT_EQ(s.GetFloat("k", -1.0f), writer.type == PrefType::Float ? 2.5f : -1.0f);
            EXPECT_EQ(s.GetString("k", "d"), writer.type == PrefType::Text ? "x" : "d");
            // A change of type replaces the entry instead of adding a second one.
            EXPECT_EQ(s.Size(), 1u);
        }
    }
    EXPECT_FALSE(store.HasKey("absent"));
    EXPECT_EQ(store.TypeOf("absent"), std::nullopt);
    EXPECT_EQ(store.GetInt("absent"), 0);
    EXPECT_EQ(store.GetFloat("absent"), 0.0f);
    EXPECT_EQ(store.GetString("absent"), "");
}

TEST_F(PrefStoreTest, SaveHandsOverOnlyWhatChangedSinceTheLastSave) {
    store.SetInt("a", 1);
    store.SetString("b", "two");
    store.SetInt("a", 3);  // twice before a Save: one change
    EXPECT_EQ(store.DirtyCount(), 2u);
    ASSERT_TRUE(store.Save());
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_FALSE(batches[0].deleteAll);
    EXPECT_EQ(batches[0].changes.size(), 2u);
    EXPECT_EQ(batches[0].changes["a"], PrefValue(3));
    EXPECT_EQ(batches[0].changes["b"], PrefValue(std::string("two")));
    EXPECT_EQ(store.DirtyCount(), 0u);

    // Nothing pending: no write at all. Rewriting a held value changes nothing either.
    ASSERT_TRUE(store.Save());
    store.SetInt("a", 3);
    store.DeleteKey("never-there");
    // Neither a write of the value already held nor the deletion of a missing key counts as a
    // change.
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(batches.size(), 1u);

    // Same bits only: -0 over 0 is a change.
    store.SetFloat("f", 0.0f);
    ASSERT_TRUE(store.Save());
    // The two zeros compare equal with ==, so a plain float comparison would miss this change.
    store.SetFloat("f", -0.0f);
    EXPECT_EQ(store.DirtyCount(), 1u);

    store.DeleteKey("b");
    store.SetString("a", "now text");
    ASSERT_TRUE(store.Save());
    ASSERT_EQ(batches.size(), 3u);
    // "f", "b" and "a". The count matters for the next check too: operator[] on a missing key
    // would insert an empty optional, which looks just like a deletion.
    EXPECT_EQ(batches[2].changes.size(), 3u);
    EXPECT_EQ(batches[2].changes["b"], std::nullopt);
    EXPECT_EQ(batches[2].changes["a"], PrefValue(std::string("now text")));
}

TEST_F(PrefStoreTest, DeleteAllDropsPendingWritesAndSendsOneWipe) {
    store.SetInt("old", 1);
    ASSERT_TRUE(store.Save());
    store.SetInt("pending", 2);
    store.DeleteAll();
    EXPECT_EQ(store.Size(), 0u);
    EXPECT_FALSE(store.HasKey("old"));
    // The store is empty yet dirty, because the wipe itself still has to reach the backend.
    EXPECT_TRUE(store.IsDirty());
    store.SetInt("after", 3);
    ASSERT_TRUE(store.Save());
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_TRUE(batches[1].deleteAll);
    // "pending" is gone for good, and "old" needs no deletion of its own since the wipe covers it.
    ASSERT_EQ(batches[1].changes.size(), 1u);
    EXPECT_EQ(batches[1].changes["after"], PrefValue(3));
    // The wipe went through once; the next Save is an ordinary one.
    store.SetInt("later", 4);
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(batches[2].deleteAll);
}

TEST_F(PrefStoreTest, FailedSaveKeepsEverythingPendingForTheNextOne) {
    store.DeleteAll();
    store.SetInt("a", 1);
    failing = true;
    EXPECT_FALSE(store.Save());
    // Counts keys, not the wipe, which is also still pending here.
    EXPECT_EQ(store.DirtyCount(), 1u);
    EXPECT_TRUE(batches.empty());
    failing = false;
    ASSERT_TRUE(store.Save());
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_TRUE(batches[0].deleteAll);
    EXPECT_EQ(batches[0].changes["a"], PrefValue(1));
    EXPECT_FALSE(store.IsDirty());
}

TEST_F(PrefStoreTest, ForEachVisitsKeysInOrderWithTheirTypes) {
    store.SetString("b", "text");
    store.SetInt("c", 3);
    store.SetFloat("a", 1.5f);
    std::vector<std::string> keys;
    std::vector<PrefType> types;
    // Inserted as b, c, a and visited as a, b, c. The key arrives as a view, so it is copied into
    // the vector.
    store.ForEach([&](std::string_view key, PrefType type, const PrefValue& value) {
        keys.emplace_back(key);
        types.push_back(type);
        EXPECT_EQ(TypeOfValue(value), type);
    });
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(types, (std::vector<PrefType>{PrefType::Float, PrefType::Text, PrefType::Int}));
}

TEST(PrefsTest, ForwardsToTheInstalledStoreAndFallsBackToMemory) {
    auto owned = PrefStore::InMemory();
    // Taken before ownership moves into Prefs, and not used after the next Install() replaces the
    // store.
    PrefStore* installed = owned.get();
    Prefs::Install(std::move(owned));
    Prefs::SetInt("Grade", 4);
    Prefs::SetString("Gold", "10");
    EXPECT_EQ(&Prefs::Store(), installed);
    EXPECT_EQ(installed->GetInt("Grade"), 4);
    EXPECT_TRUE(Prefs::HasKey("Gold"));
    Prefs::DeleteKey("Gold");
    EXPECT_FALSE(installed->HasKey("Gold"));
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(installed->DirtyCount(), 0u);

    // Installing null leaves a working, empty store: "Grade" is gone, yet the float below can be
    // written and read.
    Prefs::Install(nullptr);
    EXPECT_FALSE(Prefs::HasKey("Grade"));
    Prefs::SetFloat("f", 1.0f);
    EXPECT_EQ(Prefs::GetFloat("f"), 1.0f);
    // Drops "f" again so that nothing leaks into later tests in the same process.
    Prefs::Install(nullptr);
}

}  // namespace
}  // namespace engine
