/*
 * Builds the app context by inserting each inline-script hash, space-separated, right after
 * "script-src 'self'" in the fixed policy.
 */
#include "shell/config.h"

namespace orvane::shell {

AppContext build_app_context() {
    std::string policy(kContentSecurityPolicy);
    std::string hashes;
    for (std::string_view hash : inline_script_hashes()) (hashes += ' ') += hash;
    const std::string script_src = "script-src 'self'";
    policy.insert(policy.find(script_src) + script_src.size(), hashes);
    return {embedded_assets(), std::move(policy)};
}

}  // namespace orvane::shell
