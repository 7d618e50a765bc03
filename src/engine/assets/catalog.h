// The asset loader's catalogue: which assets come in which downloadable bundles.
//
//     {"address": "https://example.invalid/catalog",
//      "bundles": [{"name": "room4.zip", "address": "https://example.invalid/room4.zip", "version": "2",
//                   "size": 81234, "assets": ["Rooms/Room4/cfgInfo", "Rooms/Room4/room_4AO"]}]}
//
// The game may ship one as the resource "Catalog"; one that was downloaded since takes its place.
#pragma once

#include <filesystem>

#include "engine/core/fields/fields.h"

namespace shelvora {

/// A zip archive that holds each of its assets under the key and the file's extension.
struct BundleInfo {
  std::string name;
  std::string address;
  /// Another version is downloaded anew.
  std::string version;
  std::uint32_t size = 0;
  std::vector<std::string> assets;

  void Fields(FieldList& fields) { ADD_FIELDS(fields, name, address, version, size, assets); }
};

struct Catalog {
  /// With ".json" the address of the newest catalogue, and with ".hash" that of a text that changes with it.
  std::string address;
  std::vector<BundleInfo> bundles;

  void Fields(FieldList& fields) { ADD_FIELDS(fields, address, bundles); }
  /// The bundle that holds the asset, or null.
  const BundleInfo* BundleOf(const std::string& key) const;

  /// The downloaded catalogue, else the shipped one, else an empty one.
  static Catalog ReadCurrent();
  /// The hash of the downloaded catalogue; empty when there is none.
  static std::string StoredHash();
  /// Keeps a downloaded catalogue for later runs. Throws, and keeps the old one, when the text is no catalogue.
  static Catalog Store(std::string_view text, std::string_view hash);
  /// Deletes the downloaded catalogue, as far as that is possible.
  static void DeleteStored();
};

/// Where the asset loader keeps what it downloads.
std::filesystem::path AssetCacheFolder();

}  // namespace shelvora
