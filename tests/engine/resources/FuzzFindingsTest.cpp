// The fuzz targets' inputs (tests/fuzz/corpus) as regression cases: every one is read again
// here, so the sanitizer pass checks each on every run; the findings are named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimClip.h"
#include "engine/log/Log.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/resources/TemplateLoader.h"
#include "engine/ui/UiSystem.h"
#include "support/BuildPaths.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path FuzzCorpus(const char* target) {
    return fs::path(CATLINE_FIXTURES) / ".." / "fuzz" / "corpus" / target;
}

std::string CorpusBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> CorpusInputs(const char* target) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(FuzzCorpus(target)))
        found.push_back(entry.path());
    EXPECT_FALSE(found.empty()) << target;
    return found;
}

TEST(FuzzFindingsTest, EveryCorpusInputReadsWithoutFault) {
    for (const fs::path& file : CorpusInputs("atlas")) {
        SCOPED_TRACE(file.filename());
        (void)SpriteAtlas::Parse("atlas/Fuzz", CorpusBytes(file));
    }
    for (const fs::path& file : CorpusInputs("sound")) {
        SCOPED_TRACE(file.filename());
        (void)AudioClip::Decode("sound/Fuzz", CorpusBytes(file));
    }
    for (const fs::path& file : CorpusInputs("anim")) {
        SCOPED_TRACE(file.filename());
        const nlohmann::json doc = nlohmann::json::parse(CorpusBytes(file), nullptr, false);
        ASSERT_FALSE(doc.is_discarded());
        EXPECT_NE(AnimController::Parse(doc, "anim/Fuzz"), nullptr);
    }
}

TEST(FuzzFindingsTest, AnAtlasSizePastAnIntIsRefused) {
    // It converted 1e12 to int: undefined, caught by -fsanitize=float-cast-overflow.
    EXPECT_EQ(
        SpriteAtlas::Parse("atlas/Fuzz", CorpusBytes(FuzzCorpus("atlas") / "size-past-int.json")),
        nullptr);
}

TEST(FuzzFindingsTest, TheWavFilesOfTheOldReaderAreRefusedCleanly) {
    // A WAV data chunk of 0 or 1 bytes passed a null buffer to memcpy. Sounds are Ogg Vorbis now;
    // those files must still be refused without a fault.
    for (const char* name : {"data-0-bytes.wav", "data-1-byte.wav", "small.wav"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(AudioClip::Decode("sound/Fuzz", CorpusBytes(FuzzCorpus("sound") / name)),
                  nullptr);
    }
}

TEST(TemplateMembersTest, AMemberOfTheWrongTypeIsSaid) {
    // A station whose children or position were of another type was built without them, and
    // without a word.
    for (const char* member : {R"("children": 5)", R"("position": "x")", R"("scale": [1])",
                               R"("components": {})", R"("name": 7)", R"("active": 1)"}) {
        SCOPED_TRACE(member);
        LogCapture log;
        const auto built = TemplateLoader::Build(
            nlohmann::json::parse(std::string("{") + member + "}"), "templates/Fuzz");
        ASSERT_NE(built, nullptr);
        EXPECT_TRUE(log.Has(LogLevel::Warning, "is malformed and ignored"));
    }
}

TEST(TemplateMembersTest, AComponentFieldOfTheWrongTypeKeepsItsDefaultAndIsSaid) {
    UiSystem::RegisterComponents();
    for (const char* field :
         {R"("fontSize": "big")", R"("color": "#12")", R"("text": 5)", R"("bold": "yes")"}) {
        SCOPED_TRACE(field);
        LogCapture log;
        const auto built = TemplateLoader::Build(
            nlohmann::json::parse(std::string(R"({"components": [{"type": "Text", )") + field +
                                  "}]}"),
            "templates/Fuzz");
        ASSERT_NE(built, nullptr);
        EXPECT_TRUE(log.Has(LogLevel::Warning, "its default is kept"));
    }
}

}  // namespace
}  // namespace engine
