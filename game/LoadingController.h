#pragma once
// LoadingController: the boot scene's loader. It loads the main scene in the background with its
// activation held, signs the player in to the games service meanwhile, shows the progress, and
// lets the main scene in once the sign-in has answered (or after signInTimeout without answer).
#include <memory>
#include <string>

#include "game/Social/GamesService.h"
#include "engine/Scene/AsyncOperation.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

class LoadingController : public engine::Component {
public:
    static constexpr int TargetFrameRate = 60;

    std::string mainSceneName;
    engine::Ref<engine::UI::Image> loadingBar;
    engine::Ref<engine::UI::Text> loadingText;
    float signInTimeout = 10.0f;  // unscaled seconds to wait for the games service

    void ProcessAuthentication(SignInStatus status);

    static float ShownProgress(float loadProgress);  // a held load stops at 0.9: that shows as 1
    static std::string PercentText(float shown);     // "{0}%" of the truncated percentage
    const engine::AsyncOperation* Operation() const { return loadingOperation.get(); }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine LoadingRoutine();
    void ShowProgress();

    std::shared_ptr<engine::AsyncOperation> loadingOperation;
};
