#pragma once
// The main scene: the save controller first, then the checkpoint (scenery, roads, gates, cargo
// place and the vehicle queue), the cameras, light, sound and input services, the toast canvas
// and the checkpoint HUD at the bottom of the view stack.
void BuildMainScene();
