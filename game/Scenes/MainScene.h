#pragma once
// The main scene: a placeholder checkpoint of primitives, its cameras, light, sound and input
// services, and a minimal HUD standing in for the checkpoint screen.
void BuildMainScene();
