#pragma once
// JournalView: the player's reference book. Its pages (country pages, the regulation of the day)
// are leafed through with next and previous, which wrap around, or opened from the table of
// contents, where each page has one entry per contents name. It always opens on page 0.
//
// A journal without pages, or a page number outside them, opens nothing.
#include <memory>
#include <string>
#include <vector>

#include "game/Audio/SFXLibrary.h"
#include "game/UI/BaseView.h"
#include "game/UI/Controls/MyLayout.h"
#include "game/UI/Journal/JournalContentsEntry.h"
#include "game/Utility/PrefabsPool.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Template.h"

class JournalView : public BaseView {
public:
    struct Page {
        std::vector<std::string> contentsNames;  // text keys of the page's contents entries; may be empty
        std::vector<engine::Ref<engine::SceneObject>> objs;
    };

    std::shared_ptr<const SFXLibrary> sfx;
    std::vector<Page> pages;
    engine::Template contentsEntry;          // a JournalContentsEntry, placed in the contents list
    engine::Ref<MyLayout> contentsLayout;    // the contents list; entries are made under it

    void OpenPage(int index);
    void NextPage();
    void PrevPage();

    int currentPage() const { return currentIdx; }
    const PrefabsPool<JournalContentsEntry>* contents() const { return contentsPool.get(); }

protected:
    void Start() override;

private:
    void ShowPage(int index, bool shown);

    int currentIdx = 0;
    std::unique_ptr<PrefabsPool<JournalContentsEntry>> contentsPool;
};
