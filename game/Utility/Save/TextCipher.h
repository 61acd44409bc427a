#pragma once
// TextCipher: authenticated encryption of short texts (AES-256-GCM, OpenSSL libcrypto).
//
// A message is nonce (12 bytes, fresh and random per message) + cipher text + tag (16 bytes).
// The key is 32 random bytes given as Base64 text; it comes from the "cipher" section of
// content/services.json, never from code. Every failure (bad key, bad Base64, a message that was
// altered or made with another key) gives the empty result; nothing throws.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TextCipher {
public:
    using Bytes = std::vector<uint8_t>;

    static constexpr size_t KeySize = 32;
    static constexpr size_t NonceSize = 12;
    static constexpr size_t TagSize = 16;

    // Texts: UTF-8 message in, Base64 out, and back. "" on any failure.
    static std::string EncryptToBase64(std::string_view message, std::string_view base64Key);
    static std::string DecryptFromBase64(std::string_view base64, std::string_view base64Key);

    // Bytes: nonce + cipher text + tag. Empty on any failure.
    static Bytes Encrypt(const Bytes& plain, std::string_view base64Key);
    static Bytes Decrypt(const Bytes& message, std::string_view base64Key);

    static std::string Base64Encode(std::string_view text);     // Base64 of the UTF-8 bytes
    static std::string Base64EncodeBytes(const Bytes& bytes);
    static std::optional<Bytes> Base64Decode(std::string_view base64);  // none when malformed

    // The key of services.json {"cipher": {"key": "<Base64 of 32 bytes>"}}; "" when missing.
    static std::string KeyFromSettings();
    static std::string KeyFromSettingsFile(const std::string& path);
};
