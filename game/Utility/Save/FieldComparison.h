#pragma once
// FieldComparison: one row of the inspection checklist: the truth and the player's mark.
#include <string>

class FieldComparison {
public:
    std::string fieldName;  // text key of the row's label
    bool isCorrect = false;
    bool playerCheck = false;  // the player marks the field as correct

    bool CheckedCorrectly() const { return isCorrect == playerCheck; }

    template <class V>
    void Visit(V& v) {
        v("fieldName", fieldName);
        v("isCorrect", isCorrect);
        v("playerCheck", playerCheck);
    }
};
