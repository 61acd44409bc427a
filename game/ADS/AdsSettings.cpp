/*
 * Starts from the struct's defaults and lets ServicesFile fill in the section.
 */
#include "game/ADS/AdsSettings.h"

#include "game/Services/ServicesFile.h"

AdsSettings AdsSettings::Load(const std::string& servicesPath) {
    AdsSettings settings;
    ServicesFile::LoadSection(servicesPath, "ads", "[ADS]", settings);
    return settings;
}
