// The HUD's currency panel: balances follow every change at once, popups of the signed amounts
// start at least half a second apart in the order of the changes, and the sign format holds for
// every int.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "game/GameState/Events.h"
#include "game/GameState/GameState.h"
#include "game/UI/Currency/CurrencyTemplate.h"
#include "game/UI/ScreenStyle.h"
#include "game/UI/Currency/CurrencyAnimation.h"
#include "game/UI/Currency/CurrencyPanel.h"
#include "engine/Core/Log.h"
#include "engine/Loop/Frame.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/World.h"
#include "support/FixedStepBackend.h"

namespace {

TEST(CurrencyFormat, SignedAmountsHaveTheirSignAndNoSeparators) {
    struct Case {
        int value;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{0, "+0"},
                                           {7, "+7"},
                                           {-7, "-7"},
                                           {12345, "+12345"},
                                           {INT_MAX, "+2147483647"},
                                           {INT_MIN, "-2147483648"}})
        EXPECT_EQ(CurrencyAnimation::FormatSigned(c.value), c.text) << c.value;
}

TEST(CurrencyFormat, AChangeAcrossTheWholeIntRangeIsHeldToIt) {
    EXPECT_EQ(CurrencyPanel::Change(INT_MIN, INT_MAX), INT_MAX);
    EXPECT_EQ(CurrencyPanel::Change(INT_MAX, INT_MIN), INT_MIN);
    EXPECT_EQ(CurrencyPanel::Change(100, 40), -60);
}

class CurrencyDisplay : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        engine::Screen::SetSize(1920, 1080);
        GameState::saveData().money = 1000;
        GameState::saveData().premiumMoney = 50;
        engine::World::BuildScope build;
        engine::UI::UiBuilder hud = ScreenStyle::ViewCanvas("HUD", 0, nullptr);
        panel = &CurrencyTemplate::Build(hud, engine::Template());
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            engine::Frame::Run(backend);
            ++frame;
            // A popup is new on the frame it first shows under its holder.
            for (size_t c = 0; c < panel->animHolder->childCount(); ++c) {
                auto* popup = panel->animHolder->GetChild(c)->GetComponent<CurrencyAnimation>();
                bool known = false;
                for (const auto& old : seen) known = known || old.get() == popup;
                if (known) continue;
                seen.emplace_back(popup);
                int shown = -1;
                for (size_t k = 0; k < popup->images.size(); ++k)
                    if (popup->images[k]->activeSelf()) shown = static_cast<int>(k);
                popups.push_back({frame, popup->text->text(), shown, popup->text->color == popup->negativeColor});
            }
        }
    }
    struct Popup {
        int frame;
        std::string text;
        int icon;  // the CurrencyType shown
        bool negative;
        bool operator==(const Popup&) const = default;
        friend void PrintTo(const Popup& p, std::ostream* out) {
            *out << "{frame " << p.frame << " " << p.text << " icon " << p.icon << (p.negative ? " negative}" : "}");
        }
    };

    FixedStepBackend backend{0.1f};
    CurrencyPanel* panel = nullptr;
    std::vector<Popup> popups;
    std::vector<engine::Ref<CurrencyAnimation>> seen;
    int frame = 0;
};

TEST_F(CurrencyDisplay, BalancesShowAtOnceAndPopupsFollowHalfASecondApartInOrder) {
    Frames();
    EXPECT_EQ(panel->moneyText->text(), "1000");
    EXPECT_EQ(panel->premiumText->text(), "50");

    // One frame's changes: a paid upgrade, experience, premium; then an unchanged balance.
    GameState::RemoveMoney(300);
    EXPECT_EQ(panel->moneyText->text(), "700");  // before its popup shows
    Events::ExpChanged.Raise(10, 25);
    GameState::AddPremiumMoney(5);
    Events::MoneyChanged.Raise(700, 700);
    EXPECT_EQ(panel->premiumText->text(), "55");
    EXPECT_EQ(panel->QueuedPopups(), 4u);

    Frames(25);
    // The first starts on the next frame; each later one waits until half a second has passed.
    EXPECT_EQ(popups, (std::vector<Popup>{{2, "-300", 0, true},
                                         {8, "+15", 2, false},
                                         {14, "+5", 1, false},
                                         {20, "+0", 0, false}}));
    EXPECT_EQ(panel->QueuedPopups(), 0u);
}

TEST_F(CurrencyDisplay, APopupRemovesItselfWhenItsTweenEnds) {
    Frames();
    GameState::AddMoney(10);
    Frames(2);
    ASSERT_EQ(panel->animHolder->childCount(), 1u);
    Frames(static_cast<int>(CurrencyTemplate::PopupSeconds / 0.1f) + 3);
    EXPECT_EQ(panel->animHolder->childCount(), 0u);
}

}  // namespace
