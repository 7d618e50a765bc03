/*
 * Gathers the device facts from system files, the kernel's name and the locale environment, and
 * looks for a usable network interface. A locale is first cut into language and country, and the
 * language that the game is told is derived from those two parts. Facts that come from files have
 * fallbacks, so an unreadable file does not stop the start.
 */
#include "host/stand_ins/desktop_facts.h"

#include <fmt/format.h>
#include <glib.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <fstream>
#include <map>

namespace shelvora::host {
namespace {

// A file that cannot be opened leaves the line empty, just as an empty first line does, and both
// give the fallback.
std::string FirstLine(const char* file, std::string fallback) {
  std::string line;
  std::getline(std::ifstream(file), line);
  return line.empty() ? fallback : line;
}

// The machine's own id must not be handed out, so this is a keyed hash of it.
std::string UniqueId() {
  const std::string key = FirstLine("/etc/machine-id", g_get_host_name());
  // The machine's id is the HMAC key and the fixed text is the message; -1 lets GLib measure the
  // text up to its end. The same machine thus gets the same result at each start.
  g_autofree char* hash = g_compute_hmac_for_string(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(key.data()),
                                                    key.size(), "shelvora", -1);
  constexpr std::size_t kDigits = 32;
  // SHA-256 gives 64 hexadecimal digits, of which the first 32, or 128 bits, are kept.
  return {hash, kDigits};
}

}  // namespace

SystemLanguage LanguageOf(const Locale& locale) {
  using enum SystemLanguage;
  // "zh_SG" gives simplified and "zh_TW" traditional Chinese. A bare "zh" does not tell the
  // script, so it goes on to the table and gives plain Chinese.
  if (locale.language == "zh" && !locale.country.empty()) {
    return locale.country == "CN" || locale.country == "SG" ? ChineseSimplified : ChineseTraditional;
  }
  static const std::map<std::string, SystemLanguage> kByCode{
      {"C", English},  {"POSIX", English}, {"ar", Arabic},     {"de", German},     {"en", English},
      {"es", Spanish}, {"fr", French},     {"id", Indonesian}, {"it", Italian},    {"ja", Japanese},
      {"ko", Korean},  {"nl", Dutch},      {"pl", Polish},     {"pt", Portuguese}, {"ru", Russian},
      {"th", Thai},    {"tr", Turkish},    {"vi", Vietnamese}, {"zh", Chinese}};
  const auto found = kByCode.find(locale.language);
  return found == kByCode.end() ? Unknown : found->second;
}

Locale PreferredLocale() {
  // GLib's list is in order of preference and ends with "C", so there is a first entry even when
  // the environment names no locale.
  const std::string name = g_get_language_names()[0];
  // "de_DE.UTF-8" loses its encoding here and is split into "de" and "DE" below. "C" has no
  // separator and leaves the country empty.
  const std::string tag = name.substr(0, name.find_first_of(".@"));
  const std::size_t separator = tag.find('_');
  return {tag.substr(0, separator), separator == std::string::npos ? "" : tag.substr(separator + 1)};
}

DeviceFacts ReadDesktopFacts() {
  utsname system{};
  uname(&system);
  return {.uniqueId = UniqueId(),
          .model = FirstLine("/sys/class/dmi/id/product_name", "PC"),
          .system = fmt::format("{} {}", system.sysname, system.release),
          .language = LanguageOf(PreferredLocale())};
}

bool HasNetwork() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  // Frees the whole list on both returns below.
  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, freeifaddrs);
  for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
    // Masking both flags and comparing with one asks for two things at once: the interface is
    // running, and it is not the loopback.
    if ((interface->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING) return true;
  }
  return false;
}

}  // namespace shelvora::host
