#pragma once
// The rider template and the rider test scene, as JSON texts.
#include <string>
#include <vector>

namespace genrider {

std::string RiderTemplate(const std::vector<std::string>& clipNames);
std::string TrailTemplate();
std::string RiderTestScene();

}  // namespace genrider
