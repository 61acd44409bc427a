#pragma once
// For fixtures that start the main scene as a game after the tutorial: the first start of such a
// test skips it, as the program's --skip-tutorial does in development builds.
#include "game/Tutorial/TutorialManager.h"
#include "engine/Platform/Application.h"

namespace testsupport {

inline void StartWithoutTutorial() {
    engine::Application::SetDevelopmentBuild(true);
    TutorialManager::SkipRequested() = true;
}

}  // namespace testsupport
