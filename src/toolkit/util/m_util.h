// Small shared services: the files of the data folder, countdown texts and conversions, and loose casts.
#pragma once

#include <any>
#include <filesystem>

#include "engine/assets/resources.h"
#include "engine/render/sprite/bitmap.h"
#include "engine/scene/component.h"
#include "toolkit/collections/enum_extend.h"
#include "toolkit/time/date_time.h"

namespace shelvora {

class Sprite;
class Texture;

namespace MUtil {

template <class T>
std::string Name(std::string_view text) {
  return TypeName(typeid(T)).append(text);
}

/// Errors of the file system are thrown. Texts and bytes are both held in a std::string.
namespace File {

/// The file of that name in the folder that this version of the game has for its downloads. The other
/// operations that take a name look there.
std::filesystem::path GetPersistentPath(std::string_view name);
bool IsExistsByLocal(std::string_view name);
/// Without a byte-order mark. Throws when the file is missing; the other readers answer nothing.
std::string ReadLocalText(std::string_view name);
std::optional<std::string> ReadFile(std::string_view name);
Asset<Texture> ReadLocalTexture(std::string_view name);
Asset<Sprite> ReadLocalSprite(std::string_view name);

/// Creates the folders on the way, and replaces the file if there is one.
void WriteFile(const std::filesystem::path& path, std::string_view content);
/// Moves all files into the same places below `destination`, over any that are there. The emptied folders stay.
void MoveDirectory(const std::filesystem::path& source, const std::filesystem::path& destination);
void DeleteFile(const std::filesystem::path& path);
Asset<Texture> LoadImage(const std::filesystem::path& path);

}  // namespace File

namespace Helper {

/// "01:02:05". Without `showHours` the minutes take them in: "62:05". With `shifty` zero hours are left out.
std::string FormatTimer(int seconds, bool showHours, bool shifty);
std::string FormatTimerH(int seconds, bool shifty = false);
std::string FormatTimerM(int seconds, bool shifty = false);
/// "1d 0h" from a day on, else "23:59:59".
std::string FormatTimerD(int seconds);
/// Hours and minutes from an hour on, else minutes and seconds.
std::string FormatTimeHHMMOrMMSS(int seconds);

/// The trimmed text, cut to the whole characters that fit into so many bytes.
std::string LimitLength(std::string_view text, int byteLimit);
/// Reads "RRGGBB" or "RRGGBBAA", with or without "#"; the empty text is black. Throws FormatError.
Pixel ColorFromHex(std::string_view hex);

/// Milliseconds since 1970 began in the device's time zone, and back.
std::int64_t DateTimeToTimeStamp(DateTime dateTime);
DateTime TimeStampToDateTime(std::int64_t milliseconds);

/// The first eight bytes as a little-endian number. Throws std::out_of_range for a shorter text.
std::int64_t BitConvert(std::string_view identifier);
bool IsNetworkReachability();

/// A new component of a registered type, given by its name or type_info; null for any other. Throws std::bad_cast
/// when it is no T.
template <std::derived_from<Component> T>
std::unique_ptr<T> CreateCls(const auto& type) {
  std::unique_ptr<Component> created = MakeComponent(type);
  if (created && !dynamic_cast<T*>(created.get())) throw std::bad_cast();
  return std::unique_ptr<T>(static_cast<T*>(created.release()));
}

/// A T made from the arguments if it has such a constructor, else from none.
template <class T, class... Args>
std::unique_ptr<T> CreateObject([[maybe_unused]] Args&&... args) {
  if constexpr (std::constructible_from<T, Args...>) {
    return std::make_unique<T>(std::forward<Args>(args)...);
  } else {
    return std::make_unique<T>();
  }
}

/// Throws std::invalid_argument for an unknown name.
template <NamedEnum T>
T StringToEnum(std::string_view name) {
  return EnumExtend::_type<T>(name);
}

}  // namespace Helper

namespace Object {

/// No value is false, or the empty text. Both throw std::bad_any_cast for a value of another type.
bool AsBool(const std::any& value);
std::string AsString(const std::any& value);
/// 0 for anything but an int.
int AsInt(const std::any& value);

}  // namespace Object
}  // namespace MUtil
}  // namespace shelvora
