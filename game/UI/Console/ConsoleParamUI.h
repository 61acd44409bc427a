#pragma once
// ConsoleParamUI: one parameter row of the console: its name and the field its value is typed in.
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace engine::UI {
class InputField;
class Text;
}  // namespace engine::UI

class ConsoleParamUI : public engine::Component {
public:
    engine::Ref<engine::UI::Text> paramName;
    engine::Ref<engine::UI::InputField> value;
};
