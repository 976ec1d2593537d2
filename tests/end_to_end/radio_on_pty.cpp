// The simulated radio on a pseudo-terminal, for the end-to-end test to point KPROG_COM1 at. It
// holds its factory items and the items of a data file (read with its own small reader, never
// the program's), prints the slave's path on one line, and serves until SIGTERM or SIGINT; then it
// writes the items it holds, in the order a programming wrote them (else its own), as a data file
// with its own small writer, so that the test can compare them with what the program saved.
//
// Usage: radio_on_pty [--type TEXT --version TEXT] [--item N:HEX ...] ITEMS.dat DUMP.dat
// Without --type it is a K6580 ("K6580", "0104") with its factory item 15; with it, a radio of that
// identity whose factory items are those of --item (item number N in decimal, its bytes in hex),
// read only as a radio's own are.
#include <poll.h>
#include <signal.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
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

std::vector<std::uint8_t> TextBytes(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

bool WriteItems(const std::string& path, const SimulatedRadio& radio) {
    std::string out =
        Group(0, TextBytes(radio.radioType)) + Group(0, TextBytes(radio.databaseVersion));
    const std::vector<int>& order = radio.written.empty() ? radio.order : radio.written;
    for (int item : order) {
        const auto found = radio.items.find(item);
        if (found != radio.items.end()) out += Group(item, found->second);
    }
    std::ofstream file(path, std::ios::binary);
    file << out;
    return static_cast<bool>(file);
}

struct FACTORY_ITEM {
    int item;
    std::vector<std::uint8_t> bytes;
};

// "N:HEX" as a factory item; false for anything else.
bool ParseFactoryItem(const std::string& text, FACTORY_ITEM& out) {
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || (text.size() - colon - 1) % 2 != 0)
        return false;
    out.item = 0;
    for (std::size_t k = 0; k < colon; ++k) {
        if (text[k] < '0' || text[k] > '9') return false;
        out.item = out.item * 10 + (text[k] - '0');
        if (out.item > 255) return false;
    }
    out.bytes.clear();
    for (std::size_t k = colon + 1; k < text.size(); k += 2) {
        const int byte = Byte(text, k);
        if (byte < 0) return false;
        out.bytes.push_back(static_cast<std::uint8_t>(byte));
    }
    return true;
}

struct OPTIONS {
    bool identity = false;
    std::vector<FACTORY_ITEM> factory;
    const char* items = nullptr;
    const char* dump = nullptr;
};

bool ReadOptions(int argc, char** argv, SimulatedRadio& radio, OPTIONS& options) {
    int at = 1;
    for (; at + 1 < argc && argv[at][0] == '-' && argv[at][1] == '-'; at += 2) {
        const std::string option = argv[at];
        if (option == "--type") {
            radio.radioType = argv[at + 1];
            options.identity = true;
        } else if (option == "--version") {
            radio.databaseVersion = argv[at + 1];
        } else if (option == "--item") {
            FACTORY_ITEM item;
            if (!ParseFactoryItem(argv[at + 1], item)) return false;
            options.factory.push_back(item);
        } else {
            return false;
        }
    }
    if (argc - at != 2) return false;
    options.items = argv[at];
    options.dump = argv[at + 1];
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    SimulatedRadio radio;
    OPTIONS options;
    if (!ReadOptions(argc, argv, radio, options)) {
        std::fprintf(stderr,
                     "usage: radio_on_pty [--type TEXT --version TEXT] [--item N:HEX ...] "
                     "ITEMS.dat DUMP.dat\n");
        return 2;
    }
    if (radio.DeviceName().empty() || !ReadItems(options.items, radio)) {
        std::fprintf(stderr, "radio_on_pty: no pseudo-terminal, or %s cannot be read\n",
                     options.items);
        return 1;
    }
    if (!options.identity) options.factory.push_back({15, FACTORY_ITEM_15});
    // The radio's own items: those a file has are kept as it has them.
    for (const FACTORY_ITEM& own : options.factory) {
        if (radio.items.count(own.item) == 0) radio.SetItem(own.item, own.bytes);
        if (options.identity) radio.readOnly.insert(own.item);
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
    return WriteItems(options.dump, radio) ? 0 : 1;
}
