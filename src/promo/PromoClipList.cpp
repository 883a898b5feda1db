/*
 * Turns the JSON text of a promo list into PromoClip records and checks each field on the way.
 * Load fetches the text and hands it to FromText, which lets ReadAd fill one record per entry of
 * "ads". The result is either a complete list or null with an error, not a partly filled list.
 */
#include "promo/PromoClipList.h"

#include <exception>

#include "platform/core/Runtime.h"
#include "platform/core/SceneData.h"
#include "platform/core/SceneManager.h"

namespace powderline {

namespace {

void ReadAd(pl::ComponentData& d, PromoClip& ad) {
  d.Read("name", ad.name);
  if (ad.name.empty()) d.Fail("name", "every clip record needs a name");
  d.Read("videoClip", ad.videoClip);
  std::string mode = "Fit";
  // The mode starts as "Fit", so a record without this field passes the check below.
  d.Read("matchMode", mode);
  if (mode == "Fit")
    ad.matchMode = MatchMode::Fit;
  else if (mode == "Width")
    ad.matchMode = MatchMode::Width;
  else if (mode == "Height")
    ad.matchMode = MatchMode::Height;
  else
    d.Fail("matchMode", "expected \"Fit\", \"Width\" or \"Height\"");
  d.Read("rewardText", ad.rewardText);
  d.Read("rewardURL", ad.rewardURL);
  d.Read("rewardTexture", ad.rewardTexture);
  d.Read("expireDayOfYear", ad.expireDayOfYear);
  // 366 is allowed for leap years; 0 and 367 are refused.
  if (ad.expireDayOfYear != -1 && (ad.expireDayOfYear < 1 || ad.expireDayOfYear > 366))
    d.Fail("expireDayOfYear", "expected -1 or a day of the year from 1 to 366");
  d.Read("buttonColor", ad.buttonColor);
  // This has to follow all the reads above, or a known field would be reported as unknown.
  auto unread = d.Unread();
  if (!unread.empty()) d.Fail(unread.front(), "unknown field");
}

}  // namespace

std::shared_ptr<PromoClipList> PromoClipList::FromText(std::string_view json, const std::string& file,
                                                   std::string* error) {
  pl::Template t = pl::Scenes().TemplateFromText(std::string(json), file);
  if (!t) {
    if (error) *error = file + ": not valid JSON";
    return nullptr;
  }
  auto list = std::make_shared<PromoClipList>();
  try {
    pl::ComponentData d(t.node(), file, nullptr, nullptr);
    size_t n = d.ArraySize("ads");
    for (size_t i = 0; i < n; ++i) {
      pl::ComponentData e = d.Element("ads", i);
      auto ad = std::make_shared<PromoClip>();
      ReadAd(e, *ad);
      list->ads.push_back(std::move(ad));
    }
    auto unread = d.Unread();
    if (!unread.empty()) d.Fail(unread.front(), "unknown field");
  } catch (const std::exception& e) {
    // An exception from any record drops the whole list, including the records already read.
    if (error) *error = e.what();
    return nullptr;
  }
  return list;
}

std::shared_ptr<PromoClipList> PromoClipList::Load(const std::string& name, std::string* error) {
  std::string file = "video/" + name + ".json";
  auto text = pl::Runtime::Current().resources().ReadText(file);
  if (!text) {
    if (error) *error = file + ": missing";
    return nullptr;
  }
  return FromText(*text, file, error);
}

}  // namespace powderline
