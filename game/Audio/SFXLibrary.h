#pragma once
// SFXLibrary: the 25 named effect clips, synthesized at load from content/audio/sfx.json.
// A clip whose recipe is missing stays null and plays nothing.
#include <memory>
#include <string>

#include "engine/Audio/AudioClip.h"
#include "engine/Json/Json.h"

class SFXLibrary {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    Clip buttonClick;
    Clip raportCheckClick;
    Clip moneyChanged;
    Clip levelUp;
    Clip toolDestroyed;
    Clip bulidingUpgraded;
    Clip contrabandFound;
    Clip contrabandRevealed;
    Clip flashlightOn;
    Clip flashlightOff;
    Clip gateOpen;
    Clip cargoOpen;
    Clip npcArrest;
    Clip npcLetIn;
    Clip npcTurnBack;
    Clip missionFinished;
    Clip genericNotification;
    Clip journalPageFlip;
    Clip documentsChange;
    Clip rewardCollect;
    Clip energyUsed;
    Clip stashOpenSound;
    Clip stashCloseSound;
    Clip stashOpenSound2;
    Clip stashCloseSound2;

    template <class F>
    void ForEachClip(F&& f) {
        f("buttonClick", buttonClick);
        f("raportCheckClick", raportCheckClick);
        f("moneyChanged", moneyChanged);
        f("levelUp", levelUp);
        f("toolDestroyed", toolDestroyed);
        f("bulidingUpgraded", bulidingUpgraded);
        f("contrabandFound", contrabandFound);
        f("contrabandRevealed", contrabandRevealed);
        f("flashlightOn", flashlightOn);
        f("flashlightOff", flashlightOff);
        f("gateOpen", gateOpen);
        f("cargoOpen", cargoOpen);
        f("npcArrest", npcArrest);
        f("npcLetIn", npcLetIn);
        f("npcTurnBack", npcTurnBack);
        f("missionFinished", missionFinished);
        f("genericNotification", genericNotification);
        f("journalPageFlip", journalPageFlip);
        f("documentsChange", documentsChange);
        f("rewardCollect", rewardCollect);
        f("energyUsed", energyUsed);
        f("stashOpenSound", stashOpenSound);
        f("stashCloseSound", stashCloseSound);
        f("stashOpenSound2", stashOpenSound2);
        f("stashCloseSound2", stashCloseSound2);
    }

    // Synthesizes every clip of an object of recipes keyed by clip name; a missing or broken
    // recipe is a warning ("AUDIO: ...") and leaves that clip null.
    static std::shared_ptr<SFXLibrary> FromJson(const engine::Json& recipes);
    static std::shared_ptr<SFXLibrary> Load(const std::string& path);  // an empty library when unreadable
    static std::string DefaultPath();                                  // content/audio/sfx.json
    // The library of the running game, loaded from the content folder on first use.
    static std::shared_ptr<const SFXLibrary> Shared();
};
