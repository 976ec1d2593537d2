/*
 * Plays the radio's end of the serial link over a pseudo-terminal. Bytes read from the master go
 * through Take, which cuts them into requests, records each one and queues its answer in pending_.
 * Answers are built from the items and settings a test has put in the public fields, and an
 * injected fault may replace or alter them. Step moves the bytes at once on the caller's thread,
 * while PacedLoop moves them on its own thread at a baud rate. Both work on the same buffers,
 * counters and items without a lock, so the caller leaves these alone between StartPaced and Stop.
 */
#include "tests/fakes/simulated_radio.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <deque>
#include <utility>

namespace {

// ---- The radio's own encoder: hex bytes, records with their checksums -------------------------

constexpr char DIGITS[] = "0123456789ABCDEF";
// Data bytes per record when Records splits an item: 70 bytes go out as records of 32, 32 and 6.
constexpr std::size_t RECORD_BYTES = 32;

// Writes two digits even for small values, so fields keep fixed places in a record: 11 becomes
// "0B".
void PutHex(std::string& out, std::uint8_t value) {
    out += DIGITS[value >> 4];
    out += DIGITS[value & 0x0F];
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Two hex digits at `at`, or -1.
int HexByte(const std::string& text, std::size_t at) {
    // Both digits must be there. In "r0B\r" the byte at 1 is 11, while at 3 only the carriage
    // return is left and the answer is -1.
    if (at + 1 >= text.size()) return -1;
    const int high = HexValue(text[at]);
    const int low = HexValue(text[at + 1]);
    return high < 0 || low < 0 ? -1 : high << 4 | low;
}

// One record line: [item] sequence length data checksum, CR LF. item < 0 leaves it out.
std::string Record(int item, std::uint8_t sequence, const std::uint8_t* data, std::size_t n) {
    std::string line;
    // The sum covers the item (when present), the sequence, the length and the data, in binary and
    // not as hex characters.
    unsigned sum = sequence + static_cast<unsigned>(n);
    if (item >= 0) {
        PutHex(line, static_cast<std::uint8_t>(item));
        sum += static_cast<unsigned>(item);
    }
    PutHex(line, sequence);
    PutHex(line, static_cast<std::uint8_t>(n));
    for (std::size_t i = 0; i < n; ++i) {
        PutHex(line, data[i]);
        sum += data[i];
    }
    // The checksum brings the sum of all bytes to 0 modulo 256. Item 0B, sequence 00, length 01
    // and data 41 add up to 4D, so the checksum is B3 and the line reads "0B000141B3".
    PutHex(line, static_cast<std::uint8_t>(0u - sum));
    return line + "\r\n";
}

// After 127 comes 1, not 0, because sequence 0 marks the first record of an item; AnswerWrite
// clears the stored item when it sees one.
std::uint8_t NextSequence(std::uint8_t sequence) {
    return sequence >= 127 ? 1 : static_cast<std::uint8_t>(sequence + 1);
}

// Records of 32 bytes (the last shorter), numbered 0, 1 .. 127, 1 ...
std::string Records(int item, const std::vector<std::uint8_t>& data) {
    std::string out;
    std::uint8_t sequence = 0;
    // Empty data makes no record at all, so reading an empty item is answered by ">" alone.
    for (std::size_t at = 0; at < data.size(); at += RECORD_BYTES) {
        out += Record(item, sequence, data.data() + at, std::min(RECORD_BYTES, data.size() - at));
        sequence = NextSequence(sequence);
    }
    return out;
}

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// The monotonic clock does not jump when the system time is set, which the pacing depends on.
std::uint64_t NowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1000000000u +
           static_cast<std::uint64_t>(now.tv_nsec);
}

}  // namespace

SimulatedRadio::SimulatedRadio() {
    char name[256] = {};
    // On failure the descriptors stay -1 and slaveName_ stays empty.
    if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0) return;
    // Without O_NONBLOCK the read loops in Step and PacedLoop would wait for input instead of
    // coming back with what is there.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    fcntl(slave_, F_SETFD, FD_CLOEXEC);
    // Raw from the start: a line that echoed would hand the radio its own answers.
    termios raw{};
    if (tcgetattr(slave_, &raw) == 0) {
        cfmakeraw(&raw);
        tcsetattr(slave_, TCSANOW, &raw);
    }
    slaveName_ = name;
}

SimulatedRadio::~SimulatedRadio() {
    // The thread must end before its descriptor is closed; destroying a std::thread that is still
    // joinable would also terminate the process.
    Stop();
    if (master_ >= 0) close(master_);
    if (slave_ >= 0) close(slave_);
}

