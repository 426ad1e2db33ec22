// Builds a save database from arbitrary rows (any key, any type number, any SQLite value in
// each column) and opens it as the game does: no row may crash it, and every other row is kept.
#include <sqlite3.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "FuzzQuiet.h"
#include "engine/prefs/PrefStore.h"

namespace {

// Reads the input as a stream of small fields.
struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    // Past the end this returns 0 and leaves `at` alone, so a row cut short by the input is still
    // filled in full and the same input always gives the same row.
    uint8_t Byte() { return at < size ? data[at++] : 0; }
    // The first byte modulo 24 sets the length, 0 to 23, and the end of the input cuts it short:
    // 26, 'a', 'b' gives 26 % 24 = 2 and "ab". Zero bytes and broken UTF-8 pass through.
    std::string Text() {
        const size_t n = Byte() % 24;
        std::string text;
        for (size_t i = 0; i < n && at < size; ++i) text.push_back(static_cast<char>(data[at++]));
        return text;
    }
    int64_t Number() {
        int64_t value = 0;
        for (int i = 0; i < 8; ++i) value = (value << 8) | Byte();
        return value;
    }
};

// One byte picks the storage class, whatever the column was declared as. On spent input the byte
// is 0, which binds NULL.
void BindAny(sqlite3_stmt* statement, int column, Reader& in) {
    switch (in.Byte() % 5) {
        case 0:
            sqlite3_bind_null(statement, column);
            break;
        case 1:
            sqlite3_bind_int64(statement, column, in.Number());
            break;
        case 2: {
            const int64_t bits = in.Number();
            double value = 0;
            // Copying the bits, not converting the number, lets infinities, NaN and denormals
            // reach the bind.
            std::memcpy(&value, &bits, sizeof value);
            sqlite3_bind_double(statement, column, value);
            break;
        }
        case 3: {
            const std::string text = in.Text();
            // The text dies at the end of this case, before the row is stepped, so SQLite has to
            // take its own copy.
            sqlite3_bind_text(statement, column, text.data(), static_cast<int>(text.size()),
                              SQLITE_TRANSIENT);
            break;
        }
        default: {
            const std::string blob = in.Text();
            sqlite3_bind_blob(statement, column, blob.data(), static_cast<int>(blob.size()),
                              SQLITE_TRANSIENT);
            break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzQuiet();
    // The process id keeps parallel fuzzer processes out of each other's database.
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("catline-fuzz-rows-" + std::to_string(getpid()));
    // Each input needs an empty folder: with an old database in place CREATE TABLE would fail and
    // earlier rows would remain.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "catline.db";

    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                 "int_value INTEGER, real_value REAL, text_value TEXT) WITHOUT ROWID;"
                 "INSERT INTO prefs VALUES ('Sentinel', 0, 42, NULL, NULL);",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    // A repeated key or a NULL type breaks a constraint; OR IGNORE skips that row and the loop
    // goes on.
    sqlite3_prepare_v2(db, "INSERT OR IGNORE INTO prefs VALUES (?1, ?2, ?3, ?4, ?5)", -1, &insert,
                       nullptr);
    Reader in{data, size};
    // Text takes at least its length byte while input is left, so the loop ends.
    while (in.at < size) {
        std::string key = in.Text();
        // The renamed row is stored under a near-identical key; under the old one it would be
        // dropped as a duplicate.
        if (key == "Sentinel") key += "_";
        sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        // A quarter of the byte values bind anything as the type; the rest keep to 0 to 3, so that
        // many rows get past the type.
        if (in.Byte() % 4 == 0) {
            BindAny(insert, 2, in);
        } else {
            sqlite3_bind_int(insert, 2, in.Byte() % 4);
        }
        for (int column = 3; column <= 5; ++column) BindAny(insert, column, in);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    // sqlite3_close refuses while a statement is open, so the insert goes first; the store then
    // opens a file with no other connection.
    sqlite3_finalize(insert);
    sqlite3_close(db);

    auto store = engine::PrefStore::OpenSqlite(file);
    // The sentinel must survive whatever rows surround it, and the opened store must still accept
    // a write and save it.
    if (store->GetInt("Sentinel") != 42) __builtin_trap();
    store->SetInt("Written", 1);
    if (!store->Save()) __builtin_trap();
    return 0;
}
