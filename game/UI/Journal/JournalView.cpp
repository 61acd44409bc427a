/*
 * Builds the table of contents once at the start, then turns pages by switching their objects on
 * and off. Next, previous and the contents entries all go through OpenPage, which alone changes
 * currentIdx.
 */
#include "game/UI/Journal/JournalView.h"

#include "game/Audio/AudioSystem.h"
#include "game/Localization/LanguageController.h"

void JournalView::Start() {
    contentsPool = std::make_unique<PrefabsPool<JournalContentsEntry>>(contentsEntry);
    engine::SceneObject* list = contentsLayout ? &contentsLayout->sceneObject() : nullptr;
    for (size_t i = 0; i < pages.size(); ++i) {
        // A page with two names gets two entries that open the same page, and a page with none
        // gets no entry.
        for (const std::string& name : pages[i].contentsNames) {
            JournalContentsEntry* entry = contentsPool->Next(list, true);
            if (!entry) continue;
            if (entry->text) entry->text->SetText(LanguageController::GetString(name));
            entry->view = this;
            entry->index = static_cast<int>(i);
        }
    }
    if (contentsLayout) contentsLayout->RefreshLayout();
    OpenPage(0);
}

void JournalView::ShowPage(int index, bool shown) {
    if (index < 0 || index >= static_cast<int>(pages.size())) return;
    for (const auto& object : pages[static_cast<size_t>(index)].objs)
        if (object) object->SetActive(shown);
}

void JournalView::OpenPage(int index) {
    if (index < 0 || index >= static_cast<int>(pages.size())) return;
    // Hide before show: when the same page is reopened, or two pages share an object, the object
    // must end up visible.
    ShowPage(currentIdx, false);
    ShowPage(index, true);
    currentIdx = index;
    if (sfx) AudioSystem::PlayClip(sfx->journalPageFlip);
}

void JournalView::NextPage() {
    if (pages.empty()) return;
    // With 3 pages, page 2 leads to (2 + 1) % 3 = 0.
    OpenPage((currentIdx + 1) % static_cast<int>(pages.size()));
}

void JournalView::PrevPage() {
    if (pages.empty()) return;
    // From page 0 this goes to the last page, as a plain -1 would be refused by OpenPage.
    OpenPage(currentIdx - 1 < 0 ? static_cast<int>(pages.size()) - 1 : currentIdx - 1);
}
