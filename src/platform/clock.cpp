/*
 * Formats a system_clock time point as an RFC 3339 UTC timestamp, and now_rfc3339 applies that to
 * the current time.
 */
#include "platform/clock.h"

#include <cstdio>

namespace orvane::clock {

std::string rfc3339(std::chrono::system_clock::time_point when) {
    using namespace std::chrono;
    const auto ns_total = duration_cast<nanoseconds>(when.time_since_epoch());
    // floor rounds down to the day, so even before the epoch the remainder stays within one day
    // and the clock fields are never negative.
    auto day = floor<days>(ns_total);
    auto rest = ns_total - day;
    const year_month_day ymd{sys_days{day}};
    const hh_mm_ss<nanoseconds> tod{rest};
    const long long nanos = tod.subseconds().count();

    char buffer[64];
    int n = std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02lld:%02lld:%02lld", int(ymd.year()),
                          unsigned(ymd.month()), unsigned(ymd.day()), (long long)tod.hours().count(),
                          (long long)tod.minutes().count(), (long long)tod.seconds().count());
    // The fraction gets the fewest of 3, 6 or 9 digits that are exact. For example, 500000000 ns
    // gives ".500" and 1234000 ns gives ".001234".
    if (nanos != 0) {
        if (nanos % 1'000'000 == 0) {
            n += std::snprintf(buffer + n, sizeof buffer - n, ".%03lld", nanos / 1'000'000);
        } else if (nanos % 1'000 == 0) {
            n += std::snprintf(buffer + n, sizeof buffer - n, ".%06lld", nanos / 1'000);
        } else {
            n += std::snprintf(buffer + n, sizeof buffer - n, ".%09lld", nanos);
        }
    }
    // The offset is fixed because the time was never converted out of UTC.
    std::snprintf(buffer + n, sizeof buffer - n, "+00:00");
    return buffer;
}

std::string now_rfc3339() { return rfc3339(std::chrono::system_clock::now()); }

}  // namespace orvane::clock
