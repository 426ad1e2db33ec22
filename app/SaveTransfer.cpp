/*
 * Carries out the export and import of the save from the command line, working on the preference
 * store directly without starting a game. Both open the same database in the save folder and stop
 * if it could not be read. Export goes from store to document to file; import checks the whole
 * document before it opens the store, then backs up, then replaces. Each failure goes through
 * Fail, which prints to stderr and hands back the exit code.
 */
#include "app/SaveTransfer.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "app/SaveNotice.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefStore.h"
#include "framework/save/SaveExport.h"

namespace catline {
namespace {

namespace fs = std::filesystem;
using engine::PrefOpenReport;

std::unique_ptr<engine::PrefStore> OpenSave(const GameConfig& config) {
    return engine::PrefStore::OpenSqlite(fs::path(config.saveDir) / GameHost::kDatabaseName);
}

int Fail(int code, const std::string& message) {
    std::cerr << "catline: " << message << "\n";
    return code;
}

}  // namespace

int ExportSaveMain(const GameConfig& config, const std::string& file) {
    auto store = OpenSave(config);
    // Only an unreadable save stops the export here; one that was restored or started empty goes
    // on with the values it now holds.
    if (store->OpenReport().state == PrefOpenReport::State::NotReadable) {
        return Fail(1, "the save could not be read: " + store->OpenReport().reason);
    }
    std::string document;
    std::string error;
    // The order matters for the message: when Save fails, Write does not run and error stays
    // empty, which is how the next line tells the two failures apart.
    if (!store->Save() || !SaveExport::Write(*store, WallClockNow(), document, error)) {
        return Fail(1, "cannot export the save: " + (error.empty() ? "saving failed" : error));
    }
    if (!SaveExport::WriteFile(file, document, error)) return Fail(1, error);
    std::cout << "exported " << store->Size() << " values to " << file << "\n";
    return 0;
}

int ImportSaveMain(const GameConfig& config, const std::string& file) {
    // Binary mode hands the parser the file's bytes without newline translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) return Fail(2, "cannot read " + file);
    const std::string document{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
    SaveExport::Parsed parsed = SaveExport::Read(document);
    // The store is not open yet, so a refused document leaves with code 2 before anything in the
    // save folder is touched.
    if (parsed.refusal != SaveExport::Refusal::None) {
        return Fail(2, "import refused, the save is unchanged: " + parsed.error);
    }

    auto store = OpenSave(config);
    if (store->OpenReport().state == PrefOpenReport::State::NotReadable) {
        return Fail(1, "the current save could not be read, so it is not replaced: " +
                           store->OpenReport().reason);
    }
    // The current save goes to the backups first, so an import can be undone.
    if (!store->Backup(WallClockNow())) return Fail(1, "cannot save, so nothing was imported");
    // One transaction: the old values are replaced all at once or not at all.
    if (!SaveExport::Replace(*store, parsed.values)) {
        return Fail(1, "cannot write the imported save; the old one is kept");
    }
    engine::Log::Info("Save imported from " + file);
    std::cout << "imported " << parsed.values.size() << " values from " << file << "\n";
    return 0;
}

}  // namespace catline