void SimulatedRadio::SetItem(int number, std::vector<std::uint8_t> bytes) {
    // Setting an item again replaces its bytes but keeps its place in the list order.
    if (items.find(number) == items.end()) order.push_back(number);
    items[number] = std::move(bytes);
}

void SimulatedRadio::Inject(const Injection& injection) {
    injections_.push_back(injection);
}

// ---- Requests ----------------------------------------------------------------------------------

bool SimulatedRadio::Step() {
    bool moved = false;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(master_, buffer, sizeof buffer);
        if (n <= 0) break;
        moved = true;
        charsIn += static_cast<std::size_t>(n);
        Take(std::string_view(buffer, static_cast<std::size_t>(n)));
    }
    // The line may take only part of the answer; the rest stays queued for the next Step.
    if (!pending_.empty()) {
        const ssize_t n = write(master_, pending_.data(), pending_.size());
        if (n > 0) {
            moved = true;
            charsOut += static_cast<std::size_t>(n);
            pending_.erase(0, static_cast<std::size_t>(n));
        }
    }
    return moved;
}

void SimulatedRadio::Take(std::string_view bytes) {
    input_.append(bytes);
    std::string request;
    // One read may hold several requests or only a part of one. A part stays in input_ until later
    // bytes complete it.
    while (NextRequest(request)) {
        requests.push_back(request);
        // On a cut line requests are still taken and recorded, but get no answer.
        if (lineCut) continue;
        Send(Answer(request));
    }
}

// "^", "#" and a lone carriage return stand alone; a letter's request runs to its carriage
// return. Anything else is line noise and dropped.
bool SimulatedRadio::NextRequest(std::string& request) {
    while (!input_.empty()) {
        const char c = input_[0];
        if (c == '^' || c == '#' || c == '\r') {
            request.assign(1, c);
            input_.erase(0, 1);
            return true;
        }
        if (std::string_view("rwlsbed").find(c) == std::string_view::npos) {
            input_.erase(0, 1);
            continue;
        }
        const std::size_t end = input_.find('\r');
        // The letter has come but not its carriage return, so the input is kept for the next call.
        if (end == std::string::npos) return false;
        request = input_.substr(0, end + 1);
        // The carriage return goes with its request; left behind, it would be answered as a
        // request of its own.
        input_.erase(0, end + 1);
        return true;
    }
    return false;
}

std::string SimulatedRadio::Answer(const std::string& request) {
    const char letter = request[0];
    // An item number needs the letter, two digits and the carriage return, four characters in all.
    // Shorter requests such as "l\r" get -1, which matches only faults set for no particular item.
    const int item = request.size() >= 4 ? HexByte(request, 1) : -1;
    const Injection* fault = FaultFor(letter, item);
    // Noise replaces the whole answer before the switch, whatever the letter of the injection.
    if (fault != nullptr && fault->fault == Fault::Noise) return fault->text + "v";
    std::string reply;
    switch (letter) {
        case '^':
            reply = "v";
            break;
        case '#':
            reply = wakeAnswer;
            break;
        case '\r':
            reply = "\r\n>";
            break;
        case 'r':
            reply = AnswerRead(item, fault);
            break;
        case 'w':
            reply = AnswerWrite(request);
            break;
        case 'l':
            reply = AnswerList();
            break;
        case 's':
            reply = AnswerSize();
            break;
        case 'b':
            programming = true;
            ++enters;
            reply = "\r\n>";
            break;
        case 'e':
            programming = false;
            ++exits;
            reply = "\r\n>";
            break;
        case 'd':
            if (item >= 1 && item <= databases) {
                selectedDatabase = item;
                reply = "\r\n>";
            } else {
                reply = "{C11}\r\n>";
            }
            break;
        default:
            reply = "{C01}\r\n>";
            break;
    }
    // The request has already taken effect when its reply is altered: a "b" met with Silence still
    // sets programming and counts in enters.
    return fault != nullptr ? ApplyFault(*fault, reply) : reply;
}

std::string SimulatedRadio::AnswerRead(int item, const Injection* fault) {
    // Item 0 is made from the identity fields; an entry 0 in items is not looked at.
    if (item == 0)
        return IdentityRecords(
                   fault != nullptr && fault->fault == Fault::ConfigRecords ? fault->records : 4) +
               ">";
    const auto found = items.find(item);
    if (found == items.end()) return "{C04}\r\n>";
    // The records are encoded with the wrong number from the start, so their checksums are right
    // and only the item number is off.
    const bool wrong = fault != nullptr && fault->fault == Fault::WrongItem;
    return Records(wrong ? item + 1 : item, found->second) + ">";
}

