/*
 * Drives PRINT_SPOOLER against a fake printer, a fake clock and real files in a spool directory. A
 * test usually writes printouts with Spool, hands over their names by Event, QueueSpoolFile or an
 * event manager, then polls and compares the bytes the fake printer collected with those written.
 * What is left on disk matters as much as what was printed, because the spooler deletes what it
 * takes. The fixture installs the fake services and the recording error system before a test body
 * builds its spooler, and restores the earlier ones after that spooler is gone.
 */
#include "framework/forms/print_spooler.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dos/dos_temp.h"
#include "platform/kit/kit_codes.h"
#include "platform/kit/kit_event.h"
#include "platform/kit/kit_system.h"
#include "tests/fakes/fake_services.h"

namespace {

// Keeps what would have been shown, while installed as the kit's error system.
class RECORDING_ERROR_SYSTEM : public KIT_ERROR_SYSTEM {
  public:
    // The initialiser list runs before the body, so previous_ holds the system that stood there
    // before this object replaces it, and the destructor can put it back.
    RECORDING_ERROR_SYSTEM() : previous_(kitErrorSystem) { kitErrorSystem = this; }
    ~RECORDING_ERROR_SYSTEM() override { kitErrorSystem = previous_; }
    // The attribute counts the hidden object pointer as argument 1, which makes format the seventh
    // and the first variable argument the eighth.
    int ReportMessage(KIT_WINDOW_MANAGER*, int, const char*, const char*, const char*,
                      const char* format, ...) override __attribute__((format(printf, 7, 8))) {
        char text[1024];
        va_list args;
        va_start(args, format);
        // A message longer than 1023 characters is cut to fit with its NUL.
        std::vsnprintf(text, sizeof text, format, args);
        va_end(args);
        messages.push_back(text);
        return 32;
    }
    std::vector<std::string> messages;

  private:
    KIT_ERROR_SYSTEM* previous_;
};

class PrintSpooler : public ::testing::Test {
  protected:
    // The process id keeps two test programs running at once out of each other's directory. The
    // settings path is only named here; no file is written, so a test that needs settings has to
    // create ZHL.INI itself.
    void SetUp() override {
        dir_ = ::testing::TempDir() + "kprog_spool_" + std::to_string(getpid());
        mkdir(dir_.c_str(), 0700);
        fakes_.settings.SetPath(dir_ + "/ZHL.INI");
    }
    void TearDown() override {
        // The quotes keep the path one shell word if the temporary directory has a space in its
        // name.
        const std::string command = "rm -rf '" + dir_ + "'";
        [[maybe_unused]] int ignored = std::system(command.c_str());
    }
    // A printout as the form window writes it.
    static std::string Spool(const std::string& content) {
        std::string name;
        // The call chooses the name and gives it back through the reference, together with the
        // open file.
        std::FILE* file = DosCreateSpoolFile(name);
        // A fatal assertion can only stand in a function that returns void, so this one records
        // the failure and the line after it leaves by hand.
        EXPECT_NE(file, nullptr);
        if (file == nullptr) return name;
        // The size is passed explicitly because a printout may hold NUL bytes.
        std::fwrite(content.data(), 1, content.size(), file);
        std::fclose(file);
        return name;
    }
    // The request as the form window dispatches it.
    static int Queue(PRINT_SPOOLER& spooler, std::string& name) {
        KIT_EVENT event;
        event.type = DEV_PRINT_SPOOLER;
        event.rawCode = CMD_SPOOL_FILE;
        // The event carries a plain pointer into the caller's string, which is why name is not
        // const and has to outlive the dispatch.
        event.data = name.data();
        EXPECT_EQ(spooler.Event(event), CMD_SPOOL_FILE);
        // The answer to the event is the request's code even when nothing was queued, as the
        // addressing cases at the end show, so callers judge by the count.
        return spooler.count;
    }
    static bool Exists(const std::string& name) { return DosSpoolFileExists(name); }
    // The limit of 1000 polls turns a spooler that gets stuck into a failed test instead of a
    // hang. The fatal assertion leaves only this helper; the test body goes on after it.
    void PollUntilEmpty(PRINT_SPOOLER& spooler) {
        for (int i = 0; i < 1000 && spooler.count > 0; ++i) spooler.Poll();
        ASSERT_EQ(spooler.count, 0);
    }
    std::string SpoolDirectory() { return fakes_.temp.Path(); }

