// The version every program of the project reports with --version.
#pragma once

constexpr const char* kProjectVersion = "1.0.0";
