// Every label and message of the inspection has a text in every shipped language.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/Documents/DocumentFieldTypeNames.h"
#include "engine/Json/Json.h"

TEST(ScreeningTexts, EveryRowLabelAndMessageIsTranslated) {
    // Four keys are fixed; the loop below adds one for each document field type, built from the
    // type's name.
    std::vector<std::string> keys = {"Ins_Regulation", "cmn_prisonState", "notif_prisonFull", "notif_warehouseFull"};
    // Counts on the enum running without gaps from 0 to Proffesion; a type added after it would
    // not be checked.
    for (int type = 0; type <= static_cast<int>(DocumentFieldType::Proffesion); ++type)
        keys.push_back("Ins_" + DocumentFieldTypeNames::Name(static_cast<DocumentFieldType>(type)));

    // Without this count, a folder holding no locales would pass with nothing compared.
    int locales = 0;
    for (const auto& locale : std::filesystem::directory_iterator(CHECKPOINT_SOURCE_DIR "/content/localization")) {
        if (!locale.is_directory()) continue;
        ++locales;
        std::ifstream in(locale.path() / "Lang.json");
        const engine::Json table = engine::Json::parse(in);
        // The key's presence is tested before its value is read.
        for (const std::string& key : keys)
            EXPECT_TRUE(table.contains(key) && !table[key].get<std::string>().empty())
                << locale.path().filename() << " lacks " << key;
    }
    EXPECT_GE(locales, 2);
}
