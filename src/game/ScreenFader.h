#pragma once
// What the game controller asks of the full-screen fade: fade the new scene
// in, or fade out and then load a scene. The fade itself is a screen (it is
// registered and drawn with the screens); the controller finds it as the
// single ScreenFader and does nothing when there is none.
#include <string>

#include "platform/core/Component.h"

namespace powderline {

class ScreenFader : public pl::Component {
 public:
  virtual void fadeIn() = 0;
  virtual void fadeOut(const std::string& whichScene) = 0;
};

}  // namespace powderline
