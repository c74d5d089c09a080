#include "db/seed.h"

namespace orvane {

// The demo school arrives with the school-records feature.
void seed_demo_data(Db&) {}

}  // namespace orvane
