#include <gtest/gtest.h>

#include <crypt.h>

#include <memory>
#include <string>

#include "platform/error.h"
#include "platform/password.h"

namespace orvane {
namespace {

TEST(Password, HashesAsBcrypt2bCost10AndVerifies) {
    const std::string hashed = password::hash("mentor4821");
    EXPECT_EQ(hashed.substr(0, 7), "$2b$10$");
    EXPECT_EQ(hashed.size(), 60u);
    EXPECT_TRUE(password::verify("mentor4821", hashed));
    EXPECT_FALSE(password::verify("mentor4822", hashed));
    EXPECT_FALSE(password::verify("", hashed));
    EXPECT_NE(password::hash("mentor4821"), hashed) << "every hash has its own salt";
}

TEST(Password, VerifiesOtherBcryptVersionsAndCosts) {
    // The same digest under the 2a, 2x and 2y prefixes, and a cost-4 hash.
    const std::string b = password::hash("pupil07465");
    for (char version : {'a', 'x', 'y'}) {
        std::string other = b;
        other[2] = version;
        EXPECT_TRUE(password::verify("pupil07465", other)) << version;
    }
    auto data = std::make_unique<crypt_data>();
    char setting[CRYPT_GENSALT_OUTPUT_SIZE];
    ASSERT_NE(crypt_gensalt_rn("$2b$", 4, nullptr, 0, setting, sizeof setting), nullptr);
    const std::string cheap = crypt_r("pupil07465", setting, data.get());
    EXPECT_TRUE(password::verify("pupil07465", cheap));
    EXPECT_FALSE(password::verify("pupil07466", cheap));
}

TEST(Password, NeverVerifiesATextThatIsNotBcrypt) {
    auto data = std::make_unique<crypt_data>();
    // crypt() itself would accept these: DES, MD5-crypt and a bare salt.
    const std::string des = crypt_r("secret", "ab", data.get());
    const std::string md5 = crypt_r("secret", "$1$saltsalt$", data.get());
    for (const std::string& stored : {des, md5, std::string("secret"), std::string(""),
                                      std::string("$2b$10$"), std::string("$2b$03$") + std::string(53, 'a'),
                                      std::string("$2c$10$") + std::string(53, 'a'),
                                      std::string("$2b$10$") + std::string(52, 'a') + "!"}) {
        EXPECT_FALSE(password::is_bcrypt(stored)) << stored;
        EXPECT_FALSE(password::verify("secret", stored)) << stored;
    }
}

TEST(Password, RefusesANulByteAndCountsOnly72Bytes) {
    try {
        password::hash(std::string("abc\0def", 7));
        ADD_FAILURE() << "hashed";
    } catch (const CommandError& e) {
        EXPECT_STREQ(e.what(), "Passwords cannot contain a NUL character.");
    }
    const std::string long_password(72, 'k');
    const std::string hashed = password::hash(long_password + "first tail");
    EXPECT_TRUE(password::verify(long_password + "another tail", hashed));
    EXPECT_FALSE(password::verify(std::string(71, 'k'), hashed));
    // However long: the C library alone refuses 512 bytes and more, and a hash it made of a long password
    // before still matches.
    const std::string page(600, 'p');
    EXPECT_TRUE(password::verify(page, password::hash(page)));
    EXPECT_TRUE(password::verify(std::string(72, 'p') + "anything", password::hash(page)));
    crypt_data data{};
    const std::string old_hash = crypt_r(std::string(300, 'p').c_str(), "$2b$04$abcdefghijklmnopqrstuu", &data);
    EXPECT_TRUE(password::verify(page, old_hash));
    // Without the refusal, "abc\0def" would verify against a hash of "abc".
    EXPECT_FALSE(password::verify(std::string("abc\0def", 7), password::hash("abc")));
}

}  // namespace
}  // namespace orvane