    // Declaration order matters: use_ installs what fakes_ hands out, so fakes_ must be built
    // first, and it is destroyed last of the three, after the services have been put back.
    FakeServices fakes_;
    platform::ScopedServices use_{fakes_.Get()};
    RECORDING_ERROR_SYSTEM errors_;
    std::string dir_;
};

// Binary content: the page's LF CR order, NUL and 0x1A go out exactly as written.
std::string Printout(char letter, std::size_t size) {
    std::string text(size, letter);
    // The size must be at least 1. A size of 300 gives LF, CR, the letter, NUL, 0x1A and then 295
    // letters, while a size of 1 is a single LF whatever the letter.
    text[0] = '\n';
    if (size > 2) text[1] = '\r';
    if (size > 4) text[3] = '\0';
    if (size > 5) text[4] = '\x1A';
    return text;
}

// The event loop sleeps until the spooler's deadline: none while nothing waits, at once while the
// printer takes bytes, a second later while it is off; so a printer that comes on is found
// without any other wake-up.
TEST_F(PrintSpooler, ItsDeadlineWakesTheLoopOnlyWhileFilesWait) {
    PRINT_SPOOLER spooler;
    EXPECT_EQ(spooler.NextDeadlineMs(), platform::NO_DEADLINE);
    std::string name = Spool(Printout('a', 300));
    Queue(spooler, name);
    fakes_.printer.status[0] = 0x00;  // off
    spooler.Poll();
    // The comparison below is exact, so it relies on the fake clock standing still between the
    // poll and this reading.
    const std::uint64_t off = fakes_.clock.Milliseconds();
    EXPECT_EQ(spooler.NextDeadlineMs(), off + PRINT_SPOOLER::RETRY_MS);
    fakes_.printer.status[0] = PRINTER_READY;
    // Moves to the very deadline just checked, the moment at which a sleeping loop would wake and
    // poll again.
    fakes_.clock.AdvanceMs(PRINT_SPOOLER::RETRY_MS);
    spooler.Poll();
    // At most 128 of the 300 bytes can have gone by now. A deadline at or before the present means
    // the loop does not sleep, so any earlier time is as good as now.
    EXPECT_LE(spooler.NextDeadlineMs(), fakes_.clock.Milliseconds()) << "more to send at once";
    PollUntilEmpty(spooler);
    EXPECT_EQ(spooler.NextDeadlineMs(), platform::NO_DEADLINE);
    EXPECT_EQ(fakes_.printer.printed[0], Printout('a', 300));
}

TEST_F(PrintSpooler, PrintoutsPrintInQueueOrderEachDeletedAfterItsLastByte) {
    PRINT_SPOOLER spooler;
    EXPECT_EQ(spooler.deviceType, 80);
    EXPECT_EQ(spooler.state, DEV_STATE_ON);
    // With 128 bytes at most per poll, these are a file that needs several blocks (128, 128 and
    // 44), one that fills a block exactly, and one of a single byte.
    const std::string contents[] = {Printout('a', 300), Printout('b', 128), Printout('c', 1)};
    std::string names[3];
    std::size_t ends[3];
    std::string all;
    for (int k = 0; k < 3; ++k) {
        names[k] = Spool(contents[k]);
        EXPECT_EQ(Queue(spooler, names[k]), k + 1);
        all += contents[k];
        // The position in the whole output just after each file's last byte: 300, 428 and 429.
        ends[k] = all.size();
    }
    // A reference, so that its size grows as the polls below print.
    const std::string& printed = fakes_.printer.printed[0];
    for (int poll = 0; poll < 100 && spooler.count > 0; ++poll) {
        const std::size_t before = printed.size();
        spooler.Poll();
        EXPECT_LE(printed.size() - before, 128u) << "poll " << poll;
        // The two checks close in on the moment of deletion. With 299 bytes out the first file
        // must still exist, with 301 it must be gone, and at exactly 300 either is accepted.
        for (int k = 0; k < 3; ++k) {
            if (!Exists(names[k])) {
                EXPECT_GE(printed.size(), ends[k]) << "deleted before its last byte: " << k;
            }
            if (printed.size() > ends[k]) {
                EXPECT_FALSE(Exists(names[k])) << "kept after its last byte: " << k;
            }
        }
    }
    EXPECT_EQ(spooler.count, 0);
    EXPECT_EQ(printed, all);
    EXPECT_TRUE(errors_.messages.empty());
}

TEST_F(PrintSpooler, APrinterNotReadyOnlyDelaysPrinting) {
    struct Case {
        const char* what;
        int status;
    };
    const Case cases[] = {
        {"off", 0x00},          {"busy", 0x10},      {"not selected", 0x80},
        {"out of paper", 0xB0}, {"I/O error", 0x98},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fake printer outlives the cases, so its output is cleared for each one, while the
        // spooler is built anew.
        fakes_.printer.printed[0].clear();
        PRINT_SPOOLER spooler;
        std::string first = Spool(Printout('a', 200));
        std::string second = Spool(Printout('b', 50));
        Queue(spooler, first);
        Queue(spooler, second);
        fakes_.printer.status[0] = c.status;
        // Repeated polls on a printer that is not ready must neither send bytes nor drop a file
        // from the ring.
        for (int i = 0; i < 10; ++i) spooler.Poll();
        EXPECT_EQ(fakes_.printer.printed[0], "");
        EXPECT_EQ(spooler.printerStatus, c.status);
        // Switched on, then off again in the middle of the oldest file, then on for good.
        fakes_.printer.status[0] = PRINTER_READY;
        // One poll opens the file and the next sends its first block, so two polls give 128 bytes
        // and leave 72 of the first file.
        spooler.Poll();
        spooler.Poll();
        EXPECT_EQ(fakes_.printer.printed[0], Printout('a', 200).substr(0, 128));
        fakes_.printer.status[0] = c.status;
        for (int i = 0; i < 10; ++i) spooler.Poll();
        EXPECT_EQ(fakes_.printer.printed[0].size(), 128u);
        fakes_.printer.status[0] = PRINTER_READY;
        PollUntilEmpty(spooler);
        // The file has to go on at byte 128 after the pause: starting it again would repeat a
        // block, and dropping the open file would lose the last 72 bytes.
        EXPECT_EQ(fakes_.printer.printed[0], Printout('a', 200) + Printout('b', 50));
        EXPECT_FALSE(Exists(first));
        EXPECT_FALSE(Exists(second));
    }
    EXPECT_TRUE(errors_.messages.empty());
}

TEST_F(PrintSpooler, AFullRingDeletesTheRefusedPrintoutAndSaysSoOnce) {
    PRINT_SPOOLER spooler;
    fakes_.printer.status[0] = 0x00;  // off: nothing leaves the ring
    std::vector<std::string> waiting;
    // The ring holds 32 names. QueueSpoolFile answers 1 for a name it took and 0 for one it
    // refused.
    for (int i = 0; i < 32; ++i) {
        waiting.push_back(Spool("page " + std::to_string(i)));
        EXPECT_EQ(spooler.QueueSpoolFile(waiting.back().c_str()), 1);
    }
    // Two refusals within the same full spell, so that the single message checked below proves the
    // second one was silent.
    const std::string refused[] = {Spool("page 32"), Spool("page 33")};
    for (const std::string& name : refused) {
        EXPECT_EQ(spooler.QueueSpoolFile(name.c_str()), 0);
        EXPECT_FALSE(Exists(name));
    }
    ASSERT_EQ(errors_.messages.size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this tests for the
    // prefix.
    EXPECT_EQ(errors_.messages[0].rfind("ERROR! ", 0), 0u);
    EXPECT_EQ(spooler.count, 32);
    for (const std::string& name : waiting) EXPECT_TRUE(Exists(name));

    // Room again after one printout, then full again: a new spell, a new message.
    fakes_.printer.status[0] = PRINTER_READY;
    while (spooler.count == 32) spooler.Poll();
    // Off again with 31 files waiting: page 34 takes the last place, and page 35 is refused and
    // brings the second message.
    fakes_.printer.status[0] = 0x00;
    EXPECT_EQ(spooler.QueueSpoolFile(Spool("page 34").c_str()), 1);
    EXPECT_EQ(spooler.QueueSpoolFile(Spool("page 35").c_str()), 0);
    EXPECT_EQ(errors_.messages.size(), 2u);

    // The ring wraps: the rest still comes out in queue order.
    fakes_.printer.status[0] = PRINTER_READY;
    PollUntilEmpty(spooler);
    // Pages 32, 33 and 35 were refused and deleted, so they must be missing from the output.
    std::string expected;
    for (int i = 0; i < 32; ++i) expected += "page " + std::to_string(i);
    expected += "page 34";
    EXPECT_EQ(fakes_.printer.printed[0], expected);
}

// The spooler deletes what it queues, so nothing but a spool file of ours may get in.
TEST_F(PrintSpooler, OnlyItsOwnSpoolFilesAreQueued) {
    // Held by pointer so that its destructor can run before the last checks of the test.
    auto spooler = std::make_unique<PRINT_SPOOLER>();
    const std::string ours = Spool("ours");  // makes the spool directory
    const std::string spool = SpoolDirectory();
    // The file lies outside the spool directory but has a name of the same style. It serves twice:
    // as a name that exists only elsewhere and as the target of the symbolic link.
    const std::string victim = dir_ + "/spVICTIM";
    std::ofstream(victim) << "keep";
    ASSERT_EQ(mkdir((spool + "/spDIR").c_str(), 0700), 0);
    ASSERT_EQ(symlink(victim.c_str(), (spool + "/spLINK").c_str()), 0);
    // Opening a FIFO for reading blocks until a writer comes, so a spooler that opened it before
    // looking at its type would hang here.
    ASSERT_EQ(mkfifo((spool + "/spFIFO").c_str(), 0600), 0);
    struct Case {
        const char* what;
        const char* name;
    };
    // This path and the climbing one below both lead to a real spool file and must still be
    // refused: only the bare name counts. Both strings are kept in variables because the cases
    // hold pointers into them.
    const std::string absolute = spool + "/" + ours;
    const std::string climbing = "../" + spool.substr(spool.rfind('/') + 1) + "/" + ours;
    const Case cases[] = {
        {"no name", nullptr},
        {"empty", ""},
        {"absolute path to ours", absolute.c_str()},
        {"relative path to ours", climbing.c_str()},
        {"a file of that name elsewhere", "spVICTIM"},
        {"a directory", "spDIR"},
        {"a symbolic link", "spLINK"},
        {"a FIFO", "spFIFO"},
        {"too long for a slot", "spABCDEFGHIJKLMN"},
        {"the directory itself", "."},
        {"its parent", ".."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(spooler->QueueSpoolFile(c.name), 0);
        EXPECT_EQ(spooler->count, 0);
    }
    spooler.reset();  // shut-down deletes only what was queued
    struct stat st {};
    EXPECT_EQ(stat(victim.c_str(), &st), 0);
    // lstat looks at the link itself; stat would follow it and succeed or fail by the state of its
    // target.
    EXPECT_EQ(lstat((spool + "/spLINK").c_str(), &st), 0);
    EXPECT_EQ(stat((spool + "/spDIR").c_str(), &st), 0);
    EXPECT_TRUE(Exists(ours));
    EXPECT_TRUE(errors_.messages.empty());
}

TEST_F(PrintSpooler, PrinterPortComesFromTheSettings) {
    struct Case {
        // No value means that there is no settings file at all.
        std::optional<std::string> settings;
        int port;
    };
    // LPT1 to LPT3 become ports 0 to 2. The key is found in lower case too, while LPTPORT is not
    // the key, so its LPT2 is ignored and port 0 stays.
    const Case cases[] = {
        {std::nullopt, 0},
        {"PRINTERPORT = \"LPT1\"\r\n", 0},
        {"PRINTERPORT = \"LPT2\"\r\n", 1},
        {"printerport = \"LPT3\"\n", 2},
        {"LPTPORT = \"LPT2\"\r\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings.value_or("(no file)"));
        // The file of the case before would otherwise still be there in a case without one.
        unlink((dir_ + "/ZHL.INI").c_str());
        if (c.settings) std::ofstream(dir_ + "/ZHL.INI", std::ios::binary) << *c.settings;
        for (int port = 0; port < 3; ++port) {
            fakes_.printer.printed[port].clear();
            // Only the right port is ready, so a wrong one would print nothing.
            fakes_.printer.status[port] = port == c.port ? PRINTER_READY : 0x00;
        }
        // The port is a global that the spooler sets while it is built. Starting from -1 shows
        // that it was really set and not left over from the case before.
        printerPort = -1;
        PRINT_SPOOLER spooler;
        EXPECT_EQ(printerPort, c.port);
        std::string name = Spool("page");
        Queue(spooler, name);
        PollUntilEmpty(spooler);
        for (int port = 0; port < 3; ++port) {
            EXPECT_EQ(fakes_.printer.printed[port], port == c.port ? "page" : "") << port;
        }
    }
}

// As in the program: the event manager owns the spooler, polls it on every get, and the form
// window's request reaches it by a dispatch to every device.
TEST_F(PrintSpooler, PrintoutsLeftAtShutDownAreDeletedUnprinted) {
    const std::string other = Spool("not queued");
    // The first printout needs several blocks, so it is still half printed when the manager goes
    // away.
    std::string names[3] = {Spool(Printout('a', 400)), Spool("b"), Spool("c")};
    {
        KIT_EVENT_MANAGER manager(nullptr, 100);
        auto* spooler = new PRINT_SPOOLER;
        KitEventManagerAdd(manager, spooler);
        for (std::string& name : names) {
            KIT_EVENT request;
            request.type = DEV_PRINT_SPOOLER;
            request.rawCode = CMD_SPOOL_FILE;
            request.data = name.data();
            // The dispatch goes to every device, but the request still carries the spooler's own
            // type, without which it would not be queued.
            KitEventDispatch(manager, request, DEV_ANY);
        }
        EXPECT_EQ(spooler->count, 3);
        KIT_EVENT event;
        EXPECT_EQ(KitEventGet(manager, event, GET_NO_WAIT), EVT_NOT_PROCESSED);  // opens
        EXPECT_EQ(KitEventGet(manager, event, GET_NO_WAIT), EVT_NOT_PROCESSED);  // sends
        // Without a poll nothing more is sent, so the output stays at one block. The scope then
        // ends with the oldest file open and two more waiting, and all three have to be deleted.
        EXPECT_EQ(KitEventGet(manager, event, GET_NO_WAIT | GET_NO_POLL), EVT_NOT_PROCESSED);
        EXPECT_EQ(spooler->fileOpen, 1);
        EXPECT_EQ(fakes_.printer.printed[0].size(), 128u);
    }
    for (const std::string& name : names) EXPECT_FALSE(Exists(name)) << name;
    EXPECT_TRUE(Exists(other));
}

TEST_F(PrintSpooler, APrintoutThatCannotBeOpenedIsDeletedAndSkipped) {
    PRINT_SPOOLER spooler;
    std::string broken = Spool("lost");
    std::string good = Spool("good");
    Queue(spooler, broken);
    Queue(spooler, good);
    // Something else took the name's place: it is not a regular file any more.
    const std::string path = SpoolDirectory() + "/" + broken;
    // The swap comes after queueing, because a FIFO would be refused at the door.
    ASSERT_EQ(unlink(path.c_str()), 0);
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    PollUntilEmpty(spooler);
    EXPECT_EQ(fakes_.printer.printed[0], "good");
    struct stat st {};
    // The name must be gone although it now stood for a FIFO: a file that cannot be printed may
    // not stay behind.
    EXPECT_NE(lstat(path.c_str(), &st), 0);
}

TEST_F(PrintSpooler, TakesStatesAndRequestsAddressedToIt) {
    PRINT_SPOOLER spooler;
    std::string name = Spool("x");
    struct Case {
        const char* what;
        int type;
        int rawCode;
        int answer;
        int state;
        int count;
    };
    // The rows run in order on one spooler, so state and count carry over: the radio link's row
    // expects the ON that the row before it left. A state is taken from an event for any device,
    // but a file is queued only when the event has the spooler's own type.
    const Case cases[] = {
        {"off to its type", 80, DEV_STATE_OFF, DEV_STATE_OFF, DEV_STATE_OFF, 0},
        {"on to any device", DEV_ANY, DEV_STATE_ON, DEV_STATE_ON, DEV_STATE_ON, 0},
        {"off to the radio link", 70, DEV_STATE_OFF, EVT_NOT_PROCESSED, DEV_STATE_ON, 0},
        {"spool file to any device", DEV_ANY, CMD_SPOOL_FILE, CMD_SPOOL_FILE, DEV_STATE_ON, 0},
        {"another code", 80, 12345, 12345, DEV_STATE_ON, 0},
        {"spool file to its type", 80, CMD_SPOOL_FILE, CMD_SPOOL_FILE, DEV_STATE_ON, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KIT_EVENT event;
        event.type = c.type;
        event.rawCode = c.rawCode;
        event.data = name.data();
        EXPECT_EQ(spooler.Event(event), c.answer);
        EXPECT_EQ(spooler.state, c.state);
        EXPECT_EQ(spooler.count, c.count);
    }
}

}  // namespace
