/*
 * Generates 2000 passwords from a fixed random seed, checks that each one comes back from its
 * protected form, and that a damaged form gives no value instead of a wrong one.
 */
#include <gtest/gtest.h>

#include <random>

#include "common/ProtectedText.h"

namespace common {
namespace {

TEST(ProtectedText, EveryShortAlphanumericPasswordDecodesBack) {
    const std::string chars = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::mt19937 random(42);
    for (int i = 0; i < 2000; ++i) {
        std::string password;
        for (int j = 0; j < 8; ++j) password += chars[random() % chars.size()];
        std::string stored = ProtectText(password);
        ASSERT_EQ(stored.find(password), std::string::npos);
        ASSERT_EQ(RevealText(stored), password);
        // Any single changed character is detected.
        std::string edited = stored;
        // The index runs from 1 to the last character, so position 0 is never edited; putting 1
        // over a 0 and 0 over anything else guarantees a real change.
        std::size_t at = 1 + random() % (edited.size() - 1);
        edited[at] = edited[at] == '0' ? '1' : '0';
        ASSERT_EQ(RevealText(edited), std::nullopt) << stored << " -> " << edited;
    }
    EXPECT_EQ(RevealText(""), "");
    for (const char* bad : {"ab12CD34", "*", "*12", "*zz0000000000", "*4142434445464748494A"}) {
        EXPECT_EQ(RevealText(bad), std::nullopt) << bad;
    }
}

}  // namespace
}  // namespace common
