#pragma once
// InputField: a one-line text entry. A click focuses it; typed keys edit the text; Enter, a
// press elsewhere or losing the object ends the edit and raises onEndEdit with the text.
#include <string>

#include "engine/Core/Signal.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Selectable.h"

namespace engine::UI {

class Graphic;
class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    Ref<Text> textComponent;  // shows the text
    Ref<Graphic> placeholder;  // shown while the text is empty
    int characterLimit = 0;   // 0: no limit (counted in characters, not bytes)
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    const std::string& text() const { return content; }
    void SetText(std::string value);  // raises onValueChanged when it differs
    bool isFocused() const { return focused; }
    void ActivateInputField();  // focus it
    void DeactivateInputField();  // end the edit (raises onEndEdit when focused)

    void OnPointerClick(PointerEventData& data) override;
    void Press() override;  // focus, as a click does

protected:
    void Update() override;
    void OnDisable() override;

private:
    void TypeKeys();
    void Refresh();

    std::string content;
    bool focused = false;
};

}  // namespace engine::UI
