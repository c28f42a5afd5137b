/*
 * Checks a result type that holds either a value or an error: building it from each, reading the
 * wrong side, moving a value out, and the form without a value.
 */
#include "engine/base/Result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

namespace engine {
namespace {

// Comparing with 0 rather than 1 also catches negative odd numbers, since -3 % 2 is -1.
Result<int, std::string> Half(int value) {
    if (value % 2 != 0) {
        return Failure(std::to_string(value) + " is odd");
    }
    return value / 2;
}

TEST(ResultTest, CarriesEitherTheValueOrTheErrorAndNeverBoth) {
    const Result<int, std::string> half = Half(8);
    ASSERT_TRUE(half);
    EXPECT_EQ(*half, 4);
    EXPECT_THROW((void)half.Error(), std::bad_variant_access) << "reading the missing side is a programming error";

    const Result<int, std::string> odd = Half(7);
    ASSERT_FALSE(odd);
    EXPECT_EQ(odd.Error(), "7 is odd");
    EXPECT_THROW((void)odd.Value(), std::bad_variant_access);
}

TEST(ResultTest, MovesAValueThatCannotBeCopiedOut) {
    Result<std::unique_ptr<int>, std::string> made = std::make_unique<int>(3);
    // Value is called on an rvalue so that it can give up the pointer; a unique_ptr cannot be
    // copied.
    std::unique_ptr<int> taken = std::move(made).Value();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(*taken, 3);
}

TEST(ResultTest, AVoidResultIsSuccessUntilGivenAFailure) {
    const Result<void, std::string> done = {};
    EXPECT_TRUE(done.HasValue());
    EXPECT_THROW((void)done.Error(), std::bad_variant_access);

    const Result<void, std::string> failed = Failure(std::string("disk full"));
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.Error(), "disk full");
}

} // namespace
} // namespace engine
