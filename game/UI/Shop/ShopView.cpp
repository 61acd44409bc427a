#include "game/UI/Shop/ShopView.h"

#include "game/UI/Controls/MyLayout.h"

void ShopView::Awake() {
    BaseView::Awake();
    if (premiumButton) premiumButton->sceneObject().SetAsLastSibling();
    premiumButtons.emplace(premiumButtonTemplate, premiumButton.get());
    if (!shopCatalog) return;
    for (const PremiumProduct& product : shopCatalog->premiumProduct) {
        ShopButton* button = premiumButtons->Next(buttonsHolder.get(), true);
        if (button) button->Initialize(product);
    }
    premiumButtons->DeactivateRest();
    // The row was filled after its layout woke, so it is laid out here once.
    if (auto* row = buttonsHolder ? buttonsHolder->GetComponent<MyLayout>() : nullptr) row->RefreshLayout();
}
