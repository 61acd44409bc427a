#pragma once
// The main scene: the save controller first, then a stand-in checkpoint of primitives with its
// roads, gates, box vehicles and the vehicle queue, the cameras, light, sound and input services,
// the toast canvas and the checkpoint HUD at the bottom of the view stack.
void BuildMainScene();
