#include "game/UI/Promotion/InHouseAdPanel.h"

#include "engine/Platform/Application.h"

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
