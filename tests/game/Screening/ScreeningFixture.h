/*
 * Sets up the rules, data and recorders that an inspection test runs on. SetUp has to finish
 * before a test creates its controller, since it fills the configuration, starts the analytics and
 * lists the cargo types. Field, Line and Traveller build the person to inspect, while Regulation
 * fills a list that is otherwise empty; tests hand these to the controller or the record builder.
 * What comes back out is read from the recorders, with the screen writing to a call log that tests
 * may add to as well.
 */
#pragma once
// Shared by the inspection tests: fresh game statics with the shipped reward tiers, travellers
// built field by field, a screen and a games service that record what the rules ask of them,
// and the design events sent meanwhile.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Cargo/CargoTypesList.h"
#include "game/Documents/NPCData.h"
#include "game/GameState/Events.h"
#include "game/GameState/GameState.h"
#include "game/Screening/IDecisionScreen.h"
#include "game/Screening/ILeaderboardReporter.h"
#include "game/Regulations/RegulationsList.h"
#include "game/analytics/EventAnalytics.h"
#include "game/analytics/RecordingAnalyticsService.h"
#include "game/GameState/GameStateFixture.h"

// Everything the rules ask of the screen, in order, into a log the test shares.
class RecordingScreen final : public IDecisionScreen {
public:
    explicit RecordingScreen(std::vector<std::string>& calls) : calls(calls) {}
    void CloseChoosingPanel() override { calls.push_back("CloseChoosingPanel"); }
    void DeactivateSearcher() override { calls.push_back("DeactivateSearcher"); }
    void ShowResult(const std::shared_ptr<InspectionResult>& result) override {
        calls.push_back("ShowResult");
        shown = result;
        // Sampled during the call, because the traveller may be gone from the save by the time the
        // test can look.
        inspectedAtResult = GameState::saveData().inspectedNpc != nullptr;
    }
    void SetDefaultCamera() override { calls.push_back("SetDefaultCamera"); }

    std::shared_ptr<InspectionResult> shown;
    bool inspectedAtResult = false;

private:
    // Refers to the fixture's log and does not own it, so the log must outlive the screen. Sharing
    // it puts the screen's calls and the tests' own entries in one order.
    std::vector<std::string>& calls;
};

class RecordingLeaderboard final : public ILeaderboardReporter {
public:
    bool IsSignedIn() const override { return signedIn; }
    // Records without looking at signedIn, so a caller that skips the sign-in check shows up as an
    // extra report.
    void ReportScore(int64_t score, const std::string& leaderboardId) override {
        reports.push_back({score, leaderboardId});
    }
    struct Report {
        int64_t score;
        std::string leaderboardId;
    };
    bool signedIn = true;
    std::vector<Report> reports;
};

// A regulation condition that turns everybody back, or lets everybody in.
class FixedCondition final : public RegulationCondition {
public:
    explicit FixedCondition(bool compliant) : compliant(compliant) {}
    bool IsCompliant(const NPCData&) const override { return compliant; }
    bool compliant;
};

class ScreeningFixture : public GameStateFixture {
protected:
    void SetUp() override {
        // Runs first because the lines below write to the configuration and the game statics that
        // the base prepares.
        GameStateFixture::SetUp();
        // Regulations count only after the tutorial; tests of the tutorial switch this off
        // themselves.
        GameState::tutorialFinished() = true;
        config->leaderboardID = "board";
        config->rewardPerDocumentCheck = 20;
        config->penaltyPerDocumentCheck = 10;
        config->rewardPerFoundContraband = 100;
        config->penaltyPerMissedContraband = 50;
        // Stored as a negative amount that is added to the balance, unlike the penalty per check,
        // which is positive and subtracted.
        config->wrongDecisionPenalty = -200;
        // Each tier has its own experience and ranking points, so a 15 or a 5 in a test shows that
        // the Good tier was granted.
        config->inspectionRewards = {Tier(InspectionRewardTier::Bad, 50, 5, 0), Tier(InspectionRewardTier::Good, 90, 15, 5),
                                     Tier(InspectionRewardTier::Perfect, 100, 30, 10)};
        config->basePrisonCapacity = 2;
        config->baseStorageCapacity = 2;
        EventAnalytics::Init(analytics, AnalyticsSettings{});

        for (int id : {1, 2}) {
            auto type = std::make_shared<CargoType>();
            type->id = id;
            type->cargoName = "cargo_" + std::to_string(id);
            // The fixture holds the types too, so they live as long as the list that refers to
            // them.
            cargoTypes.push_back(type);
            cargoList.elements.emplace_back(type);
        }
    }
    void TearDown() override {
        // Stopped before the base tears down, in the reverse order of SetUp.
        EventAnalytics::Shutdown();
        GameStateFixture::TearDown();
    }

