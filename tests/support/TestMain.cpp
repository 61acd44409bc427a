// Test main shared by every suite: each test runs inside a fresh engine context.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Core/Context.h"

namespace {

class ContextPerTest : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override { context = std::make_unique<engine::Context>(); }
    void OnTestEnd(const testing::TestInfo&) override { context.reset(); }

private:
    std::unique_ptr<engine::Context> context;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<ContextPerTest>().release());
    return RUN_ALL_TESTS();
}
