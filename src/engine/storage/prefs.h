// The preference store: integers, floats and texts by key, kept between runs.
//
// What a frame writes is committed as one transaction at its end, so a killed game never leaves half a change
// behind. When writing fails the player is told, and the changes are kept and tried again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace shelvora::Prefs {

/// No setter writes an int64_t: it is how an integer that an int cannot hold is read, and the getters answer nothing
/// for it. It stays in the file as it is until its key is set or deleted.
using Value = std::variant<int, float, std::string, std::int64_t>;
using Values = std::map<std::string, Value>;

/// The getters answer nothing for a key that is absent or holds another type.
std::optional<int> GetInt(const std::string& key);
std::optional<float> GetFloat(const std::string& key);
std::optional<std::string> GetString(const std::string& key);

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, std::string value);

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();
const Values& All();

/// Commits what is written so far and waits until the disk has it, so that it also survives a power cut.
void Flush();
/// Commits what is written so far, and has the disk take it on a thread of its own, so that no frame waits for the
/// disk: until then, it survives a kill but perhaps not a power cut. When that sync fails, the next frame flushes.
void FlushAside();
/// How often Flush or FlushAside was called in this run.
int FlushCount();

// For the engine.
/// Throws when another copy of the game uses the folder, or when a save is there that cannot be read.
void Start(const std::filesystem::path& dataFolder);
void EndFrame();
void Stop();

}  // namespace shelvora::Prefs
