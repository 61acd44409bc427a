#pragma once
// CargoFieldUI: one line of a cargo list document: the goods' icon, name and declared quantity.
#include <memory>

#include "game/Cargo/CargoData.h"
#include "game/Cargo/CargoTypesList.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

class CargoFieldUI : public engine::Component {
public:
    std::shared_ptr<const CargoTypesList> list;
    engine::Ref<engine::UI::Image> icon;
    engine::Ref<engine::UI::Text> label;
    engine::Ref<engine::UI::Text> amount;

    // `count` is the quantity the document declares, which a forged list makes differ from the load.
    void Init(const CargoData& cargo, int count);
};
