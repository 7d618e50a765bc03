/*
 * Turns a font description into an ordered list of typefaces and picks a face for a character.
 * Load resolves every entry through FindFace and opens it; FaceFor then searches in the order of
 * the file. Callers get plain pointers to the faces, which last as long as the font.
 */
#include "engine/ui/text/font.h"

namespace shelvora {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDefaultFont = "Fonts/Default";
constexpr const char* kInstalledFontFolders[] = {"/usr/share/fonts", "/usr/local/share/fonts"};

struct FaceEntry {
  std::string file;
  float embolden = 0;
  void Fields(FieldList& fields) { ADD_FIELDS(fields, file, embolden); }
};

struct FontFile {
  std::vector<FaceEntry> faces;
  void Fields(FieldList& fields) { ADD_FIELDS(fields, faces); }
};

std::optional<fs::path> FindFace(const std::string& name) {
  if (auto packaged = Resources::Find(name, {""})) return packaged;
  for (const char* folder : kInstalledFontFolders) {
    // With an error code, a folder that does not exist gives an empty loop instead of an
    // exception.
    std::error_code missingFolder;
    for (const auto& entry :
         fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, missingFolder)) {
      // The whole file name must match, ending and case included; the subfolder does not matter.
      if (entry.path().filename() == name) return entry.path();
    }
  }
  return std::nullopt;
}

}  // namespace

Asset<Font> Font::Load(const std::string& path) {
  const std::optional<fs::path> file = Resources::Find(path, {".font.json"});
  if (!file) return nullptr;
  auto font = std::make_shared<Font>();
  for (const FaceEntry& entry : FromJson<FontFile>(ReadWholeFile(*file), file->string()).faces) {
    const std::optional<fs::path> face = FindFace(entry.file);
    if (!face) throw ResourceError(*file, "the font " + entry.file + " is not installed");
    font->_faces.push_back(std::make_unique<Typeface>(*face, entry.embolden));
  }
  // MainFace() takes the front of the list without a check, so a font without faces must not get
  // out.
  if (font->_faces.empty()) throw ResourceError(*file, "it names no face");
  return font;
}

Asset<Font> Font::Default() {
  Asset<Font> font = Resources::Load<Font>(kDefaultFont);
  if (!font) throw ResourceError(kDefaultFont, "there is no such font");
  return font;
}

const Typeface* Font::FaceFor(char32_t character) const {
  for (const auto& face : _faces) {
    if (face->Has(character)) return face.get();
  }
  return nullptr;
}

const std::shared_ptr<GlyphAtlas>& Font::Atlas() {
  // Also makes the next atlas after StartNewAtlas() has let go of the full one.
  if (!_atlas) _atlas = std::make_shared<GlyphAtlas>();
  return _atlas;
}

}  // namespace shelvora
