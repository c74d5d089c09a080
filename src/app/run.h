#pragma once

namespace orvane {

// The program from start to end: environment file, database and model server, the window and its event
// loop, clean-up at exit. Returns the process exit status.
int run(int argc, char** argv);

}  // namespace orvane
