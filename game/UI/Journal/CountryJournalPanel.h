#pragma once
// CountryJournalPanel: a country's journal page: name, description, map, flag, a picture of its
// papers, further notes and its entry stamps, to compare documents against. It fills itself on
// its first frame; stamp images beyond the country's stamps stay hidden.
#include <memory>
#include <vector>

#include "game/Documents/CountryData.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

class CountryJournalPanel : public engine::Component {
public:
    std::shared_ptr<const CountryData> countryData;
    engine::Ref<engine::UI::Text> nameText;
    engine::Ref<engine::UI::Text> description;
    engine::Ref<engine::UI::Image> mapImage;
    engine::Ref<engine::UI::Image> papateryImage;
    engine::Ref<engine::UI::Image> flagImage;
    engine::Ref<engine::UI::Text> infoText;
    std::vector<engine::Ref<engine::UI::Image>> stamps;

    void Fill();

protected:
    void Start() override { Fill(); }
};
