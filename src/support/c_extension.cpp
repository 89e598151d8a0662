/*
 * Sets label text with missing targets tolerated: the object overload finds the widget and passes
 * it on, null included.
 */
#include "support/c_extension.h"

#include "platform/engine/game_object.h"
#include "platform/ui/text.h"

namespace support {

void CExtension::SetText(tp::Text* objText, const std::string& value) {
  if (objText) objText->SetText(value);
}

void CExtension::SetText(tp::GameObject* obj, const std::string& value) {
  if (obj) SetText(obj->GetComponent<tp::Text>(), value);
}

}  // namespace support