// A record "w" item sequence length data checksum: checked, then stored. Sequence 0 starts the
// item afresh; later ones add to it.
std::string SimulatedRadio::AnswerWrite(const std::string& request) {
    // The fields have fixed places: "w" at 0, item at 1, sequence at 3, length at 5, data from 7.
    // HexByte answers -1 for a field that is cut short or not hex.
    const int item = HexByte(request, 1);
    const int sequence = HexByte(request, 3);
    const int length = HexByte(request, 5);
    if (item < 0 || sequence < 0 || length < 0) return "{C05}\r\n>";
    unsigned sum = static_cast<unsigned>(item + sequence + length);
    std::vector<std::uint8_t> data;
    // One byte more than the length is read: the last is the checksum, which joins the sum but not
    // the data.
    for (int i = 0; i <= length; ++i) {
        const int value = HexByte(request, 7 + 2 * static_cast<std::size_t>(i));
        if (value < 0) return "{C05}\r\n>";
        sum += static_cast<unsigned>(value);
        if (i < length) data.push_back(static_cast<std::uint8_t>(value));
    }
    // A correct record sums to a low byte of 0: 0B + 00 + 01 + 41 + B3 is 100 hex.
    if ((sum & 0xFF) != 0) return "{C02}\r\n>";
    // The checks run in a fixed order, so a bad checksum outside programming mode is answered with
    // "{C02}". A refused record leaves items, order and written as they were.
    if (!programming) return "{C03}\r\n>";
    if (readOnly.count(item) != 0) return "{C07}\r\n>";
    if (sequence == 0) {
        if (items.find(item) == items.end()) order.push_back(item);
        items[item].clear();
        // Noted at each sequence 0, so an item that is written twice appears twice.
        written.push_back(item);
    }
    std::vector<std::uint8_t>& stored = items[item];
    stored.insert(stored.end(), data.begin(), data.end());
    return "\r\n>";
}

std::string SimulatedRadio::AnswerList() const {
    // Each item number is sent as one data byte, in records without an item field.
    std::vector<std::uint8_t> numbers;
    for (int number : order) numbers.push_back(static_cast<std::uint8_t>(number));
    return Records(-1, numbers) + ">";
}

// The largest item's size as up to four hex digits, each sent as two hex digits.
std::string SimulatedRadio::AnswerSize() const {
    std::string text = sizeText;
    // A sizeText set by the test is sent as it stands, even if it is no number.
    if (text.empty()) {
        std::size_t largest = 0;
        for (const auto& [number, bytes] : items) largest = std::max(largest, bytes.size());
        char digits[16];
        // A largest item of 300 bytes gives "12C", which goes out as "313243"; with no items it is
        // "0", sent as "30".
        std::snprintf(digits, sizeof digits, "%zX", largest);
        text = digits;
    }
    std::string reply;
    for (char c : text) PutHex(reply, static_cast<std::uint8_t>(c));
    return reply + "\r\n>";
}

std::string SimulatedRadio::IdentityRecords(int count) const {
    const std::vector<std::uint8_t> texts[] = {Bytes(radioType), Bytes(softwareVersion),
                                               Bytes(databaseVersion), partition};
    std::string out;
    for (int i = 0; i < count; ++i) {
        // A count below 4 leaves out the last texts, and one above 4 repeats the partition under
        // further sequence numbers.
        const std::vector<std::uint8_t>& data = texts[std::min(i, 3)];
        out += Record(0, static_cast<std::uint8_t>(i), data.data(), data.size());
    }
    return out;
}

// ---- Faults ------------------------------------------------------------------------------------

const SimulatedRadio::Injection* SimulatedRadio::FaultFor(char letter, int item) {
    for (auto it = injections_.begin(); it != injections_.end(); ++it) {
        // The first injection that fits wins, in the order they were added. A negative item fits
        // any request of the letter.
        if (it->letter != letter || (it->item >= 0 && it->item != item)) continue;
        // Copied before the erase, which would leave a pointer into the vector dangling. The
        // answer points at current_ and holds until the next fault is taken.
        current_ = *it;
        if (--it->times <= 0) injections_.erase(it);
        return &current_;
    }
    return nullptr;
}

