#pragma once

#include "Core/App/Application.h"

namespace app {

/// The whole life of a program, for its `main` to return: makes the application, runs it and destroys every
/// singleton. The exit code is 1 after a failed start-up, else 0.
int WinMain(int argc, const char* const* argv, ApplicationFactory createApplication);

} // namespace app
