#pragma once
// HudTemplate: the layout of the checkpoint HUD (the bottom of the view stack, built into the
// main scene) and of the queue speed-up popup it opens.
//
// The HUD's buttons to screens that are not part of the game yet (an invalid template) are left
// out, so nothing on it leads nowhere.
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Template.h"

class VehiclesQueueView;
class VehicleQueueControler;

struct HudScreens {
    engine::Template settings;
    engine::Template speedUp;
    engine::Template inspection;
    engine::Template dailys;          // the quest board
    engine::Template infrastructure;  // the base screen
    engine::Template levelUp;
    engine::Template journal;  // the journal
    engine::Template shop;           // the currency shop
    engine::Template inHouseAdPanel;  // the cross-promotion panel at the HUD's start
};

class HudTemplate {
public:
    static constexpr const char* Name = "CheckpointHUD";
    static constexpr const char* SpeedUpName = "QueueSpeedUpView";

    // The HUD at the scene root; its view wakes with the scene build it is made in.
    static VehiclesQueueView& Build(const HudScreens& screens, VehicleQueueControler* queue);
    static engine::Template SpeedUpPopup();
};
