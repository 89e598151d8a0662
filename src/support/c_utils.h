// CUtils: loading scenes by build index, with or without the screen fade.
#pragma once

namespace support {

class CUtils {
 public:
  // Without the fade the scene is replaced at the end of this frame; with it, the fader covers the screen first.
  // Returns false (and logs) when the load cannot be started: no such scene, or a fade asked for without a fader.
  static bool LoadScene(int sceneIndex, bool useScreenFader);
  static bool ReloadScene(bool useScreenFader);
};

}  // namespace support
