#include "game/Buildings/BuildingLook.h"

#include <cctype>

namespace {

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

engine::Color BuildingLook::Wall(const std::string& building) {
    const std::string name = Lower(building);
    if (name == "canteen") return {0.86f, 0.62f, 0.38f, 1};
    if (name == "road") return {0.55f, 0.55f, 0.6f, 1};
    if (name == "parking") return {0.5f, 0.68f, 0.52f, 1};
    if (name == "office") return {0.85f, 0.8f, 0.62f, 1};
    if (name == "warehouse") return {0.66f, 0.5f, 0.38f, 1};
    if (name == "prison") return {0.45f, 0.47f, 0.55f, 1};
    if (name == "garage") return {0.45f, 0.55f, 0.72f, 1};
    return {0.8f, 0.8f, 0.8f, 1};
}

BuildingLook::Feature BuildingLook::FeatureOf(const std::string& building) {
    const std::string name = Lower(building);
    if (name == "canteen") return Feature::Chimney;
    if (name == "road") return Feature::Barrier;
    if (name == "parking") return Feature::Sign;
    if (name == "office") return Feature::Flag;
    if (name == "warehouse") return Feature::RollerDoor;
    if (name == "prison") return Feature::Bars;
    if (name == "garage") return Feature::WideDoor;
    return Feature::None;
}

std::string BuildingLook::BuildingOfPicture(const std::string& picture) {
    if (picture.rfind("bld_", 0) != 0) return {};
    const std::string rest = picture.substr(4);
    return rest.substr(0, rest.find('_'));
}
