/*
 * Passes a click on to the journal with the stored page index.
 */
#include "game/UI/Journal/JournalContentsEntry.h"

#include "game/UI/Journal/JournalView.h"

void JournalContentsEntry::Click() {
    if (view) view->OpenPage(index);
}
