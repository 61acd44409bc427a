#include "game/UI/Promotion/InHouseAdPanel.h"

#include "game/ADS/InHouseAds.h"
#include "game/UI/GeneratedPictures.h"
#include "engine/Platform/Application.h"
#include "engine/Scene/SceneObject.h"

InHouseAdPanel* InHouseAdPanel::ShowAtHudStart(const InHouseAdsList& list, const engine::Template& panel) {
    if (!panel.IsValid()) return nullptr;  // before the pick, so no entry is used up unseen
    const InHouseAdData* ad = InHouseAds::OnHudStart(list);
    if (!ad) return nullptr;
    auto* view = engine::Instantiate<InHouseAdPanel>(panel);
    if (view) view->Init(*ad);
    return view;
}

void InHouseAdPanel::Init(const InHouseAdData& ad) {
    if (image1) {
        image1->sprite = GeneratedPictures::Poster(ad.image1);
        image1->SetVerticesDirty();
    }
    if (caption) caption->SetText(ad.image1.caption);
    link = ad.link;
}

void InHouseAdPanel::OpenLink() {
    engine::Application::OpenURL(link);  // refuses anything but http(s) and store links
    CloseView(false);
}
