/*
 * Reads files whole and makes and removes temporary folders; a failed mkdtemp gives an empty path,
 * which RemoveScratchFolder ignores.
 */
#include "tests/fakes/framework/scratch_files.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <system_error>

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::filesystem::path MakeScratchFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + ".XXXXXX")).string();
    // mkdtemp writes the chosen name over the X's in place, so pattern then holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

void RemoveScratchFolder(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}
