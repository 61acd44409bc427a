/*
 * Fills the attribution settings from the services file; a failed read leaves the defaults.
 */
#include "game/Services/AttributionSettings.h"

#include "game/Services/ServicesFile.h"

AttributionSettings AttributionSettings::Load(const std::string& servicesPath) {
    AttributionSettings settings;
    ServicesFile::LoadSection(servicesPath, "attribution", "ATTRIBUTION", settings);
    return settings;
}