    static InspectionReward Tier(InspectionRewardTier tier, int threshold, int exp, int ranking) {
        InspectionReward reward;
        reward.tier = tier;
        reward.scoreThreshold = threshold;
        reward.exp = exp;
        reward.resultText = "res_" + std::to_string(static_cast<int>(tier));
        reward.rankingScore = ranking;
        return reward;
    }

    static DocumentField Field(DocumentFieldType type, bool mismatched = false) {
        DocumentField field;
        field.type = type;
        field.canBeMismatched = true;
        // Only this flag makes a field wrong; every field built here is allowed to be mismatched.
        field.isMismatched = mismatched;
        return field;
    }

    // A traveller with a passport of the given fields and, with cargo, a cargo list declaring `declared`.
    static std::shared_ptr<NPCData> Traveller(std::vector<DocumentField> passport, std::vector<CargoData> cargo = {},
                                              std::vector<int> declared = {}) {
        auto npc = std::make_shared<NPCData>();
        // Leaves all slots null; only 0 for the passport and, with cargo, 3 for the cargo list are
        // filled. Without cargo the declared quantities are dropped.
        npc->documents.resize(NPCData::DocumentSlots);
        npc->documents[0] = std::make_shared<DocumentData>();
        npc->documents[0]->fields = std::move(passport);
        if (!cargo.empty()) {
            DocumentField list;
            list.type = DocumentFieldType::CargoList;
            // Quantities match the cargo lines by position: {4, 5} against counts of 4 and 6 makes
            // the first line right and the second wrong.
            list.cargoQuantities = std::move(declared);
            npc->documents[3] = std::make_shared<DocumentData>();
            npc->documents[3]->fields = {list};
        }
        // Moved only now, because the check for cargo above needs the vector intact.
        npc->cargoData = std::move(cargo);
        return npc;
    }
    static CargoData Line(int typeId, int count) {
        CargoData line;
        line.typeId = typeId;
        line.count = count;
        return line;
    }

    // A one-regulation list whose condition gives `compliant` for everybody.
    RegulationsList& Regulation(bool compliant) {
        // Each call replaces the condition and definition and forgets the current regulation, so
        // no earlier choice carries over. The result is the fixture's own list, so its address
        // stays valid after the call.
        condition = std::make_shared<FixedCondition>(compliant);
        regulation = std::make_shared<RegulationDefinition>();
        regulation->id = 7;
        regulation->condition = std::shared_ptr<RegulationCondition>(condition);
        regulations.elements = {engine::AssetRef<RegulationDefinition>(regulation)};
        regulations.currentRegulation = nullptr;
        return regulations;
    }

    // Must stay above the screen: members are initialised in the order they are declared, and the
    // screen binds to this log.
    std::vector<std::string> calls;
    RecordingScreen screen{calls};
    RecordingLeaderboard leaderboard;
    // Shared with the analytics, so tests can read the events and clear them between steps.
    std::shared_ptr<RecordingAnalyticsService> analytics = std::make_shared<RecordingAnalyticsService>();
    std::vector<std::shared_ptr<CargoType>> cargoTypes;
    CargoTypesList cargoList;
    std::shared_ptr<FixedCondition> condition;
    std::shared_ptr<RegulationDefinition> regulation;
    RegulationsList regulations;
};
