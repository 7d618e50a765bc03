#include "engine/storage/prefs_database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cctype>
#include <utility>

namespace shelvora {
namespace {

namespace fs = std::filesystem;
using Connection = PrefsDatabase::Connection;

/// The write-ahead log, which holds the latest commits and so belongs to its database.
fs::path LogOf(const fs::path& database) { return database.string() + "-wal"; }

void Check(int result) {
  switch (result) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
      return;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR:  // our statements are sound, so the table is not as we made it
      throw DamagedDatabase(sqlite3_errstr(result));
    default:
      throw std::runtime_error(sqlite3_errstr(result));
  }
}

void Execute(sqlite3* connection, const char* sql) { Check(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr)); }

Connection Open(const fs::path& file, std::string_view options) {
  std::string uri = "file:";
  for (const unsigned char c : file.string()) uri += std::isalnum(c) ? std::string(1, c) : fmt::format("%{:02X}", c);
  uri += fmt::format("?{}", options);

  sqlite3* opened = nullptr;
  const int flags = SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  const int result = sqlite3_open_v2(uri.c_str(), &opened, flags, nullptr);
  Connection connection(opened, sqlite3_close);
  Check(result);
  // This keeps the log's index in memory; as a file it would need room on a disk that may be full.
  Execute(opened, "PRAGMA locking_mode = EXCLUSIVE");
  return connection;
}

class Statement {
 public:
  Statement(sqlite3* connection, const char* sql) { Check(sqlite3_prepare_v2(connection, sql, -1, &_handle, nullptr)); }
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(_handle); }

  void Bind(int index, int value) { Check(sqlite3_bind_int(_handle, index, value)); }
  void Bind(int index, std::int64_t value) { Check(sqlite3_bind_int64(_handle, index, value)); }
  void Bind(int index, float value) { Check(sqlite3_bind_double(_handle, index, value)); }
  void Bind(int index, const std::string& text) {
    Check(sqlite3_bind_text64(_handle, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
  }

  bool NextRow() {
    const int result = sqlite3_step(_handle);
    Check(result);
    return result == SQLITE_ROW;
  }

  void Run() {
    NextRow();
    sqlite3_reset(_handle);
  }

  std::string Text(int column) const {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(_handle, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(_handle, column)) : std::string();
  }

  std::optional<Prefs::Value> Value(int column) const {
    switch (sqlite3_column_type(_handle, column)) {
      case SQLITE_INTEGER: {
        const sqlite3_int64 number = sqlite3_column_int64(_handle, column);
        if (std::in_range<int>(number)) return static_cast<int>(number);
        return static_cast<std::int64_t>(number);
      }
      case SQLITE_FLOAT:
        return static_cast<float>(sqlite3_column_double(_handle, column));
      case SQLITE_TEXT:
        return Text(column);
      default:
        return std::nullopt;
    }
  }

 private:
  sqlite3_stmt* _handle = nullptr;
};

/// The database gets its name only once it is complete, so one without the table is always a damaged one.
void Create(const fs::path& file) {
  const fs::path draft = file.string() + ".new";
  fs::create_directories(file.parent_path());
  fs::remove(draft);
  Execute(Open(draft, "mode=rwc").get(),
          "CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID; PRAGMA journal_mode = WAL");
  fs::rename(draft, file);
}

}  // namespace

Prefs::Values PrefsDatabase::Read() const {
  const bool hasLog = fs::exists(LogOf(_file));
  if (!fs::exists(_file) && !hasLog) return {};
  // SQLite would take this for a new database, and delete its log.
  if (!fs::exists(_file) || fs::file_size(_file) == 0) throw DamagedDatabase("the file is empty");

  // Both ways work in a read-only folder. They take no locks; the lock on the folder stands in for those.
  const Connection reader = Open(_file, hasLog ? "mode=ro&vfs=unix-none" : "mode=ro&immutable=1");
  sqlite3_db_config(reader.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Statement check(reader.get(), "PRAGMA quick_check");
  if (!check.NextRow() || check.Text(0) != "ok") throw DamagedDatabase("it fails its integrity check");

  Prefs::Values values;
  Statement rows(reader.get(), "SELECT key, value FROM prefs");
  while (rows.NextRow()) {
    if (std::optional<Prefs::Value> value = rows.Value(1)) values[rows.Text(0)] = std::move(*value);
  }
  return values;
}

fs::path PrefsDatabase::SetAside() const {
  for (int number = 1;; ++number) {
    fs::path kept = fmt::format("{}.damaged-{}", _file.string(), number);
    if (fs::exists(kept) || fs::exists(LogOf(kept))) continue;
    if (fs::exists(LogOf(_file))) fs::rename(LogOf(_file), LogOf(kept));
    if (fs::exists(_file)) fs::rename(_file, kept);
    return kept;
  }
}

void PrefsDatabase::Write(const Prefs::Values& values, const std::set<std::string>& keys) {
  sqlite3* const connection = Writer();
  try {
    Statement put(connection, "REPLACE INTO prefs (key, value) VALUES (?, ?)");
    Statement erase(connection, "DELETE FROM prefs WHERE key = ?");
    Execute(connection, "BEGIN IMMEDIATE");
    for (const std::string& key : keys) {
      const auto entry = values.find(key);
      Statement& change = entry == values.end() ? erase : put;
      change.Bind(1, key);
      if (entry != values.end()) std::visit([&](const auto& value) { put.Bind(2, value); }, entry->second);
      change.Run();
    }
    Execute(connection, "COMMIT");
  } catch (const std::runtime_error&) {
    _writer.reset();  // rolls back; and a new connection notices when the file has become writable
    throw;
  }
}

void PrefsDatabase::Sync() {
  Check(sqlite3_wal_checkpoint_v2(Writer(), nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr));
}

std::vector<fs::path> PrefsDatabase::Files() const {
  // A commit is kept once the log has it; the database holds what a checkpoint moved out of the log.
  return {LogOf(_file), _file, _file.parent_path()};
}

sqlite3* PrefsDatabase::Writer() {
  if (_writer) return _writer.get();
  if (!fs::exists(_file)) Create(_file);
  Connection connection = Open(_file, "mode=rw");
  Execute(connection.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  _writer = std::move(connection);
  return _writer.get();
}

}  // namespace shelvora
