/*
 * Checks that TextCipher opens what it sealed under the same key, and that each bad input tried
 * here yields an empty result that callers can test for. Keys are passed around as Base64 text, so
 * two are encoded once before the tests run and then only read. The closing tests follow the key
 * from a JSON settings file to a working round trip.
 */
#include "game/Utility/Save/TextCipher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

// 32 bytes 0x00..0x1f and 32 bytes 0xff, as Base64.
const std::string kKey = TextCipher::Base64EncodeBytes([] {
    TextCipher::Bytes b(32);
    for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(i);
    return b;
}());
// Has the same valid length as kKey, so a failure with it comes from the mismatch and not from the
// key's form.
const std::string kOtherKey = TextCipher::Base64EncodeBytes(TextCipher::Bytes(32, 0xff));

}  // namespace

TEST(TextCipher, RoundTripsTextsOfEveryLength) {
    for (const std::string& message : std::vector<std::string>{"", "a", "exactly sixteen!", "Grüße an die Grenze — 1981", std::string(1000, 'x')}) {
        std::string sealed = TextCipher::EncryptToBase64(message, kKey);
        // A failed encryption gives "", which also decrypts to "", so without this check the empty
        // message would pass with nothing sealed.
        ASSERT_FALSE(sealed.empty()) << message;
        EXPECT_EQ(TextCipher::DecryptFromBase64(sealed, kKey), message);
    }
}

TEST(TextCipher, UsesAFreshNonceForEveryMessage) {
    EXPECT_NE(TextCipher::EncryptToBase64("same", kKey), TextCipher::EncryptToBase64("same", kKey));
}

TEST(TextCipher, AlteredMessageGivesEmptyText) {
    auto sealed = TextCipher::Encrypt(TextCipher::Bytes{'m', 'o', 'n', 'e', 'y'}, kKey);
    // The body is as long as the plain text, here 5 bytes, with the nonce before it and the tag
    // after it. The offsets below rely on this layout.
    ASSERT_EQ(sealed.size(), TextCipher::NonceSize + 5 + TextCipher::TagSize);
    for (size_t at : {size_t{0}, TextCipher::NonceSize, sealed.size() - 1}) {  // nonce, body, tag
        auto altered = sealed;
        altered[at] ^= 0x01;
        EXPECT_TRUE(TextCipher::Decrypt(altered, kKey).empty()) << "byte " << at;
    }
    // One byte short is still longer than nonce plus tag, so a minimum-length check alone would
    // not catch it.
    auto cut = sealed;
    cut.pop_back();
    EXPECT_TRUE(TextCipher::Decrypt(cut, kKey).empty());
}

TEST(TextCipher, WrongOrMalformedKeyGivesEmptyText) {
    std::string sealed = TextCipher::EncryptToBase64("secret", kKey);
    EXPECT_EQ(TextCipher::DecryptFromBase64(sealed, kOtherKey), "");
    EXPECT_EQ(TextCipher::DecryptFromBase64(sealed, ""), "");
    EXPECT_EQ(TextCipher::EncryptToBase64("secret", "short"), "");
    // Well-formed Base64, but it decodes to 16 bytes where the working keys here have 32. It must
    // be refused, not used as a shorter key.
    EXPECT_EQ(TextCipher::EncryptToBase64("secret", TextCipher::Base64Encode("16 bytes is AES1")), "");
}

TEST(TextCipher, MalformedBase64GivesEmptyText) {
    EXPECT_EQ(TextCipher::DecryptFromBase64("not base64!", kKey), "");
    // Legal characters only, but three of them without padding do not make a full group of four.
    EXPECT_EQ(TextCipher::DecryptFromBase64("abc", kKey), "");
    EXPECT_EQ(TextCipher::DecryptFromBase64("", kKey), "");
}

TEST(TextCipher, Base64EncodesUtf8Bytes) {
    EXPECT_EQ(TextCipher::Base64Encode(""), "");
    EXPECT_EQ(TextCipher::Base64Encode("f"), "Zg==");
    EXPECT_EQ(TextCipher::Base64Encode("fo"), "Zm8=");
    EXPECT_EQ(TextCipher::Base64Encode("foo"), "Zm9v");
    // The letter is the two UTF-8 bytes C3 BC, so the output ends in one "=", as for "fo".
    EXPECT_EQ(TextCipher::Base64Encode("ü"), "w7w=");
    auto back = TextCipher::Base64Decode("Zm8=");
    ASSERT_TRUE(back);
    EXPECT_EQ(std::string(back->begin(), back->end()), "fo");
}

TEST(TextCipher, ReadsItsKeyFromTheSettingsFile) {
    auto dir = std::filesystem::temp_directory_path() / "textcipher-settings";
    std::filesystem::create_directories(dir);
    auto write = [&](const std::string& text) {
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the key is read. Each call replaces the previous contents.
        std::ofstream(dir / "services.json") << text;
        return TextCipher::KeyFromSettingsFile((dir / "services.json").string());
    };
    EXPECT_EQ(write(R"({"cipher": {"key": ")" + kKey + R"("}})"), kKey);
    EXPECT_EQ(write(R"({"ads": {}})"), "");
    EXPECT_EQ(write("{broken"), "");
    // The brackets balance, so only the depth of 100000 is unusual. The reader must return "" here
    // without running out of stack.
    EXPECT_EQ(write("{\"cipher\": " + std::string(100000, '[') + std::string(100000, ']') + "}"), "");
    EXPECT_EQ(TextCipher::KeyFromSettingsFile((dir / "missing.json").string()), "");
    std::filesystem::remove_all(dir);
}

TEST(TextCipher, ShippedSettingsHoldAUsableKey) {
    std::string key = TextCipher::KeyFromSettings();
    ASSERT_FALSE(key.empty());
    // A key that is merely present could still have the wrong length; the round trip shows that it
    // works.
    EXPECT_EQ(TextCipher::DecryptFromBase64(TextCipher::EncryptToBase64("checkpoint", key), key), "checkpoint");
}
