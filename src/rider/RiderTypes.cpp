/*
 * Ties the rider's component classes to the names in quotes through the registry passed in, so
 * that code holding only such a name can ask the registry for the class.
 */
#include "rider/RiderTypes.h"

#include "rider/BlobShadowFollow.h"
#include "rider/Boarder.h"
#include "rider/BoarderAnimation.h"
#include "rider/TunnelGuard.h"
#include "rider/FollowCamera.h"
#include "rider/RiderModel.h"
#include "rider/RiderReport.h"
#include "rider/ShadowFollow.h"
#include "rider/Skidmarks.h"

namespace powderline {

void RiderTypes::Register(pl::ComponentRegistry& r) {
  r.Register<Boarder>("Boarder");
  r.Register<BoarderAnimation>("BoarderAnimation");
  // The leading :: is explicit because this class is declared outside the powderline namespace.
  r.Register<::Skidmarks>("Skidmarks");
  r.Register<TunnelGuard>("TunnelGuard");
  r.Register<ShadowFollow>("ShadowFollow");
  r.Register<BlobShadowFollow>("BlobShadowFollow");
  r.Register<RiderModel>("RiderModel");
  r.Register<FollowCamera>("FollowCamera");
  r.Register<RiderReport>("RiderReport");
}

}  // namespace powderline
