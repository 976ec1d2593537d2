#include "platform/dos/dos_temp.h"

namespace platform {

TempDirectory::~TempDirectory() = default;
std::FILE* TempDirectory::CreatePageFile() {
    return nullptr;
}
std::FILE* TempDirectory::CreateSpoolFile(std::string&) {
    return nullptr;
}
std::FILE* TempDirectory::OpenSpoolFile(const std::string&) {
    return nullptr;
}
int TempDirectory::RemoveSpoolFile(const std::string&) {
    return -1;
}
bool TempDirectory::HoldsSpoolFile(const std::string&) const {
    return false;
}
void TempDirectory::Remove() {}
void TempDirectory::RemoveFromSignal() {}

}  // namespace platform
