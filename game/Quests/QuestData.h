#pragma once
// QuestData: the saved progress of one quest.

class QuestData {
public:
    int id = 0;  // id of the Quest
    int progress = 0;
    bool isFinished = false;
    bool rewardCollected = false;
    bool isCareerQuest = false;

    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("progress", progress);
        v("isFinished", isFinished);
        v("rewardCollected", rewardCollected);
        v("isCareerQuest", isCareerQuest);
    }
};
