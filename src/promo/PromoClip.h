#pragma once
// One promo clip and its end screen (a record of a PromoClipList; its name is
// its identifier).
#include <string>

#include "platform/core/Math.h"

// How the video screen's layout is scaled to the device.
namespace powderline {

enum class MatchMode { Fit = 0, Width = 1, Height = 2 };

class PromoClip {
 public:
  static constexpr const char* kDefaultRewardText = "Support Powderline";
  // The game's home page (the visit button's default target).
  static constexpr const char* kHomePage = "https://powderline.example/";

  std::string name;
  // Clip resource name below "video/".
  std::string videoClip;
  MatchMode matchMode = MatchMode::Fit;
  std::string rewardText = kDefaultRewardText;
  // A web address, or "#" followed by a menu name.
  std::string rewardURL = kHomePage;
  // Picture on the end screen (a texture name; "" = none).
  std::string rewardTexture;
  // Last day of the year (1..366) on which the clip plays; -1 = always.
  int expireDayOfYear = -1;
  pl::Color buttonColor{0, 0, 1, 1};
};

}  // namespace powderline
