#pragma once
// LocalizedImage: gives a UI image the current language's sprite (an entry of the "Assets"
// table), when enabled and again whenever the language changes while it is enabled. A language
// without the entry leaves the image's sprite as it is.
#include <memory>

#include "game/Localization/LocalizedAssets.h"
#include "game/UI/LocalizedComponent.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Image.h"

class LocalizedImage : public LocalizedComponent {
public:
    LocalizedAssetReference sprite;  // set the entry before the image is enabled

    void Sprite(const std::shared_ptr<const engine::UI::Sprite>& value);

protected:
    void Awake() override;

private:
    void Refresh() override;

    engine::Ref<engine::UI::Image> image;
};
