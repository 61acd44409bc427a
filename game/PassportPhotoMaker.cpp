#include "game/PassportPhotoMaker.h"

#include "engine/Scene/SceneObject.h"

void PassportPhotoMaker::Awake() {
    // 24-bit depth, 32-bit colour: the headless texture only keeps the size and the depth flag.
    texture = std::make_shared<engine::RenderTexture>(Width, Height, true);
    if (photoCamera) photoCamera->targetTexture = texture;
}

std::shared_ptr<engine::RenderTexture> PassportPhotoMaker::Make() {
    sceneObject().SetActive(true);
    if (photoCamera) {
        photoCamera->targetTexture = texture;
        photoCamera->Render();
    }
    sceneObject().SetActive(false);
    return texture;
}
