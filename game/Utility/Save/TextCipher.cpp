#include "game/Utility/Save/TextCipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <fstream>
#include <limits>
#include <memory>
#include <sstream>

#include "engine/Core/Log.h"
#include "engine/Platform/Application.h"
#include "engine/Json/Json.h"

namespace {

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

std::optional<TextCipher::Bytes> DecodeKey(std::string_view base64Key) {
    auto key = TextCipher::Base64Decode(base64Key);
    // The cipher reads 32 bytes from the key pointer without being told a length, so a shorter key
    // must stop here. 32 bytes are 44 Base64 characters: 44 / 4 * 3 = 33, less one for the
    // padding.
    if (!key || key->size() != TextCipher::KeySize) return std::nullopt;
    return key;
}

// The EVP functions take lengths as int; a larger size would be cut by the cast.
bool FitsInt(size_t size) { return size <= static_cast<size_t>(std::numeric_limits<int>::max()); }

}  // namespace

TextCipher::Bytes TextCipher::Encrypt(const Bytes& plain, std::string_view base64Key) {
    auto key = DecodeKey(base64Key);
    if (!key || !FitsInt(plain.size())) return {};

    // A message of 5 bytes gives 12 + 5 + 16 = 33: nonce at 0, body at 12, tag at 17.
    Bytes out(NonceSize + plain.size() + TagSize);
    // The nonce has to be new for each message: GCM loses its secrecy and its tag protection when
    // one repeats under the same key.
    if (RAND_bytes(out.data(), static_cast<int>(NonceSize)) != 1) return {};

    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context) return {};
    // This call only chooses the cipher, because the nonce length must be set before the nonce is
    // handed over in the second call.
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1) return {};
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(NonceSize), nullptr) != 1)
        return {};
    if (EVP_EncryptInit_ex(context.get(), nullptr, nullptr, key->data(), out.data()) != 1) return {};

    int written = 0;
    uint8_t* body = out.data() + NonceSize;
    // An empty message skips this step and still gets a tag, so its result is 28 bytes long.
    if (!plain.empty() &&
        EVP_EncryptUpdate(context.get(), body, &written, plain.data(), static_cast<int>(plain.size())) != 1)
        return {};
    int tail = 0;
    if (EVP_EncryptFinal_ex(context.get(), body + written, &tail) != 1) return {};
    if (static_cast<size_t>(written + tail) != plain.size()) return {};
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(TagSize),
                            body + plain.size()) != 1)
        return {};
    return out;
}

TextCipher::Bytes TextCipher::Decrypt(const Bytes& message, std::string_view base64Key) {
    auto key = DecodeKey(base64Key);
    if (!key || message.size() < NonceSize + TagSize || !FitsInt(message.size())) return {};

    const size_t bodySize = message.size() - NonceSize - TagSize;
    const uint8_t* body = message.data() + NonceSize;
    Bytes tag(body + bodySize, body + bodySize + TagSize);

    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context) return {};
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1) return {};
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(NonceSize), nullptr) != 1)
        return {};
    if (EVP_DecryptInit_ex(context.get(), nullptr, nullptr, key->data(), message.data()) != 1) return {};

    // Holds unverified bytes until the final call succeeds; the early returns discard it.
    Bytes plain(bodySize);
    int written = 0;
    if (bodySize > 0 &&
        EVP_DecryptUpdate(context.get(), plain.data(), &written, body, static_cast<int>(bodySize)) != 1)
        return {};
    // The expected tag must be in place before the final call compares it.
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(TagSize), tag.data()) != 1)
        return {};
    int tail = 0;
    // The tag check happens here: an altered message or another key fails.
    if (EVP_DecryptFinal_ex(context.get(), plain.data() + written, &tail) != 1) return {};
    plain.resize(static_cast<size_t>(written + tail));
    return plain;
}

std::string TextCipher::EncryptToBase64(std::string_view message, std::string_view base64Key) {
    Bytes plain(message.begin(), message.end());
    Bytes sealed = Encrypt(plain, base64Key);
    // A sealed message has at least 28 bytes, so empty can only mean failure.
    if (sealed.empty()) return {};
    return Base64EncodeBytes(sealed);
}

std::string TextCipher::DecryptFromBase64(std::string_view base64, std::string_view base64Key) {
    auto sealed = Base64Decode(base64);
    if (!sealed) return {};
    Bytes plain = Decrypt(*sealed, base64Key);
    return std::string(plain.begin(), plain.end());
}

std::string TextCipher::Base64Encode(std::string_view text) {
    return Base64EncodeBytes(Bytes(text.begin(), text.end()));
}

std::string TextCipher::Base64EncodeBytes(const Bytes& bytes) {
    if (bytes.empty() || !FitsInt(bytes.size() / 3 * 4 + 4)) return {};
    // EVP_EncodeBlock also writes a closing zero byte, hence the + 1. For 5 bytes: 4 * (7 / 3) + 1
    // = 9, and the returned length 8 cuts the zero off again.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                 static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(length));
    return out;
}

std::optional<TextCipher::Bytes> TextCipher::Base64Decode(std::string_view base64) {
    if (base64.empty()) return Bytes{};
    if (base64.size() % 4 != 0 || !FitsInt(base64.size())) return std::nullopt;
    Bytes out(base64.size() / 4 * 3);
    int length = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(base64.data()),
                                 static_cast<int>(base64.size()));
    if (length < 0) return std::nullopt;
    // EVP_DecodeBlock counts the padding as zero bytes; drop them.
    size_t padding = 0;
    // "TWE=" decodes to 3 bytes with one padding character, so 2 remain; "TQ==" leaves 1.
    if (base64.back() == '=') ++padding;
    if (base64.size() >= 2 && base64[base64.size() - 2] == '=') ++padding;
    out.resize(static_cast<size_t>(length) - padding);
    return out;
}

// A missing file, section or key gives "" without a log line; text that is not a JSON object is
// logged. DecodeKey checks the key's length on use.
std::string TextCipher::KeyFromSettingsFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {};
    std::stringstream text;
    text << file.rdbuf();
    engine::Json json = engine::TryParseJson(text.str());
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Error("SAVE: " + path + " is not valid JSON; the text cipher has no key");
        return {};
    }
    auto section = json.find("cipher");
    if (section == json.end() || !section->is_object()) return {};
    auto key = section->find("key");
    if (key == section->end() || !key->is_string()) return {};
    return key->get<std::string>();
}

std::string TextCipher::KeyFromSettings() {
    // The content the game runs with: an installed game has no source tree.
    const std::string& folder = engine::Application::contentPath();
    return KeyFromSettingsFile((folder.empty() ? std::string(CHECKPOINT_CONTENT_DIR) : folder) + "/services.json");
}
