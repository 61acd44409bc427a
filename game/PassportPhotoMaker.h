#pragma once
// PassportPhotoMaker: the portrait camera inside a driver model. It renders the driver's face
// once into its own texture, which the document screen shows as the passport photo. The
// camera's object stays inactive between photos so it costs nothing.
#include <memory>

#include "engine/Render/RenderTexture.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene3D/Camera.h"

class PassportPhotoMaker : public engine::Component {
public:
    static constexpr int Width = 199;
    static constexpr int Height = 256;

    engine::Ref<engine::Camera> photoCamera;
    std::shared_ptr<engine::RenderTexture> texture;  // keeps the last portrait

    std::shared_ptr<engine::RenderTexture> Make();  // one render of photoCamera into texture

protected:
    void Awake() override;
};
