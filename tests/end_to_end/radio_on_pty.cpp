// The simulated radio on a pseudo-terminal, for the end-to-end test to point KPROG_COM1 at. It
// holds its factory items and the items of a data file (read with its own small reader, never the
// program's), prints the slave's path on one line, and serves until SIGTERM or SIGINT; then it
// writes the items it holds, in the order a programming wrote them (else its own), as a data file
// with its own small writer, so that the test can compare them with what the program saved.
//
// Usage: radio_on_pty [--radio TYPE VERSION] [--factory ITEM HEX]... ITEMS.dat DUMP.dat
// --radio gives the radio type and database version it reports and dumps (a K6580, 0104, without
// it); each --factory an item it holds from the factory unless the data file has it, its bytes in
// hex (without any, the K6580's item 15); with --radio the radio refuses writes to them.
#include <poll.h>
#include <signal.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tests/fakes/simulated_radio.h"

namespace {

volatile std::sig_atomic_t stopping = 0;

void Stop(int) {
    stopping = 1;
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

int Byte(const std::string& line, std::size_t at) {
    if (at + 1 >= line.size() || Hex(line[at]) < 0 || Hex(line[at + 1]) < 0) return -1;
    return Hex(line[at]) << 4 | Hex(line[at + 1]);
}

// What every radio holds from the factory and a data file never does: item 15, its chassis
// serial number "A1234567" in bytes 10 to 17.
const std::vector<std::uint8_t> FACTORY_ITEM_15 = {0, 0,   0,   0,   0,   0,   0,   0,   0,
                                                   0, 'A', '1', '2', '3', '4', '5', '6', '7'};

// The "f" records of a data file: item, sequence, length, data, checksum. Item 0 (the identity
// and the version) is the radio's own and not kept.
bool ReadItems(const std::string& path, SimulatedRadio& radio) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t at = 0;
    while ((at = text.find('f', at)) != std::string::npos) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end == std::string::npos ? end : end - at);
        at = end == std::string::npos ? text.size() : end;
        const int item = Byte(line, 1);
        const int length = Byte(line, 5);
        if (item <= 0 || length < 0) continue;
        const auto held = radio.items.find(item);
        std::vector<std::uint8_t> bytes;
        if (held != radio.items.end()) bytes = held->second;
        for (int k = 0; k < length; ++k) {
            bytes.push_back(static_cast<std::uint8_t>(Byte(line, 7 + 2 * k)));
        }
        radio.SetItem(item, bytes);
    }
    return true;
}

void PutHex(std::string& out, unsigned value) {
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    out += DIGITS[(value >> 4) & 0x0F];
    out += DIGITS[value & 0x0F];
}

// One group: records of up to 32 bytes, CR LF each, then a NUL.
std::string Group(int item, const std::vector<std::uint8_t>& bytes) {
    std::string out;
    int sequence = 0;
    for (std::size_t k = 0; k < bytes.size(); k += 32) {
        const std::size_t n = std::min<std::size_t>(32, bytes.size() - k);
        unsigned sum = static_cast<unsigned>(item + sequence + static_cast<int>(n));
        out += 'f';
        PutHex(out, static_cast<unsigned>(item));
        PutHex(out, static_cast<unsigned>(sequence));
        PutHex(out, static_cast<unsigned>(n));
        for (std::size_t i = 0; i < n; ++i) {
            PutHex(out, bytes[k + i]);
            sum += bytes[k + i];
        }
        PutHex(out, 0u - sum);
        out += "\r\n";
        sequence = sequence >= 127 ? 1 : sequence + 1;
    }
    return out + '\0';
}

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

bool WriteItems(const std::string& path, const SimulatedRadio& radio) {
    std::string out = Group(0, Bytes(radio.radioType)) + Group(0, Bytes(radio.databaseVersion));
    const std::vector<int>& order = radio.written.empty() ? radio.order : radio.written;
    for (int item : order) {
        const auto found = radio.items.find(item);
        if (found != radio.items.end()) out += Group(item, found->second);
    }
    std::ofstream file(path, std::ios::binary);
    file << out;
    return static_cast<bool>(file);
}

// The bytes of a hex text, or none when it is not one.
bool HexBytes(const std::string& text, std::vector<std::uint8_t>& bytes) {
    if (text.size() % 2 != 0) return false;
    for (std::size_t at = 0; at < text.size(); at += 2) {
        const int byte = Byte(text, at);
        if (byte < 0) return false;
        bytes.push_back(static_cast<std::uint8_t>(byte));
    }
    return true;
}

struct OPTIONS {
    bool identity = false;
    std::map<int, std::vector<std::uint8_t>> factory;
    std::vector<std::string> files;
};

bool ReadOptions(int argc, char** argv, SimulatedRadio& radio, OPTIONS& options) {
    for (int k = 1; k < argc; ++k) {
        const std::string option = argv[k];
        if (option == "--radio" && k + 2 < argc) {
            radio.radioType = argv[++k];
            radio.databaseVersion = argv[++k];
            options.identity = true;
        } else if (option == "--factory" && k + 2 < argc) {
            const int item = std::atoi(argv[++k]);
            std::vector<std::uint8_t> bytes;
            if (item <= 0 || item > 255 || !HexBytes(argv[++k], bytes)) return false;
            options.factory[item] = bytes;
        } else {
            options.files.push_back(option);
        }
    }
    if (options.factory.empty()) options.factory[15] = FACTORY_ITEM_15;
    return options.files.size() == 2;
}

}  // namespace

int main(int argc, char** argv) {
    SimulatedRadio radio;
    OPTIONS options;
    if (!ReadOptions(argc, argv, radio, options)) {
        std::fprintf(stderr,
                     "usage: radio_on_pty [--radio TYPE VERSION] [--factory ITEM HEX]... "
                     "ITEMS.dat DUMP.dat\n");
        return 2;
    }
    const std::string& itemsFile = options.files[0];
    if (radio.DeviceName().empty() || !ReadItems(itemsFile, radio)) {
        std::fprintf(stderr, "radio_on_pty: no pseudo-terminal, or %s cannot be read\n",
                     itemsFile.c_str());
        return 1;
    }
    // A radio's own items are kept as a file has them, and it refuses to have them written.
    for (const auto& [item, bytes] : options.factory) {
        if (radio.items.count(item) == 0) radio.SetItem(item, bytes);
        if (options.identity) radio.readOnly.insert(item);
    }
    std::signal(SIGTERM, Stop);
    std::signal(SIGINT, Stop);
    std::printf("%s\n", radio.DeviceName().c_str());
    std::fflush(stdout);
    while (stopping == 0) {
        if (radio.Step()) continue;
        pollfd wait{radio.MasterDescriptor(), POLLIN, 0};
        poll(&wait, 1, 10);
    }
    return WriteItems(options.files[1], radio) ? 0 : 1;
}
