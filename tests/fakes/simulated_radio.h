// A radio for the tests and the benchmark, on the master side of a pseudo-terminal: it speaks the
// radio's side of the link with its own small encoder (never the program's codec), holds a
// configuration as numbered items, answers the requests of a read and of a programming, checks
// the checksums of the records written to it, and injects the faults a test asks for. A test
// steps it between turns of the event loop; the benchmark runs it on a thread of its own at line
// speed. It owns the pty and keeps a slave descriptor of its own open throughout, so the master
// never reads EIO while the program has the port closed.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

class SimulatedRadio {
  public:
    enum class Fault {
        Token,          // the reply is `text` (an error token such as "{C02}") and ">"
        Silence,        // no reply at all
        BadChecksum,    // the first record's checksum is one off
        WrongItem,      // the records carry the next item number
        OverLong,       // 20000 hex digits before the ">"
        Cut,            // half the reply, then the line is dead (lineCut) until a test mends it
        ConfigRecords,  // an identity reply of `records` records
        Noise,          // `text` before the "v" of the wake-up
    };
    // Applies to the next `times` requests of that letter ("^", "#", "\r", "r", "w", "l", "s",
    // "b", "e", "d") and, with item >= 0, of that item.
    struct Injection {
        char letter = 'r';
        Fault fault = Fault::Silence;
        int times = 1;
        std::string text{};
        int item = -1;
        int records = 4;
    };

    SimulatedRadio();
    ~SimulatedRadio();
    SimulatedRadio(const SimulatedRadio&) = delete;
    SimulatedRadio& operator=(const SimulatedRadio&) = delete;

    // The slave's path, for KPROG_COM1; empty when no pty could be had.
    const std::string& DeviceName() const { return slaveName_; }
    int MasterDescriptor() const { return master_; }
    int SlaveDescriptor() const { return slave_; }

    // ---- The configuration ----
    std::string radioType = "K6580";
    std::string softwareVersion = "0312";
    std::string databaseVersion = "0104";
    std::vector<std::uint8_t> partition{0x01, 0xF0};
    std::string wakeAnswer = "\r\nRADIO READY\r\n>";  // the answer to "#"
    std::map<int, std::vector<std::uint8_t>> items;
    std::vector<int> order;  // the item numbers in the radio's order (its list reply)
    std::set<int> readOnly;  // written: "{C07}"
    int databases = 1;       // "d" selects 1 .. databases, else "{C11}"
    std::string sizeText;    // the size reply; empty: the largest item's size in hex
    // An item, appended to the list order when new.
    void SetItem(int number, std::vector<std::uint8_t> bytes);

    void Inject(const Injection& injection);
    bool lineCut = false;  // nothing is answered while set

    // ---- Stepping ----
    // Reads what the program wrote and answers every complete request at once. True when a
    // byte was read or written.
    bool Step();

    // ---- What happened ----
    std::vector<std::string> requests;  // each as received: "^", "#", "\r", "r0B\r", "w...\r"
    bool programming = false;
    int enters = 0;
    int exits = 0;
    int selectedDatabase = 0;
    std::size_t charsIn = 0;   // characters received
    std::size_t charsOut = 0;  // characters sent
    // The items as written in programming mode, in the order their first frames came.
    std::vector<int> written;

    // ---- Line speed (the benchmark) ----
    // Serves on a thread of its own: each character takes 10 bits of the baud rate on the line,
    // both ways, in real time. Stop ends the thread.
    void StartPaced(unsigned baud);
    void Stop();
    // CLOCK_MONOTONIC milliseconds when the wake-up's "v" had crossed the line (paced only).
    std::uint64_t vArrivedMs = 0;

  private:
    void Take(std::string_view bytes);
    bool NextRequest(std::string& request);
    std::string Answer(const std::string& request);
    std::string AnswerRead(int item, const Injection* fault);
    std::string AnswerWrite(const std::string& request);
    std::string AnswerList() const;
    std::string AnswerSize() const;
    std::string IdentityRecords(int count) const;
    const Injection* FaultFor(char letter, int item);
    std::string ApplyFault(const Injection& fault, const std::string& reply);
    void Send(const std::string& bytes);
    void PacedLoop(unsigned baud);

    int master_ = -1;
    int slave_ = -1;
    std::string slaveName_;
    std::string input_;
    std::string pending_;  // answers not yet handed to the line
    std::vector<Injection> injections_;
    Injection current_;  // the fault taken for the request being answered
    std::thread thread_;
    std::atomic<bool> running_{false};
};
