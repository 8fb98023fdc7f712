// The key that the server knows the player by, as it is read back from the preferences.
#include <gtest/gtest.h>

#include <string>

#include "app/GameRoot.h"
#include "base/ByteWriter.h"
#include "platform/system/Preferences.h"

namespace OstrelKethra::Client {
namespace {

bool IsFreshToken(const std::string& token) {
    return token.size() == 48 && token.find_first_not_of("0123456789ABCDEF") == std::string::npos;
}

// A key is kept whatever it holds, so that the player stays who they were, unless it is too short to be one or too
// long for the hello to carry, which no server can have been sent.
TEST(ClientToken, AStoredKeyIsKeptUnlessNoServerCanKnowIt) {
    const struct {
        std::string Stored;
        bool Kept;
    } cases[] = {
        {"", false},
        {std::string(15, 'k'), false},
        {std::string(16, 'k'), true},
        {"ключ игрока, семнадцать", true},
        {std::string(ByteWriter::LongestString, 'k'), true},
        {std::string(ByteWriter::LongestString + 1, 'k'), false},
        {std::string(1 << 20, 'k'), false},
    };
    for (const auto& [stored, kept] : cases) {
        Preferences::SetString(GameRoot::TokenKey, stored);
        const std::string token = GameRoot::LoadToken();
        if (kept) {
            EXPECT_EQ(token, stored) << stored.size() << " bytes";
        } else {
            EXPECT_TRUE(IsFreshToken(token)) << stored.size() << " bytes";
            EXPECT_EQ(Preferences::GetString(GameRoot::TokenKey), token);
        }
    }
    Preferences::Remove(GameRoot::TokenKey);
}

}  // namespace
}  // namespace OstrelKethra::Client
