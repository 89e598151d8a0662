// The start-up error box, through SDL (which needs no initialisation for it).
#include "platform/ui/message_box.h"

#include <SDL.h>

namespace tp {

bool ShowErrorBox(const std::string& title, const std::string& message) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

}  // namespace tp
