#pragma once
// JournalTemplate: the layout of the journal: the table of contents on the left, the open page
// on the right with previous and next below it. Page 0 is the regulation of the day; then one
// page per country of the country list, in its order.
#include "engine/Scene/Template.h"

class JournalTemplate {
public:
    static constexpr const char* Name = "JournalView";
    static constexpr int StampPlaces = 3;  // stamp images on a country page

    static engine::Template View();
    static engine::Template ContentsEntry();
};
