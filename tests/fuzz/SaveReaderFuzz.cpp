// Any bytes as a save file: the reader keeps what it can or refuses the file, never crashes, and
// whatever it keeps writes back as a file it reads again without a problem. Its walk over the
// text reads exactly what a read of the whole parsed document reads.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/Utility/Save/SaveData.h"
#include "game/Utility/Save/SaveDataRanges.h"
#include "engine/Json/Json.h"

namespace {

bool SameProblems(const engine::JsonProblems& a, const engine::JsonProblems& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].path != b[i].path || a[i].message != b[i].message || a[i].leftOut != b[i].leftOut) return false;
    return true;
}

// The read of the whole document, as the text walk must match it.
bool ReadDocument(std::string_view text, SaveData& save, engine::JsonProblems& problems) {
    try {
        engine::FromJson(engine::ParseJsonLenient(text), save, "", &problems);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    SaveData save;
    engine::JsonProblems problems;
    bool ok = engine::DeserializeLenient(text, save, problems);
    SaveData document;
    engine::JsonProblems documentProblems;
    if (ReadDocument(text, document, documentProblems) != ok) std::abort();
    if (!ok) return 0;
    if (!SameProblems(problems, documentProblems) || engine::Serialize(save, 2) != engine::Serialize(document, 2))
        std::abort();
    SaveDataRanges::Check(save, problems);

    SaveData again;
    engine::JsonProblems none;
    if (!engine::DeserializeLenient(engine::Serialize(save, 2), again, none) || !none.empty()) std::abort();
    return 0;
}
