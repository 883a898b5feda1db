/*
 * Turns a font name into a chain of faces: Load reads the family list, FromFamilies has fontconfig
 * locate each family, and OpenFace opens the files. Only the first face is opened up front; face()
 * fills the other slots when FaceFor or a caller reaches them. Two process-wide maps, fonts by
 * name and faces by family, hold weak pointers, so they share live objects without keeping them
 * alive.
 */
#include "platform/ui/Font.h"

#include <fontconfig/fontconfig.h>

#include <atomic>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>
#include <strings.h>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/ui/FontFace.h"

namespace pl {

namespace {

std::atomic<uint64_t> gNextId{1};

// Asks fontconfig where a family's regular face is. Nothing when the family
// is not installed (fontconfig then offers some other family, which we refuse).
std::optional<Font::Source> Locate(const std::string& family) {
  // Loaded at the first lookup and kept for the whole process, so families installed later are not
  // seen. If loading fails, the null is kept too and every lookup finds nothing.
  static FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return std::nullopt;
  FcPattern* pat = FcPatternCreate();
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pat, FC_WEIGHT, FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pat, FC_SLANT, FC_SLANT_ROMAN);
  // Both substitutions must run before FcFontMatch. They may add other family names to the
  // pattern, which is why the result is compared with the requested name below.
  FcConfigSubstitute(config, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pat, &result);
  FcPatternDestroy(pat);
  std::optional<Font::Source> found;
  if (match) {
    bool same = false;
    FcChar8* fam = nullptr;
    // A face can carry several family names, for instance in different languages. A match on any
    // of them counts, ignoring case.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &fam) == FcResultMatch; ++i)
      if (strcasecmp(reinterpret_cast<const char*>(fam), family.c_str()) == 0) same = true;
    FcChar8* file = nullptr;
    int index = 0;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    // The file string belongs to the matched pattern, so it is copied into the Source before the
    // pattern is destroyed.
    if (same && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
      found = Font::Source{family, reinterpret_cast<const char*>(file), index};
    FcPatternDestroy(match);
  }
  return found;
}

// One open face per family, shared by every font that uses it.
std::shared_ptr<FontFace> OpenFace(const Font::Source& source) {
  static std::map<std::string, std::weak_ptr<FontFace>> opened;
  if (auto f = opened[source.family].lock()) return f;
  std::shared_ptr<FontFace> face = FontFace::Open(source.file, source.index, source.family);
  // A failed open is not remembered, so the next request for the family tries again.
  if (face) opened[source.family] = face;
  return face;
}

}  // namespace

// Leaves sources_ empty, so every face passed here must be non-null: face() would have no source
// to open it from.
Font::Font(std::string name, std::vector<std::shared_ptr<FontFace>> faces)
    : name_(std::move(name)), faces_(std::move(faces)), id_(gNextId++) {}

Font::Font(std::string name, std::shared_ptr<FontFace> first, std::vector<Source> sources)
    : name_(std::move(name)), sources_(std::move(sources)), id_(gNextId++) {
  // faces_ runs parallel to sources_, and a null slot means not opened yet. The list must hold at
  // least one source, and slot 0 must be open because face() falls back to it.
  faces_.resize(sources_.size());
  faces_[0] = std::move(first);
}

const FontFace& Font::face(size_t i) const {
  if (!faces_[i]) {
    faces_[i] = OpenFace(sources_[i]);
    if (!faces_[i]) {
      Log::Write("Font " + name_ + ": could not open " + sources_[i].file);
      // The first face fills the slot for good, so the failure is logged once and not retried.
      // FaceFor then passes over the slot, since it has already asked that face for the character.
      faces_[i] = faces_[0];
    }
  }
  return *faces_[i];
}

Font::~Font() = default;

const std::string& Font::family(size_t i) const { return sources_.empty() ? faces_[i]->family() : sources_[i].family; }

// Asking opens faces along the way: a character found in the third of four faces opens the second
// and third and leaves the fourth closed. One that no face has opens the whole chain.
int Font::FaceFor(char32_t cp) const {
  for (size_t i = 0; i < faces_.size(); ++i)
    if (face(i).HasGlyph(cp)) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<Font> Font::FromFamilies(const std::string& name, const std::vector<std::string>& families) {
  // Only the first face is opened now; the others (the large CJK
  // collections among them) when a character first needs them.
  std::vector<Source> sources;
  std::shared_ptr<FontFace> first;
  for (const std::string& fam : families) {
    std::optional<Source> src = Locate(fam);
    // Until one family is accepted, a located family must also open, or the next one is tried as
    // the first. After that, being located is enough. With A not installed and B and C present,
    // the chain is B open and C closed.
    if (src && sources.empty()) first = OpenFace(*src);
    if (src && (!sources.empty() || first))
      sources.push_back(std::move(*src));
    else
      Log::Write("Font " + name + ": family not installed: " + fam);
  }
  if (sources.empty()) return nullptr;
  return std::shared_ptr<Font>(new Font(name, std::move(first), std::move(sources)));
}

std::shared_ptr<Font> Font::Load(const std::string& name) {
  static std::map<std::string, std::weak_ptr<Font>> loaded;
  if (auto f = loaded[name].lock()) return f;
  Runtime* r = Runtime::TryCurrent();
  Resources fallback;
  Resources& res = r ? r->resources() : fallback;
  std::optional<std::string> text = res.ReadText("fonts/" + name + ".json");
  if (!text || text->empty()) {
    Log::Write("No font asset: fonts/" + name + ".json");
    return nullptr;
  }
  std::vector<std::string> families;
  try {
    auto j = nlohmann::json::parse(*text);
    // A missing "families" key or an entry that is not a string throws, and is handled like
    // malformed JSON.
    for (auto& f : j.at("families")) families.push_back(f.get<std::string>());
  } catch (const std::exception& e) {
    Log::Write("fonts/" + name + ".json: " + e.what());
    return nullptr;
  }
  auto font = FromFamilies(name, families);
  if (!font) {
    Log::Write("fonts/" + name + ".json: none of its families is installed");
    return nullptr;
  }
  // Only successes are stored, so a failed name is read again next time. Once the last holder lets
  // go, Load builds a new font with a new id.
  loaded[name] = font;
  return font;
}

}  // namespace pl
