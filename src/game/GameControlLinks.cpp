// Calls out to the controller's neighbours. Components of other folders are
// found at run time by their registered type name and reached by by-name
// messages ("DoAction", "RefreshUI", "StartCountdown" to "MenuControl"), so a
// missing neighbour simply makes its call do nothing.
#include "game/GameControl.h"
#include "game/MissionRider.h"
#include "game/NamedComponents.h"
#include "game/TextFormat.h"
#include "localisation/Translator.h"
#include "promo/PromoVideos.h"
#include "services/PlayStats.h"
#include "input/InputState.h"
#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace powderline {

// Passes the controller's requests on to the menu, camera, models, input, translation, videos and
// statistics. The menu is reached through a kept handle, while the camera, its music source and
// the models are looked up on each call. Video results come back the other way, through listeners
// held from subscription until the controller is destroyed.
std::string GameControl::Translate(const std::string& id) { return TextFormat::Translate(id); }

void GameControl::InitNeighbours() {
  InputState::Initialize();
  InputState::UseTilt(true);
  Translator::Initialize(englishFont, otherFont, "");
}

void GameControl::InitAnalytics() { PlayStats::Initialize(); }

std::string GameControl::CurrentLanguage() const { return Translator::language; }

// Takes the handle by reference so that a menu found here stays in menuControl for later calls. An
// empty handle is searched for again each time, and the result can still be null, so callers test
// it.
static pl::Component* Menu(pl::Ref<pl::Component>& ref) {
  if (!ref) ref = NamedComponents::Find("MenuControl");
  return ref.get();
}

void GameControl::DoAction(const std::string& action) {
  if (pl::Component* m = Menu(menuControl)) m->HandleMessage("DoAction", pl::Message(action));
}

void GameControl::RefreshMenus() {
  if (pl::Component* m = Menu(menuControl)) m->HandleMessage("RefreshUI", pl::Message());
}

void GameControl::StartMenuCountdown() {
  if (pl::Component* m = Menu(menuControl)) m->HandleMessage("StartCountdown", pl::Message());
}

// Unlike the menu, the rider is not searched for here: an unset handle, or a component that is not
// a MissionRider, gives an empty text.
std::string GameControl::RiderAction() {
  if (!boarder) return "";
  if (auto* rider = dynamic_cast<MissionRider*>(boarder.get())) return rider->riderAction();
  return "";
}

pl::GameObject* GameControl::MainCamera() {
  pl::Camera* cam = pl::Camera::main();
  return cam ? &cam->gameObject() : nullptr;
}

pl::AudioSource* GameControl::MusicSource() {
  pl::GameObject* cam = MainCamera();
  return cam ? cam->GetComponent<pl::AudioSource>() : nullptr;
}

// Does not look at musicOff itself, so callers must: ToggleMusic passes the negated switch and
// OnApplicationPause tests it first.
void GameControl::PlayMusic(bool play) {
  pl::AudioSource* music = MusicSource();
  if (!music) return;
  if (play)
    music->Play();
  else
    music->Stop();
}

void GameControl::DressModel(const std::string& objectName, const std::string& textureName) {
  pl::GameObject* obj = pl::GameObject::Find(objectName);
  pl::Renderer* r = obj ? obj->GetComponent<pl::Renderer>() : nullptr;
  if (!r) return;
  if (pl::Material* m = r->material()) m->mainTexture = pl::Texture::Load(textureName);
}

void GameControl::CrossFadeMenuRider(const std::string& clip, float fadeSeconds) {
  pl::GameObject* rider = pl::GameObject::Find("MenuRider");
  if (auto* anim = rider ? rider->GetComponent<pl::Animation>() : nullptr) anim->CrossFade(clip, fadeSeconds);
}

void GameControl::SubscribeVideoEvents() {
  // A second subscription would overwrite the stored listener ids, leaving the first pair
  // impossible to remove and each result handled twice.
  if (videoSubscribed_) return;
  pl::Ref<GameControl> self(this);
  videoSuccessListener_ = PromoVideos::onVideoSuccess.Add([self] {
    if (GameControl* gc = self.get()) gc->onVideoSuccess();
  });
  videoFailedListener_ = PromoVideos::onVideoFailed.Add([self] {
    if (GameControl* gc = self.get()) gc->onVideoFailed();
  });
  videoSubscribed_ = true;
}

void GameControl::UnsubscribeVideoEvents() {
  // OnDestroy can come before the start-up sequence has subscribed, which takes about 3.5 seconds
  // of waits; the ids are then still 0 and belong to no listener of this controller.
  if (!videoSubscribed_) return;
  PromoVideos::onVideoSuccess.Remove(videoSuccessListener_);
  PromoVideos::onVideoFailed.Remove(videoFailedListener_);
  videoSubscribed_ = false;
}

bool GameControl::VideoIsReady() { return PromoVideos::VideoIsReady(); }

void GameControl::VideoShow(const std::string& rewardID) { PromoVideos::VideoShow(rewardID); }

void GameControl::AnalyticsAdEnded() { PlayStats::AdEnded(); }

void GameControl::InputStartHeld(bool& held) {
  held = InputState::Start;
}

}  // namespace powderline
