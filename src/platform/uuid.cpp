/*
 * Formats 128 random bits from libuuid as lower-case hyphenated text, without the terminating NUL.
 */
#include "platform/uuid.h"

#include <uuid/uuid.h>

namespace orvane {

std::string new_uuid() {
    uuid_t raw;
    uuid_generate_random(raw);
    char text[37];
    uuid_unparse_lower(raw, text);
    return std::string(text, 36);
}

}  // namespace orvane
