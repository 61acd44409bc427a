#pragma once
// DocumentFieldUI: one field widget of a document panel. It shows the traveller's value for its
// field type as stored (text, localized text, date, photo, stamp, background or cargo lines; a
// vehicle model by its localized name); it compares nothing.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/Documents/CountryData.h"
#include "game/Documents/DocumentDefinition.h"
#include "game/Documents/DocumentField.h"
#include "game/Documents/DocumentFieldType.h"
#include "game/UI/Documents/CargoFieldUI.h"
#include "engine/Render/Texture.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/Template.h"
#include "engine/UI/Image.h"
#include "engine/UI/RawImage.h"
#include "engine/UI/Text.h"

class DocumentFieldUI : public engine::Component {
public:
    DocumentFieldType type = DocumentFieldType::None;
    engine::Ref<engine::UI::Text> text;
    engine::Ref<engine::UI::Image> image;
    engine::Ref<engine::UI::RawImage> rawImage;
    engine::Ref<CargoFieldUI> cargoFieldPrefab;  // the first cargo row, copied for the further lines
    engine::Template cargoFieldTemplate;         // how a further cargo row is made

    // `photo` is the driver's portrait for the photo widget; null leaves the widget's own look.
    // `cargo` is the traveller's load, one row per line, with the quantities the field declares.
    void Init(const DocumentDefinition& definition, const DocumentField& field, const CountryData* country,
              const std::shared_ptr<const engine::Texture>& photo = nullptr, std::span<const CargoData> cargo = {});

    const std::vector<engine::Ref<CargoFieldUI>>& CargoRows() const { return cargoRows; }

    // "vehicle_<model>" of the locale; without one the model's name past its kind ("Car_Sedan" -> "Sedan").
    static std::string VehicleDisplayName(const std::string& model);

protected:
    void Awake() override;  // text, image and raw image default to the ones on this object

private:
    void ShowText(const std::string& value);
    void ShowStamp(const DocumentField& field, const CountryData* country);
    void ShowBackground(const DocumentDefinition& definition, const DocumentField& field, const CountryData* country);
    void ShowCargo(const DocumentField& field, std::span<const CargoData> lines);

    std::vector<engine::Ref<CargoFieldUI>> cargoRows;
};
