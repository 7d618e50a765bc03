// The SQLite file behind the preference store.
#pragma once

#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/storage/prefs.h"

struct sqlite3;

namespace shelvora {

/// The file was read, and what it holds is not a sound database.
struct DamagedDatabase : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Every operation throws std::runtime_error when it fails, and may be tried again.
class PrefsDatabase {
 public:
  using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

  explicit PrefsDatabase(std::filesystem::path file) : _file(std::move(file)) {}

  /// All that is stored; nothing when there is no file yet. It changes no file, sound or damaged.
  Prefs::Values Read() const;
  /// Moves the database to a name that is not taken, and answers that name.
  std::filesystem::path SetAside() const;

  /// Makes the given keys as they are in `values`, set or absent, in one transaction.
  void Write(const Prefs::Values& values, const std::set<std::string>& keys);
  /// Waits until the disk has all that was written.
  void Sync();
  /// The files and the folder whose sync, from any thread, has the disk keep all that was written so far.
  std::vector<std::filesystem::path> Files() const;

 private:
  sqlite3* Writer();

  std::filesystem::path _file;
  Connection _writer{nullptr, nullptr};
};

}  // namespace shelvora
