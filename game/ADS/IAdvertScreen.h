#pragma once
// AdvertScreen: what the stand-in SDK needs of the advert it opens: play for so many seconds, then
// say once whether it was watched. The advert's view implements it.
#include <functional>

class AdvertScreen {
public:
    virtual ~AdvertScreen() = default;
    // Before the advert's first frame; onClosed(watched) is called once.
    virtual void Play(float seconds, std::function<void(bool watched)> onClosed) = 0;
};
