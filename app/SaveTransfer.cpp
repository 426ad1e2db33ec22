#include "app/SaveTransfer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "app/SaveNotice.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/SaveBackups.h"
#include "framework/save/SaveExport.h"
#include "framework/save/SaveKeys.h"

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

// Whether the folder holds a save at all: the database, or backups to restore it from.
bool HoldsSave(const GameConfig& config) {
    const fs::path database = fs::path(config.saveDir) / GameHost::kDatabaseName;
    std::error_code ec;
    return fs::is_regular_file(database, ec) || !engine::SaveBackups::List(database).empty();
}

// Reads a regular file of at most kMaxImportBytes. Anything else (a folder, a device, a pipe)
// is refused before a byte is read: opening does not wait on a pipe, and the size is known.
bool ReadImportFile(const std::string& file, std::string& text, std::string& error) {
    const int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot read " + file + ": " + std::strerror(errno);
        return false;
    }
    struct stat info {};
    bool ok = fstat(fd, &info) == 0;
    if (!ok) {
        error = "cannot read " + file + ": " + std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        error = "cannot import " + file + ": not a regular file";
        ok = false;
    } else if (info.st_size > kMaxImportBytes) {
        error = "cannot import " + file + ": larger than " +
                std::to_string(kMaxImportBytes / (1024 * 1024)) + " MB, no save is that big";
        ok = false;
    }
    if (ok) {
        text.resize(static_cast<size_t>(info.st_size));
        size_t done = 0;
        while (done < text.size()) {
            const ssize_t n = read(fd, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        text.resize(done);
    }
    close(fd);
    return ok;
}

}  // namespace

int ExportSaveMain(const GameConfig& config, const std::string& file) {
    // A missing or mistyped folder is no save: it is neither created nor exported as empty.
    if (!HoldsSave(config)) return Fail(1, "no save in " + config.saveDir + "; nothing exported");
    auto store = OpenSave(config);
    if (store->OpenReport().state == PrefOpenReport::State::NotReadable) {
        return Fail(1, "the save could not be read: " + store->OpenReport().reason);
    }
    if (!LooksPlayed([&](std::string_view key) { return store->HasKey(key); })) {
        return Fail(1, "no played game in the save of " + config.saveDir + "; nothing exported");
    }
    std::string document;
    std::string error;
    // A save opened read-only has nothing to write first, and still exports.
    if (store->IsDirty() && !store->Save()) error = "saving failed";
    if (!error.empty() || !SaveExport::Write(*store, WallClockNow(), document, error)) {
        return Fail(1, "cannot export the save: " + error);
    }
    if (file == "-") {
        std::cout << document << std::flush;
        if (!std::cout) return Fail(1, "cannot write the save to standard output");
        std::cerr << "exported " << store->Size() << " values\n";
        return 0;
    }
    if (!SaveExport::WriteFile(file, document, error)) return Fail(1, error);
    std::cout << "exported " << store->Size() << " values to " << file << "\n";
    return 0;
}

int ImportSaveMain(const GameConfig& config, const std::string& file, bool force) {
    std::string document;
    std::string error;
    if (!ReadImportFile(file, document, error)) {
        return Fail(2, error + "; the save is unchanged");
    }
    SaveExport::Parsed parsed = SaveExport::Read(document);
    if (parsed.refusal != SaveExport::Refusal::None) {
        return Fail(2, "import refused, the save is unchanged: " + parsed.error);
    }
    if (!force && !LooksPlayed(parsed.values)) {
        return Fail(2, "import refused, the save is unchanged: " + file +
                           " holds no played game (--force imports it all the same)");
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
