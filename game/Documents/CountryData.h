#pragma once
// CountryData: a country travellers come from: display name, name pools, stamps, plates, journal texts.
#include <string>
#include <vector>

#include "game/Utility/ScriptableObjID.h"

class CountryData : public ScriptableObjID {
public:
    std::string countryName;  // shown unchanged, not a text key
    std::vector<std::string> firstNames;
    std::vector<std::string> surnames;
    std::vector<std::string> stamps;  // sprite names
    std::string licencePlateMatFrame;  // material names
    std::string licencePlateMatBg;
    std::string description;  // text keys for the journal
    std::string info;
    std::string mapSprite;
    std::string papaterySprite;
    std::string flagSprite;

    template <class V>
    void Visit(V& v) {
        ScriptableObjID::Visit(v);
        v("countryName", countryName);
        v("firstNames", firstNames);
        v("surnames", surnames);
        v("stamps", stamps);
        v("licencePlateMatFrame", licencePlateMatFrame);
        v("licencePlateMatBg", licencePlateMatBg);
        v("description", description);
        v("info", info);
        v("mapSprite", mapSprite);
        v("papaterySprite", papaterySprite);
        v("flagSprite", flagSprite);
    }
};
