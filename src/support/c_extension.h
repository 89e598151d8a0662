// CExtension: setting a label's text, on a text widget or on the object that carries one.
#pragma once

#include <string>

namespace tp {
class GameObject;
class Text;
}  // namespace tp

namespace support {

class CExtension {
 public:
  static void SetText(tp::Text* objText, const std::string& value);
  // Does nothing when the object has no text widget.
  static void SetText(tp::GameObject* obj, const std::string& value);
};

}  // namespace support
