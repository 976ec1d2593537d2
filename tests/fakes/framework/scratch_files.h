// Files for the tools' tests: a file's bytes as they stand, and a scratch folder of their own
// for data files (made by the test, removed with all it holds afterwards).
#pragma once

#include <filesystem>
#include <string>

// The whole file, byte for byte; "" when it cannot be read.
std::string FileBytes(const std::string& path);

// A new empty folder in the temporary directory whose name starts with prefix; empty when none
// could be made.
std::filesystem::path MakeScratchFolder(const std::string& prefix);
// Removes the folder and everything in it; an empty path is left alone.
void RemoveScratchFolder(const std::filesystem::path& folder);
