/*
 * Checks that AddressLine omits さん after くん or ちゃん when tovbusterkun is 1, except for the short
 * たくん, and adds it when the flag is 0 or the ending differs, as in Taroさん、.
 */
#include "settings/AddressLine.h"

#include <gtest/gtest.h>

namespace settings {
namespace {

TEST(AddressLine, HonorificGuard) {
    struct Case {
        const char* handle;
        long long kun;
        const char* expected;
    } cases[] = {
        {"やまだくん", 1, "やまだくん、"},
        {"ひろくん", 1, "ひろくん、"},
        {"たくん", 1, "たくんさん、"},  // exactly three characters
        {"やまだくん", 0, "やまだくんさん、"},
        {"はなこちゃん", 1, "はなこちゃん、"},
        {"Taro", 1, "Taroさん、"},
    };
    for (const auto& c : cases) {
        Settings s;
        s.tovbusterkun = c.kun;
        EXPECT_EQ(AddressLine(s, c.handle), c.expected) << c.handle;
    }
}

}  // namespace
}  // namespace settings
