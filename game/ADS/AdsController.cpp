#include "game/ADS/AdsController.h"

bool AdsController::IsRewardedLoaded() { return false; }

// Nothing is ever loaded to show, so neither callback runs.
void AdsController::ShowRewardedAd(std::function<void()> /*adWatchedCallback*/,
                                   std::function<void()> /*adFailedCallback*/) {}
