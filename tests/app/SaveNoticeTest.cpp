// The save notices the player reads in the message tip: every one is a row of the language
// table with all fifteen languages, and the tip shows it in the player's language with its
// figures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "app/SaveNotice.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/lang/LanguageTable.h"
#include "framework/table/RefLanguage.h"
#include "framework/tools/Format.h"
#include "framework/window/BaseWindow.h"
#include "framework/window/WindowMgr.h"

namespace catline::test {
namespace {

using State = engine::PrefOpenReport::State;

// The reason and the aside name are filled in whatever the state, so a notice that quotes one of
// them has a figure to show.
engine::PrefOpenReport Report(State state, int64_t lost = 0, bool readOnly = false) {
    engine::PrefOpenReport report;
    report.state = state;
    report.lostSeconds = lost;
    report.readOnly = readOnly;
    report.reason = "disk full";
    report.aside = "catline.db.damaged";
    return report;
}

// Both tests walk this list, so a notice left out of it goes unchecked. The Restored rows vary the
// lost time: a negative value, then 30, 250 and 7500 seconds. The two NotWritable rows differ only
// in readOnly.
std::vector<SaveNotice> EveryNotice() {
    return {OpenNotice(Report(State::Restored, -1)),
            OpenNotice(Report(State::Restored, 30)),
            OpenNotice(Report(State::Restored, 4 * 60 + 10)),
            OpenNotice(Report(State::Restored, 2 * 3600 + 5 * 60)),
            OpenNotice(Report(State::StartedEmpty)),
            OpenNotice(Report(State::NotWritable, 0, true)),
            OpenNotice(Report(State::NotWritable)),
            OpenNotice(Report(State::NotReadable)),
            SaveFailedNotice(),
            SavingWorksAgainNotice()};
}

class SaveNoticeTip : public GameFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(SaveNoticeTip, ShowsInThePlayersLanguageWithItsFigures) {
    GameConfig config;
    config.seed = 3;
    config.language = GetParam();
    BootToMain(config);
    // The parameter is a C string, so it is wrapped first; a bare == would compare pointers.
    const bool english = std::string(GetParam()) == "en";
    for (const SaveNotice& notice : EveryNotice()) {
        ShowSaveNotice(notice);
        host->RunSeconds(0.3);
        BaseWindow* tip = WindowMgr::Instance().GetWindow("MsgTipWindow");
        ASSERT_NE(tip, nullptr) << notice.tip;
        const engine::Transform* title = tip->transform().Find("Root/imgBG/txtTitle");
        ASSERT_NE(title, nullptr);
        const std::string shown = title->gameObject().GetComponent<engine::Text>()->text;
        // The tip is the English wording and the table's key at once, so formatting it with its
        // own arguments gives the English sentence.
        const std::string inEnglish = FormatComposite(notice.tip, notice.tipArgs);
        if (english) {
            EXPECT_EQ(shown, inEnglish);
        } else {
            // The equality below can't reveal a missing translation by itself: if the lookup fell
            // back to the English key, both sides would be English and agree.
            EXPECT_NE(shown, inEnglish) << GetParam() << ": left in English";
            EXPECT_EQ(shown, RefLanguage::GetValueParam(notice.tip, notice.tipArgs));
        }
        // A translation that drops a placeholder still equals its own formatted row; looking for
        // each figure in the shown text catches that. A notice without arguments skips the loop.
        for (const FormatArg& figure : notice.tipArgs) {
            EXPECT_NE(shown.find(figure.Text()), std::string::npos)
                << GetParam() << " \"" << shown << "\" lacks " << figure.Text();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SaveNoticeTip, ::testing::Values("en", "de", "ru", "ja"));

// Every notice's key has a translation in each language the game offers.
TEST_F(GameFixture, EverySaveNoticeIsInTheLanguageTable) {
    BootToMain();
    for (const SaveNotice& notice : EveryNotice()) {
        for (const LanguageEntry& language : SupportedLanguages()) {
            // The key is the English text itself, so in English there is no difference to look
            // for.
            if (language.code == LanguageCode::English) continue;
            EXPECT_NE(RefLanguage::GetValueIn(notice.tip, language.code), notice.tip)
                << "\"" << notice.tip << "\" in " << language.displayName;
        }
    }
}

}  // namespace
}  // namespace catline::test
