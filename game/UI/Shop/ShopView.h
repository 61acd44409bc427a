#pragma once
// ShopView: the currency shop. At creation it fills one pooled ShopButton per catalogue offer,
// in catalogue order, under buttonsHolder; the button placed in the view is the pool's first.
// It keeps no state and closes through its close button.
#include <memory>
#include <optional>

#include "game/UI/BaseView.h"
#include "game/Utility/PrefabsPool.h"
#include "game/UI/Shop/ShopButton.h"
#include "game/shop/ShopCatalog.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Template.h"

class ShopView : public BaseView {
public:
    std::shared_ptr<const ShopCatalog> shopCatalog;
    engine::Ref<engine::SceneObject> buttonsHolder;
    engine::Ref<ShopButton> premiumButton;    // placed in the view
    engine::Template premiumButtonTemplate;  // what further copies are made from

    int ShownButtons() const { return premiumButtons ? premiumButtons->Count() : 0; }
    ShopButton* Button(int index) const { return premiumButtons ? (*premiumButtons)[index] : nullptr; }

protected:
    void Awake() override;

private:
    std::optional<PrefabsPool<ShopButton>> premiumButtons;
};
