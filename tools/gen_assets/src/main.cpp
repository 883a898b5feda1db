// gen_assets: writes the game's textures and sounds into a resources folder.
//
//   gen_assets [DIR]            generate everything into DIR (default: the source tree's resources/)
//   gen_assets --verify [DIR]   decode every expected file in DIR and check sizes, lengths,
//                               seams and that the item pictures differ; exit 1 on a problem
//   gen_assets --only textures|audio [DIR]
//
// Everything is computed from fixed seeds, so running it twice gives identical files.

#include <cstdio>
#include <cstring>
#include <string>

#include "AssetSink.h"
#include "AssetVerifier.h"
#include "BoardTextures.h"
#include "CourseTextures.h"
#include "EffectTextures.h"
#include "IconTextures.h"
#include "MusicTracks.h"
#include "OutfitTextures.h"
#include "SoundEffects.h"
#include "UiTextures.h"

#ifndef GEN_ASSETS_DEFAULT_OUT
#define GEN_ASSETS_DEFAULT_OUT "resources"
#endif

namespace {

int Usage() {
  std::fprintf(stderr, "usage: gen_assets [--verify] [--only textures|audio] [DIR]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool verify = false;
  std::string only;
  std::string dir = GEN_ASSETS_DEFAULT_OUT;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--verify") == 0) {
      verify = true;
    } else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) {
      only = argv[++i];
      if (only != "textures" && only != "audio") return Usage();
    } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      Usage();
      return 0;
    } else if (argv[i][0] == '-') {
      return Usage();
    } else {
      dir = argv[i];
    }
  }

  if (verify) return AssetVerifier(dir).Run() ? 0 : 1;

  AssetSink sink(dir);
  if (only.empty() || only == "textures") {
    std::printf("textures\n");
    OutfitTextures::Write(sink);
    BoardTextures::Write(sink);
    CourseTextures::Write(sink);
    EffectTextures::Write(sink);
    UiTextures::Write(sink);
    IconTextures::Write(sink);
  }
  if (only.empty() || only == "audio") {
    std::printf("audio\n");
    SoundEffects::Write(sink);
    MusicTracks::Write(sink);
  }
  sink.PrintSummary();
  return sink.Failed() ? 1 : 0;
}
