/*
 * Builds fallback chains of font faces and caches them. Load reads the asset's JSON and passes its
 * family list to FromFamilies, which resolves the names in order through FindFamily. The font and
 * face caches both hold weak pointers by name, so an object is shared while somebody holds it,
 * freed with its last holder and opened again on a later request.
 */
#include "platform/ui/Font.h"

#include <fontconfig/fontconfig.h>

#include <atomic>
#include <map>
#include <nlohmann/json.hpp>
#include <strings.h>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/ui/FontFace.h"

namespace pl {

namespace {

// Ids are not reused as addresses can be, so a cache keyed by id does not confuse a new font with
// a freed one.
std::atomic<uint64_t> gNextId{1};

// Asks fontconfig for a family's regular face. Null when the family is not
// installed (fontconfig then offers some other family, which we refuse).
std::shared_ptr<FontFace> FindFamily(const std::string& family) {
  static std::map<std::string, std::weak_ptr<FontFace>> opened;
  // Indexing adds an empty entry for a new name, and lock() on it gives null, so a first request
  // and an expired face both go on to the lookup.
  if (auto f = opened[family].lock()) return f;
  // Loaded once, at the first cache miss. If that fails, the null stays and later lookups give up
  // here.
  static FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return nullptr;
  FcPattern* pat = FcPatternCreate();
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pat, FC_WEIGHT, FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pat, FC_SLANT, FC_SLANT_ROMAN);
  // fontconfig expects both substitutions on a query before it is matched.
  FcConfigSubstitute(config, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pat, &result);
  // The match is a pattern of its own, so the query can go now; the match is freed separately
  // below.
  FcPatternDestroy(pat);
  std::shared_ptr<FontFace> face;
  if (match) {
    bool same = false;
    FcChar8* fam = nullptr;
    // A font can list several family names, so they are all compared, ignoring case.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &fam) == FcResultMatch; ++i)
      if (strcasecmp(reinterpret_cast<const char*>(fam), family.c_str()) == 0) same = true;
    FcChar8* file = nullptr;
    int index = 0;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    // The file string belongs to `match`, so the face must be opened before the pattern is
    // destroyed.
    if (same && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
      face = FontFace::Open(reinterpret_cast<const char*>(file), index, family);
    FcPatternDestroy(match);
  }
  // Only successes are cached; a missing family is looked up again next time.
  if (face) opened[family] = face;
  return face;
}

}  // namespace

Font::Font(std::string name, std::vector<std::shared_ptr<FontFace>> faces)
    : name_(std::move(name)), faces_(std::move(faces)), id_(gNextId++) {}

Font::~Font() = default;

const std::string& Font::family(size_t i) const { return faces_[i]->family(); }

int Font::FaceFor(char32_t cp) const {
  for (size_t i = 0; i < faces_.size(); ++i)
    if (faces_[i]->HasGlyph(cp)) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<Font> Font::FromFamilies(const std::string& name, const std::vector<std::string>& families) {
  std::vector<std::shared_ptr<FontFace>> faces;
  for (const std::string& fam : families) {
    if (auto f = FindFamily(fam))
      faces.push_back(std::move(f));
    else
      Log::Write("Font " + name + ": family not installed: " + fam);
  }
  // One installed family is enough for a font; the others only narrow its coverage.
  if (faces.empty()) return nullptr;
  return std::make_shared<Font>(name, std::move(faces));
}

std::shared_ptr<Font> Font::Load(const std::string& name) {
  static std::map<std::string, std::weak_ptr<Font>> loaded;
  if (auto f = loaded[name].lock()) return f;
  Runtime* r = Runtime::TryCurrent();
  // Lets fonts load with no Runtime present, through a default-constructed Resources.
  Resources fallback;
  Resources& res = r ? r->resources() : fallback;
  std::optional<std::string> text = res.ReadText("fonts/" + name + ".json");
  if (!text || text->empty()) {
    Log::Write("No font asset: fonts/" + name + ".json");
    return nullptr;
  }
  std::vector<std::string> families;
  // Broken JSON, a missing "families" key and an entry that is not a string all throw, and end as
  // one log line and null.
  try {
    auto j = nlohmann::json::parse(*text);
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
  // Stored only on success, so a failed name is read and logged again at the next Load.
  loaded[name] = font;
  return font;
}

}  // namespace pl
