// The layering check: no source under platform/, framework/ or tools/ includes a layer above its
// own. Bottom up the layers are the platform, the kit (platform/kit), the framework's folders in
// the order given on the command line ("base" for the files directly in framework/), then the
// tools, each a layer of its own that no other tool may include. A quoted include must name a
// file of a layer, so that none slips past the check.
//
// Usage: layering_check ROOT FOLDER... (the framework's folders, bottom up). Prints every fault
// as "file:line: includes path: why" (a file in an unranked folder as "file: why"), sorted, and
// exits 1 when there is one; 2 on a usage error or a tree without the layer folders.
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int PLATFORM_RANK = 0;
constexpr int KIT_RANK = 1;
constexpr int FRAMEWORK_RANK = 2;  // its first folder; the others follow in their order
constexpr int UNRANKED = -1;       // a framework folder missing from the order
constexpr int NOT_A_LAYER = -2;

constexpr const char* SOURCE_ROOTS[] = {"platform", "framework", "tools"};

struct LAYER {
    std::string name;
    int rank;
};

struct INCLUDE {
    std::string path;
    bool quoted;
    int line;
};

struct FAULT {
    std::string file;
    int line;  // 0: the file itself
    std::string text;

    bool operator<(const FAULT& other) const {
        return file != other.file ? file < other.file : line < other.line;
    }
};

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The first folder of a path below a prefix, or "" for a file directly in it.
std::string FolderBelow(std::string_view path, std::string_view prefix) {
    const std::string_view rest = path.substr(prefix.size());
    const std::size_t slash = rest.find('/');
    return slash == std::string_view::npos ? std::string() : std::string(rest.substr(0, slash));
}

class LAYER_ORDER {
  public:
    explicit LAYER_ORDER(std::vector<std::string> frameworkFolders)
        : frameworkFolders_(std::move(frameworkFolders)) {}

    LAYER Of(std::string_view path) const {
        if (StartsWith(path, "platform/kit/")) return {"platform/kit", KIT_RANK};
        if (StartsWith(path, "platform/")) return {"platform", PLATFORM_RANK};
        if (StartsWith(path, "framework/")) return FrameworkLayer(path);
        if (StartsWith(path, "tools/")) {
            const int rank = FRAMEWORK_RANK + static_cast<int>(frameworkFolders_.size());
            return {"tools/" + FolderBelow(path, "tools/"), rank};
        }
        return {std::string(path), NOT_A_LAYER};
    }

  private:
    LAYER FrameworkLayer(std::string_view path) const {
        std::string folder = FolderBelow(path, "framework/");
        if (folder.empty()) folder = "base";
        const auto found = std::find(frameworkFolders_.begin(), frameworkFolders_.end(), folder);
        const std::string name = folder == "base" ? "framework base" : "framework/" + folder;
        if (found == frameworkFolders_.end()) return {name, UNRANKED};
        return {name, FRAMEWORK_RANK + static_cast<int>(found - frameworkFolders_.begin())};
    }

    std::vector<std::string> frameworkFolders_;
};

// The include of a line, if it has one: `#include "path"` or `#include <path>`, blanks allowed
// around the '#'.
bool ParseInclude(std::string_view line, INCLUDE& include) {
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string_view::npos || line[i] != '#') return false;
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string_view::npos || line.substr(i, 7) != "include") return false;
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string_view::npos || (line[i] != '"' && line[i] != '<')) return false;
    const char close = line[i] == '"' ? '"' : '>';
    const std::size_t end = line.find(close, i + 1);
    if (end == std::string_view::npos) return false;
    include.path = std::string(line.substr(i + 1, end - i - 1));
    include.quoted = close == '"';
    return true;
}

std::vector<INCLUDE> IncludesOf(const fs::path& file) {
    std::vector<INCLUDE> includes;
    std::ifstream in(file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        INCLUDE include;
        include.line = number;
        if (ParseInclude(line, include)) includes.push_back(include);
    }
    return includes;
}

// Why the include breaks the layering, or "" when it does not.
std::string Fault(const LAYER& from, const INCLUDE& include, const LAYER_ORDER& order) {
    const LAYER to = order.Of(include.path);
    if (to.rank == NOT_A_LAYER) {
        return include.quoted ? "names no file of platform/, framework/ or tools/" : "";
    }
    if (to.rank == UNRANKED) return to.name + " has no place in the framework's folder order";
    if (to.name == from.name || to.rank < from.rank) return "";
    if (to.rank == from.rank) return "a tool may not include another tool";
    return from.name + " may not include " + to.name + ", a layer above it";
}

void CheckFile(const fs::path& root, const fs::path& file, const LAYER_ORDER& order,
               std::vector<FAULT>& faults) {
    const std::string name = file.lexically_relative(root).generic_string();
    const LAYER from = order.Of(name);
    if (from.rank == UNRANKED) {
        faults.push_back({name, 0, from.name + " has no place in the framework's folder order"});
        return;
    }
    for (const INCLUDE& include : IncludesOf(file)) {
        const std::string why = Fault(from, include, order);
        if (!why.empty()) faults.push_back({name, include.line, include.path + ": " + why});
    }
}

void Print(const FAULT& fault) {
    std::cout << fault.file;
    if (fault.line > 0) std::cout << ':' << fault.line << ": includes";
    std::cout << (fault.line > 0 ? " " : ": ") << fault.text << '\n';
}

bool IsSource(const fs::path& file) {
    return file.extension() == ".h" || file.extension() == ".cpp";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: layering_check ROOT FRAMEWORK_FOLDER...\n";
        return 2;
    }
    const fs::path root = argv[1];
    const LAYER_ORDER order(std::vector<std::string>(argv + 2, argv + argc));
    std::vector<FAULT> faults;
    int files = 0;
    for (const char* folder : SOURCE_ROOTS) {
        if (!fs::is_directory(root / folder)) {
            std::cerr << "layering_check: " << (root / folder).string() << " is missing\n";
            return 2;
        }
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
            ++files;
            CheckFile(root, entry.path(), order, faults);
        }
    }
    std::sort(faults.begin(), faults.end());
    for (const FAULT& fault : faults) Print(fault);
    std::cerr << "layering_check: " << files << " files, " << faults.size() << " faults\n";
    return faults.empty() ? 0 : 1;
}
