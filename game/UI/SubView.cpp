/*
 * Shows or hides the tab by switching its whole object.
 */
#include "game/UI/SubView.h"

#include "engine/Scene/SceneObject.h"

void SubView::Open() { sceneObject().SetActive(true); }
void SubView::Close() { sceneObject().SetActive(false); }
