#pragma once
// EquipmentPanel: a panel that slides in from the left with one tool button per saved tool.
#include <optional>

#include "game/UI/Tools/EquipmentItem_UI.h"
#include "game/Utility/PrefabsPool.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Template.h"
#include "engine/UI/RectTransform.h"

class EquipmentPanel : public engine::Component {
public:
    engine::Ref<engine::SceneObject> showButton;  // brings the panel in
    engine::Template itemObj;                     // an EquipmentItem_UI template
    engine::Ref<engine::SceneObject> itemsHolder;

    void Show();  // in place, the show button hidden
    void Hide();  // out to the left by its own width, the show button shown

    int ButtonCount() const { return items ? items->Count() : 0; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::UI::RectTransform> rect;
    std::optional<PrefabsPool<EquipmentItem_UI>> items;
};
