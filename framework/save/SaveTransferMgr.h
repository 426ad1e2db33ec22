// SaveTransferMgr: the settings window's export and import of the running game's save: the
// document to the clipboard and to a file in the save folder, and a checked document from the
// clipboard that replaces the save (after a backup) and restarts the game on it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/prefs/PrefValue.h"
#include "framework/core/Singleton.h"
#include "framework/save/SaveExport.h"

namespace catline {

class SaveTransferMgr : public Singleton<SaveTransferMgr> {
public:
    // The export's file name inside the save folder.
    static constexpr std::string_view kExportFileName = "catline-save.json";

    // Where the save lives (empty: a game held in memory, without file or backups) and how the
    // game restarts on the values of an import. Installed by the host; the test resets them.
    static void SetHost(std::filesystem::path folder,
                        std::function<void(const engine::PrefMap&)> restart);

    struct Outcome {
        bool ok = false;
        std::string tip;     // the message for the player (a text key)
        std::string detail;  // for the log
    };

    // Writes what lives in memory into the save, then the document to the clipboard and to the
    // export file. ok when the clipboard took it; the file is a bonus where there is a folder.
    Outcome Export();
    // The clipboard's document, checked; nothing changes.
    SaveExport::Parsed ReadClipboard() const;
    // The player's message for a refused document.
    static std::string RefusalTip(const SaveExport::Parsed& parsed);
    // Replaces the save by the checked values: the current save goes to the backups first, and a
    // failure at any step keeps it whole. On success the game restarts on the new save.
    Outcome Import(const SaveExport::Parsed& parsed);

    static std::filesystem::path ExportFile();
    // The message the restarted game shows once (empty when there is none).
    static std::string TakeNotice() { return std::exchange(notice_, {}); }

private:
    static inline std::filesystem::path folder_;
    static inline std::function<void(const engine::PrefMap&)> restart_;
    static inline std::string notice_;
};

}  // namespace catline
