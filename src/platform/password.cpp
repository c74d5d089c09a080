#include "platform/password.h"

#include <crypt.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/error.h"

namespace orvane::password {
namespace {

constexpr const char* kNulInPassword = "Passwords cannot contain a NUL character.";
constexpr int kCost = 10;
// bcrypt reads no further than this. The C library refuses a passphrase of 512 bytes or more outright,
// so both sides hand it only the bytes that count.
constexpr std::size_t kBytesThatCount = 72;

bool is_bcrypt_char(char c) {
    return c == '.' || c == '/' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// crypt_data is 32 KB: far too big for the stack of a worker thread, so it lives on the heap.
std::unique_ptr<crypt_data> new_crypt_data() { return std::make_unique<crypt_data>(); }

}  // namespace

bool is_bcrypt(std::string_view text) {
    if (text.size() != 60 || text.substr(0, 2) != "$2") return false;
    if (text[2] != 'a' && text[2] != 'b' && text[2] != 'x' && text[2] != 'y') return false;
    if (text[3] != '$' || text[6] != '$') return false;
    if (text[4] < '0' || text[4] > '9' || text[5] < '0' || text[5] > '9') return false;
    const int cost = (text[4] - '0') * 10 + (text[5] - '0');
    if (cost < 4 || cost > 31) return false;
    for (char c : text.substr(7))
        if (!is_bcrypt_char(c)) return false;
    return true;
}

std::string hash(std::string_view password) {
    if (password.find('\0') != std::string_view::npos) throw CommandError(kNulInPassword);
    char setting[CRYPT_GENSALT_OUTPUT_SIZE];
    // With no random bytes given, libxcrypt draws the salt from the operating system (getrandom).
    errno = 0;
    if (crypt_gensalt_rn("$2b$", kCost, nullptr, 0, setting, sizeof setting) == nullptr)
        throw CommandError(std::string("Could not generate a password salt: ") + std::strerror(errno));
    auto data = new_crypt_data();
    const std::string text(password.substr(0, kBytesThatCount));
    const char* hashed = crypt_r(text.c_str(), setting, data.get());
    if (hashed == nullptr || !is_bcrypt(hashed))
        throw CommandError(std::string("Could not hash the password: ") + std::strerror(errno));
    return hashed;
}

bool verify(std::string_view password, std::string_view stored) {
    if (!is_bcrypt(stored) || password.find('\0') != std::string_view::npos) return false;
    auto data = new_crypt_data();
    const std::string text(password.substr(0, kBytesThatCount));
    const std::string setting(stored);
    const char* hashed = crypt_r(text.c_str(), setting.c_str(), data.get());
    if (hashed == nullptr || std::strlen(hashed) != stored.size()) return false;
    unsigned char difference = 0;
    for (std::size_t i = 0; i < stored.size(); ++i)
        difference |= static_cast<unsigned char>(hashed[i] ^ stored[i]);
    return difference == 0;
}

}  // namespace orvane::password
