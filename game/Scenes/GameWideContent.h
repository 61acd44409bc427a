#pragma once
// What the whole game needs before any scene reads it: its data assets and its texts. Loaded
// once, by whichever scene starts first.
void EnsureGameWideContent();
