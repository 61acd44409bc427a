#pragma once
// The game's start-up outside any scene: content, texts, analytics and the calendar year.

// Reads the content and data folders of engine::Application. False, with the error in the log,
// when the content folder is missing; the program then stops.
bool InitGame();
void ShutdownGame();
