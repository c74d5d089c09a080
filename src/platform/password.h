#pragma once

#include <string>
#include <string_view>

namespace orvane::password {

// The bcrypt text form ("$2b$10$…", 60 characters) of the password, at cost 10 with a fresh 16-byte
// salt from the operating system's random source. As with every bcrypt, only the first 72 bytes count,
// whatever the length of the password.
// Throws CommandError when the password holds a NUL byte (C strings would silently cut it there) or
// when the random source fails.
std::string hash(std::string_view password);

// Whether the password matches a stored bcrypt text of version 2a, 2b, 2x or 2y at any cost. A stored
// text that is not a well-formed bcrypt hash never matches (the C library would fall back to other,
// weaker schemes for it), nor does a password holding a NUL byte. The comparison takes the same time
// wherever the texts first differ.
bool verify(std::string_view password, std::string_view stored);

// True for "$2a$", "$2b$", "$2x$" or "$2y$", a cost from 04 to 31, "$" and 53 characters of bcrypt's
// base-64 alphabet.
bool is_bcrypt(std::string_view text);

}  // namespace orvane::password
