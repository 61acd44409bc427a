#pragma once
// IAdvertScreen: what the stand-in SDK needs of the advert it opens: play for so many seconds, then
// say once whether it was watched. The advert's view implements it.
#include <functional>

class IAdvertScreen {
public:
    virtual ~IAdvertScreen() = default;
    // Before the advert's first frame; onClosed(watched) is called once.
    virtual void Play(float seconds, std::function<void(bool watched)> onClosed) = 0;
};
