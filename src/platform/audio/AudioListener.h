#pragma once
// The ears of the scene (on the main camera) and the master volume. Every
// sound is heard as if at the listener (the game's sounds are not placed in
// space), so the component only marks where the listener is; the master
// volume is class-wide, like the game's own use of it: 0 silences every
// source without stopping it (sources keep their place while silent).
#include "platform/core/Component.h"

namespace pl {

class AudioListener : public Component {
 public:
  // Master volume 0..1 of the running audio service (1 at start-up).
  static float volume();
  static void setVolume(float v);
};

}  // namespace pl
