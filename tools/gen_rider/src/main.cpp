// gen_rider [RESOURCES]: writes the rider's clips, template and test scene
// into the resource folder (default: the source tree's resources/). The grab
// and intro clip names come from data/content.json there.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Clip.h"
#include "SceneFiles.h"

namespace {

// Creates missing parent folders first, since opening an ofstream does not. Binary mode keeps line
// endings the same on every platform.
bool Write(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ofstream::binary);
  // If the open failed, the stream is already in a failed state and this does nothing, so the one
  // check below covers open errors too.
  out << text;
  if (!out) std::fprintf(stderr, "gen_rider: cannot write %s\n", path.string().c_str());
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path root = argc > 1 ? argv[1] : GEN_RIDER_DEFAULT_OUT;
  std::ifstream in(root / "data" / "content.json");
  if (!in) {
    std::fprintf(stderr, "gen_rider: no %s\n", (root / "data" / "content.json").string().c_str());
    return 1;
  }
  // With exceptions off, malformed JSON comes back as a discarded value, which the next check
  // tests first.
  nlohmann::json content = nlohmann::json::parse(in, nullptr, false);
  if (content.is_discarded() || !content.contains("grabNames") || !content.contains("introNames")) {
    std::fprintf(stderr, "gen_rider: content.json lacks grabNames or introNames\n");
    return 1;
  }
  auto grabs = content["grabNames"].get<std::vector<std::string>>();
  auto intros = content["introNames"].get<std::vector<std::string>>();

  std::vector<genrider::Clip> clips = genrider::StateClips();
  for (auto& c : genrider::GrabClips(grabs)) clips.push_back(std::move(c));
  std::vector<std::string> riderClips;
  // Names are gathered before the intro clips join the list, so the template gets the state and
  // grab clips only; moving this loop down would add the intros.
  for (auto& c : clips) riderClips.push_back(c.name);
  for (auto& c : genrider::IntroClips(intros)) clips.push_back(std::move(c));

  bool ok = true;
  std::string warnings;
  // &= still calls Write after an earlier failure, so one bad file does not stop the others. The
  // clip "stand" goes to animations/stand.json.
  for (auto& c : clips) ok &= Write(root / "animations" / (c.name + ".json"), genrider::ClipJson(c, &warnings));
  ok &= Write(root / "prefabs" / "Rider.json", genrider::RiderTemplate(riderClips));
  ok &= Write(root / "prefabs" / "RiderTrail.json", genrider::TrailTemplate());
  ok &= Write(root / "scenes" / "rider_test.json", genrider::RiderTestScene());
  // Warnings are only printed; the exit code depends on the writes alone.
  std::fputs(warnings.c_str(), stderr);
  std::printf("gen_rider: %zu clips, the rider template and the test scene in %s\n", clips.size(),
              root.string().c_str());
  return ok ? 0 : 1;
}