std::string SimulatedRadio::ApplyFault(const Injection& fault, const std::string& reply) {
    switch (fault.fault) {
        case Fault::Token:
            return fault.text + "\r\n>";
        case Fault::Silence:
            return {};
        case Fault::BadChecksum: {
            std::string bad = reply;
            const std::size_t end = bad.find("\r\n");
            // A reply without a record, such as "v" or "\r\n>", has no checksum to spoil and goes
            // out unchanged.
            if (end == std::string::npos || end < 2) return bad;
            const int value = HexByte(bad, end - 2);
            // The cast wraps, so B3 becomes B4 and FF becomes 00.
            const std::uint8_t wrong = static_cast<std::uint8_t>(value + 1);
            bad[end - 2] = DIGITS[wrong >> 4];
            bad[end - 1] = DIGITS[wrong & 0x0F];
            return bad;
        }
        case Fault::OverLong:
            return std::string(20000, '0') + ">";
        case Fault::Cut:
            // Take looks at lineCut before it calls Answer, so this half reply still goes out and
            // the silence starts with the next request.
            lineCut = true;
            return reply.substr(0, reply.size() / 2);
        default:
            return reply;  // shaped where the reply was made
    }
}

// Only queues the bytes; Step or PacedLoop writes them to the line.
void SimulatedRadio::Send(const std::string& bytes) {
    pending_ += bytes;
}

// ---- Line speed --------------------------------------------------------------------------------

void SimulatedRadio::StartPaced(unsigned baud) {
    // Assigning to a std::thread that is still joinable would terminate the process, so an earlier
    // run is ended first.
    Stop();
    // Set before the thread starts, or the loop could see false and end at once.
    running_ = true;
    thread_ = std::thread([this, baud] { PacedLoop(baud); });
}

void SimulatedRadio::Stop() {
    // Makes a second Stop, or one without a StartPaced, do nothing.
    if (!thread_.joinable()) return;
    running_ = false;
    thread_.join();
}

// Every character takes ten bit times on the line each way: a request counts as received when
// its last character has crossed, and each character of an answer is handed over when it has.
void SimulatedRadio::PacedLoop(unsigned baud) {
    // At 9600 baud a character takes 1041666 ns. The baud rate must not be 0.
    const std::uint64_t charNs = 10ull * 1000000000ull / baud;
    std::deque<std::pair<char, std::uint64_t>> inbound;  // a character and when it has crossed
    std::uint64_t inFree = 0;
    std::uint64_t outFree = 0;
    std::uint64_t outNext = 0;  // when the next character of the answer has crossed
    while (running_) {
        std::uint64_t now = NowNs();
        char buffer[4096];
        const ssize_t n = read(master_, buffer, sizeof buffer);
        for (ssize_t i = 0; i < n; ++i) {
            // Each character queues behind the one before: three read together cross after one,
            // two and three character times.
            inFree = std::max(inFree, now) + charNs;
            inbound.emplace_back(buffer[i], inFree);
        }
        while (!inbound.empty() && inbound.front().second <= now) {
            ++charsIn;
            Take(std::string_view(&inbound.front().first, 1));
            inbound.pop_front();
        }
        // An outNext of 0 means that no character is under way. A new answer starts now, or when
        // the line is free if that is later.
        if (!pending_.empty() && outNext == 0) outNext = std::max(outFree, now) + charNs;
        while (!pending_.empty() && outNext <= now) {
            // If the pty takes nothing, the character stays queued and is tried again on the next
            // pass.
            if (write(master_, pending_.data(), 1) != 1) break;
            if (pending_[0] == 'v' && !requests.empty() && requests.back() == "^") {
                vArrivedMs = now / 1000000u;
            }
            ++charsOut;
            pending_.erase(0, 1);
            // The next character is timed from when this one was due, not from now, so late
            // wake-ups do not add up and slow the line.
            outFree = outNext;
            outNext = pending_.empty() ? 0 : outFree + charNs;
        }
        // Sleeps 20 ms at most, so that Stop is noticed on an idle line; a character due earlier
        // shortens the wait.
        std::uint64_t wake = now + 20000000u;
        if (!inbound.empty()) wake = std::min(wake, inbound.front().second);
        if (outNext != 0) wake = std::min(wake, outNext);
        now = NowNs();
        if (wake <= now) continue;
        const std::uint64_t wait = wake - now;
        timespec timeout{static_cast<time_t>(wait / 1000000000u),
                         static_cast<long>(wait % 1000000000u)};
        // New input ends the sleep early. The time-out is in nanoseconds because a character time
        // may be near or below one millisecond.
        pollfd p{master_, POLLIN, 0};
        ppoll(&p, 1, &timeout, nullptr);
    }
}
