// Where the settings file ZHL.INI lives: the current directory when the services are made, plus
// "/ZHL.INI", resolved once before any window exists, so a browsed directory never redirects a
// settings read or write. The services hold one; a test points it at a directory of its own.
#pragma once

#include <string>
#include <utility>

namespace platform {

class SettingsLocation {
  public:
    SettingsLocation();
    const std::string& Path() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }

  private:
    std::string path_;
};

}  // namespace platform
