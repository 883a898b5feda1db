#include "CourseFlyby.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <set>

#include "app/GameModule.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSystem.h"

namespace genpromo {

namespace {

// Components that run the mission or the rider's chase: not wanted in a fly-by.
const std::set<std::string> kDropped = {"MissionControl", "Camera", "ChaseCamera", "MenuCamera", "AudioListener"};

void Strip(nlohmann::json& object) {
  if (auto it = object.find("components"); it != object.end() && it->is_array()) {
    nlohmann::json kept = nlohmann::json::array();
    for (auto& c : *it)
      if (!kDropped.count(c.value("type", std::string()))) kept.push_back(c);
    *it = kept;
  }
  if (auto it = object.find("children"); it != object.end() && it->is_array())
    for (auto& child : *it) Strip(child);
}

}  // namespace

CourseFlyby::CourseFlyby() = default;
CourseFlyby::~CourseFlyby() {
  runtime_.reset();
  pl::Log::SetSink(nullptr);
}

bool CourseFlyby::Begin(const Flight& flight, int width, int height, int fps, std::string* error) {
  flight_ = flight;
  fps_ = fps;
  frames_ = static_cast<int>(std::lround(flight.seconds * fps));
  frame_ = 0;
  runtime_.reset();
  runtime_ = std::make_unique<pl::Runtime>(pl::Runtime::Options{false, 7});
  pl::EngineOptions o;
  o.headless = false;
  o.windowWidth = width;
  o.windowHeight = height;
  if (!pl::Engine::Setup(*runtime_, o, error)) return false;
  powderline::GameModule::Register(runtime_->registry());
  runtime_->SetRealTimeSource([fps] { return 1.0 / fps; });  // clip time, not wall time
  runtime_->clock().setTargetFrameRate(0);                     // no pacing: render as fast as we can

  auto text = runtime_->resources().ReadText("scenes/" + flight.scene + ".json");
  if (!text) {
    if (error) *error = "no course scene " + flight.scene;
    return false;
  }
  nlohmann::json scene = nlohmann::json::parse(*text, nullptr, false);
  if (scene.is_discarded() || !scene.contains("objects")) {
    if (error) *error = "unreadable course scene " + flight.scene;
    return false;
  }
  for (auto& obj : scene["objects"]) Strip(obj);
  scene["objects"].push_back({{"name", "PromoCamera"},
                              {"components", {{{"type", "Camera"}, {"fieldOfView", 62}, {"farClipPlane", 600}}}}});
  if (!runtime_->scenes().LoadSceneFromText(flight.scene, scene.dump(), flight.scene + ".json")) {
    if (error) *error = runtime_->scenes().lastError();
    return false;
  }
  // The flight starts above "RampA" when the course has one (its loop start).
  startX_ = 0;
  startY_ = 0;
  startZ_ = flight.startZ;
  if (pl::GameObject* ramp = pl::GameObject::Find("RampA")) {
    pl::Vector3 p = ramp->transform().position();
    startX_ = p.x;
    startY_ = p.y;
    startZ_ = p.z + flight.startZ;
  }
  runtime_->RunFrame();  // everything wakes and starts; colliders join the world
  haveHeight_ = false;
  return true;
}

float CourseFlyby::GroundAt(float x, float z, float fallback) const {
  // Rays see trigger volumes (trees, pickups): take the first solid surface.
  for (const pl::RaycastHit& hit : pl::Physics::RaycastAll({x, fallback + 200, z}, {0, -1, 0}, 1000))
    if (hit.collider && !hit.collider->isTrigger()) return hit.point.y;
  return fallback;
}

bool CourseFlyby::Next(std::vector<uint8_t>& rgba) {
  if (frame_ >= frames_) return false;
  const float t = static_cast<float>(frame_) / static_cast<float>(fps_);
  const float z = startZ_ + flight_.speed * t;
  const float x = startX_ + flight_.sway * std::sin(t * 0.7f);
  // Where the snow is, or a 12 degree slope from the start when nothing is hit.
  const float guess = startY_ - (z - startZ_) * 0.21f;
  const float ground = GroundAt(x, z, guess);
  const float target = ground + flight_.height;
  // Ease over bumps instead of copying every one of them.
  camHeight_ = haveHeight_ ? camHeight_ + (target - camHeight_) * 0.15f : target;
  haveHeight_ = true;
  const float aheadZ = z + 14;
  const float aheadX = startX_ + flight_.sway * std::sin((t + 0.8f) * 0.7f);
  const float aheadY = GroundAt(aheadX, aheadZ, guess - 14 * 0.21f) + 0.5f;

  pl::GameObject* cam = pl::GameObject::Find("PromoCamera");
  cam->transform().setPosition({x, camHeight_, z});
  cam->transform().LookAt(pl::Vector3{aheadX, aheadY, aheadZ}, pl::Vector3::up());

  runtime_->RunFrame();
  // The frame just shown is gone with the swap: draw it again and read it back.
  pl::RenderSystem* rs = pl::RenderSystem::Get();
  rs->Render();
  rs->Present();
  int w = 0, h = 0;
  if (!rs->backend() || !rs->backend()->ReadPixels(rgba, w, h)) return false;
  ++frame_;
  return true;
}

}  // namespace genpromo
