#pragma once
// InHouseAdPanel: the full-screen promotion of another game of ours: its picture and a button
// that opens its page (through Application::OpenURL, which opens only http(s) and store
// addresses), then closes. The close button closes without opening anything.
#include <string>

#include "game/ADS/InHouseAdData.h"
#include "game/ADS/InHouseAdsList.h"
#include "game/UI/BaseView.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Image.h"
#include "engine/Scene/Template.h"
#include "engine/UI/Text.h"

class InHouseAdPanel : public BaseView {
public:
    // At the HUD's start: the panel of the entry InHouseAds picks, or nothing (no entry, no template).
    static InHouseAdPanel* ShowAtHudStart(const InHouseAdsList& list, const engine::Template& panel);

    engine::Ref<engine::UI::Image> image1;
    engine::Ref<engine::UI::Text> caption;

    void Init(const InHouseAdData& ad);
    void OpenLink();
    const std::string& Link() const { return link; }

private:
    std::string link;
};
