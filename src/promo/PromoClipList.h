#pragma once
// The promo clips: a data asset, resources/video/NAME.json:
//   {"ads": [{"name": "promo_alpine", "videoClip": "promo_alpine",
//             "matchMode": "Fit" | "Width" | "Height", "rewardText": "...",
//             "rewardURL": "https://..." | "#MenuName", "rewardTexture": "promo_alpine_end",
//             "expireDayOfYear": -1, "buttonColor": [0, 0, 1, 1]}]}
// Every field but "name" is optional (the PromoClip defaults stand).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "promo/PromoClip.h"

namespace powderline {

class PromoClipList {
 public:
  std::vector<std::shared_ptr<PromoClip>> ads;

  // Null when the asset is missing or broken; `error` names file and field.
  static std::shared_ptr<PromoClipList> Load(const std::string& name, std::string* error = nullptr);
  static std::shared_ptr<PromoClipList> FromText(std::string_view json, const std::string& file,
                                               std::string* error = nullptr);
};

}  // namespace powderline
