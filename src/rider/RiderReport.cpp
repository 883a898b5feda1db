#include "rider/RiderReport.h"

#include "platform/core/GameObject.h"
#include "platform/core/Report.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Rigidbody.h"
#include "rider/Boarder.h"

namespace powderline {

void RiderReport::Start() {
  rider_ = GetComponent<Boarder>();
  pl::Ref<RiderReport> self(this);
  pl::Runtime::Current().AddReportProvider("rider", this, [self](pl::ReportObject& o) {
    RiderReport* r = self.get();
    auto* b = r ? static_cast<Boarder*>(r->rider_.get()) : nullptr;
    if (!b) return;
    o.Set("position", b->transform().position());
    o.Set("speed", b->body() ? b->body()->velocity().magnitude() : 0.0f);
    o.Set("myAction", b->myAction);
    o.Set("mySurface", b->mySurface);
    o.Set("jumpScore", b->jumpScore);
    o.Set("myGrabMult", b->myGrabMult);
    o.Set("jumpMessage", b->jumpMessage);
    o.Set("cleanLandings", r->landings);
    o.Set("wipeouts", r->wipeouts);
    o.Set("courseLoops", r->loops);
    o.Set("fallResets", r->resets);
  });
}

void RiderReport::OnDestroy() {
  if (auto* rt = pl::Runtime::TryCurrent()) rt->RemoveReportProviders(this);
}

void RiderReport::LateUpdate() {
  auto* b = static_cast<Boarder*>(rider_.get());
  if (!b) return;
  pl::Vector3 pos = b->transform().position();
  if (seen_) {
    bool wasAir = lastAction_ == "inair" || lastAction_ == "grab";
    if (wasAir && b->myAction == "land") ++landings;
    if (lastAction_ != "wipeout" && b->myAction == "wipeout") ++wipeouts;
    // A jump of most of the loop shift back up the course is a loop; one
    // onto the creation point is a reset.
    pl::Vector3 shift = b->environmentOffset();
    float jump = (lastPosition_ - pos).magnitude();
    if (shift.magnitude() > 1 && jump > shift.magnitude() * 0.5f) {
      if (pl::Vector3::Distance(pos, b->origPosition()) < 1.0f)
        ++resets;
      else
        ++loops;
    } else if (jump > 5 && pl::Vector3::Distance(pos, b->origPosition()) < 1.0f) {
      ++resets;
    }
  }
  seen_ = true;
  lastAction_ = b->myAction;
  lastPosition_ = pos;
}

}  // namespace powderline
