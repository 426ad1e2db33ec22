/*
 * Carries a save out of the running game as one text document and back in again. Export flushes
 * memory into the preference store, serialises the store, then offers the document to a file and
 * to the clipboard. On the way back, ReadClipboard parses and classifies the text without touching
 * the store, and its result goes to Import, which checks the refusal, flushes, backs up, replaces
 * and restarts, in that order. Folder, restart callback and pending notice are static, so SetHost
 * has to run before there can be a file, a backup or a restart.
 */
#include "framework/save/SaveTransferMgr.h"

#include <chrono>

#include "engine/log/Log.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/DeviceClock.h"
#include "engine/prefs/Prefs.h"
#include "framework/bus/Send.h"

namespace catline {

void SaveTransferMgr::SetHost(std::filesystem::path folder,
                              std::function<void(const engine::PrefMap&)> restart) {
    folder_ = std::move(folder);
    restart_ = std::move(restart);
}

// An empty folder gives an empty path, not the bare file name, which would point into the working
// directory.
std::filesystem::path SaveTransferMgr::ExportFile() {
    return folder_.empty() ? std::filesystem::path() : folder_ / kExportFileName;
}

SaveTransferMgr::Outcome SaveTransferMgr::Export() {
    // The line stashes, boost timers and passenger counts are written on SaveGame only.
    Send::SendMsg(SendType::SaveGame);
    std::string document;
    std::string error;
    if (!SaveExport::Write(engine::Prefs::Store(), engine::DeviceClock::NowUnixSeconds(), document,
                           error)) {
        engine::Log::Error("Save export failed: " + error);
        return {false, "The save could not be exported", error};
    }
    Outcome outcome;
    if (!folder_.empty()) {
        // A failed file write does not end the export: it leaves its reason in detail, and ok can
        // still become true below.
        if (SaveExport::WriteFile(ExportFile(), document, error)) {
            engine::Log::Info("Save exported to " + ExportFile().string());
        } else {
            engine::Log::Warning("Save export file not written: " + error);
            outcome.detail = error;
        }
    }
    // The clipboard alone decides ok, so if it refuses the text the player gets the failure tip
    // even when the file was written.
    outcome.ok = engine::Clipboard::SetText(document);
    if (outcome.ok) {
        outcome.tip = "Save copied to the clipboard";
    } else {
        engine::Log::Warning("Save export: the clipboard did not take the document");
        outcome.tip = "The save could not be exported";
    }
    return outcome;
}

SaveExport::Parsed SaveTransferMgr::ReadClipboard() const {
    const std::optional<std::string> text = engine::Clipboard::GetText();
    if (!text || text->empty()) {
        // Missing and empty text are both refused as Foreign, so the player reads that there is no
        // save here, not that one is damaged.
        SaveExport::Parsed parsed;
        parsed.refusal = SaveExport::Refusal::Foreign;
        parsed.error = "the clipboard holds no text";
        return parsed;
    }
    SaveExport::Parsed parsed = SaveExport::Read(*text);
    // Text that is not even a start of an export is something else the player copied.
    if (parsed.refusal == SaveExport::Refusal::Damaged &&
        text->find(SaveExport::kFormat) == std::string::npos) {
        parsed.refusal = SaveExport::Refusal::Foreign;
    }
    return parsed;
}

std::string SaveTransferMgr::RefusalTip(const SaveExport::Parsed& parsed) {
    switch (parsed.refusal) {
        case SaveExport::Refusal::None:
            return {};
        case SaveExport::Refusal::Foreign:
            return "The clipboard holds no Catline save";
        case SaveExport::Refusal::Newer:
            return "This save is from a newer version of the game";
        // Both share the message after the switch, which also serves a value outside the enum.
        case SaveExport::Refusal::Damaged:
        case SaveExport::Refusal::UnknownKey:
            break;
    }
    return "The save in the clipboard is damaged";
}

SaveTransferMgr::Outcome SaveTransferMgr::Import(const SaveExport::Parsed& parsed) {
    // A refusal ends here, before SaveGame is sent, so a rejected document leaves the store as it
    // was.
    if (parsed.refusal != SaveExport::Refusal::None) {
        engine::Log::Warning("Save import refused, the save is unchanged: " + parsed.error);
        return {false, RefusalTip(parsed), parsed.error};
    }
    engine::PrefStore& store = engine::Prefs::Store();
    // What lives in memory goes into the backup too.
    Send::SendMsg(SendType::SaveGame);
    // Backups are named and kept by real time, whatever the game's clock says.
    const int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    // Without a folder the backup is skipped and the import goes on; with one, a failed backup
    // stops it before Replace.
    if (!folder_.empty() && !store.Backup(now)) {
        engine::Log::Error("Save import: no backup of the current save, so nothing was imported");
        return {false, "The save could not be written; nothing changed", "backup failed"};
    }
    if (!SaveExport::Replace(store, parsed.values)) {
        engine::Log::Error(
            "Save import: the imported save could not be written; the old one is "
            "kept");
        return {false, "The save could not be written; nothing changed", "save failed"};
    }
    engine::Log::Info("Save imported from the clipboard (" + std::to_string(parsed.values.size()) +
                      " values); the game restarts on it");
    // The managers still hold the old save in memory: the game starts afresh on the new one,
    // and says so once it is up.
    notice_ = "Save imported";
    // notice_ is set before this call so that a restart that asks TakeNotice finds it. Without a
    // callback the store is replaced but nothing restarts.
    if (restart_) restart_(parsed.values);
    return {true, "Save imported", {}};
}

}  // namespace catline
