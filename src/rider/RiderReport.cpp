#include "rider/RiderReport.h"

#include "game/RiderActions.h"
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
    o.Set("cleanLandings", b->tally.cleanLandings);
    o.Set("wipeouts", b->tally.wipeouts);
    o.Set("courseLoops", r->loops);
    o.Set("fallResets", b->tally.fallResets);
    // The jump under way: air steps so far, its points and multiplier until
    // now, and its tricks.
    pl::ReportObject& jump = o.Object("jump");
    bool under = RiderActions::Airborne(b->myAction) || b->myAction == RiderActions::kGrind;
    jump.Set("underWay", under);
    jump.Set("airSteps", under ? b->myAirCount : 0);
    jump.Set("score", under ? b->jumpScore : 0);
    jump.Set("multiplier", b->myGrabMult);
    std::string tricks;
    for (const std::string& t : b->tricks()) tricks += (tricks.empty() ? "" : " + ") + t;
    jump.Set("tricks", tricks);
  });
}

void RiderReport::OnDestroy() {
  // At shutdown the runtime may already be gone, hence TryCurrent().
  if (auto* rt = pl::Runtime::TryCurrent()) rt->RemoveReportProviders(this);
}

void RiderReport::LateUpdate() {
  auto* b = static_cast<Boarder*>(rider_.get());
  if (!b) return;
  pl::Vector3 pos = b->transform().position();
  if (seen_) {
    // A jump of most of the loop shift back up the course is a loop; one
    // onto the creation point is a fall reset, which the rider counts.
    pl::Vector3 shift = b->environmentOffset();
    float jump = (lastPosition_ - pos).magnitude();
    if (shift.magnitude() > 1 && jump > shift.magnitude() * 0.5f &&
        pl::Vector3::Distance(pos, b->origPosition()) >= 1.0f)
      ++loops;
  }
  seen_ = true;
  lastPosition_ = pos;
}

}  // namespace powderline
