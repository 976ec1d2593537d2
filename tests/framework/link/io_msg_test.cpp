/*
 * Checks the serial link to the radio, IO_MSG, from waking the radio to reading and writing items.
 * A scripted serial device answers what the link writes, and a manual clock moves time, so
 * time-outs and the settle after the wake-up run without real waiting. A test scripts the replies
 * first, then dispatches a request event and turns the event loop until the link has read them.
 * The link ends a request with a done, radio error or link error event, which the fixture
 * collects. Most tests call Wake first, because requests need an open port and a radio that has
 * been woken.
 */
#include "framework/link/io_msg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "framework/items/radio_item.h"
#include "framework/tool_profile.h"
#include "platform/kit/kit.h"
#include "tests/fakes/kit_test_desk.h"

namespace {

// Replies as the radio gives them, worked out by hand: item, sequence, length, data, checksum.
constexpr char kConfigReply[] =
    "0000054B36353830DD\r\n"  // radio type "K6580"
    "0001043033313235\r\n"    // software version "0312"
    "0002043031303435\r\n"    // database version "0104"
    "00030201F00A\r\n>";      // dynamic partition 01 F0
// The checksum brings the sum of all bytes to 0 modulo 256: 05 + 00 + 03 + 01 + 02 + 03 is 0E, and
// 100 - 0E is F2.
constexpr char kItem5Reply[] = "050003010203F2\r\n>";
constexpr char kItem6Reply[] = "060003010203F1\r\n>";
// This line has two bytes before its data, 00 and the length 03. Their sum with 03, 05 and 0B is
// 16, so the checksum is EA.
constexpr char kListReply[] = "000303050BEA\r\n>";  // items 3, 5, 11
// Four characters in hex, with neither header nor checksum.
constexpr char kSizeReply[] = "31303030\r\n>";      // "1000"

// The records of an item of n zero bytes, as a radio sends them: 32 bytes a record, sequence 0,
// 1 .. 127, 1 ..., each line ended by CR LF, then ">".
std::string ZeroItemReply(int item, int n) {
    // The data bytes are zero, so the checksum depends on the three header bytes alone. For item
    // 18, sequence 0 and length 20 (hex) the sum is 38 and the checksum C8.
    std::string reply;
    int sequence = 0;
    for (int at = 0; at < n; at += 32) {
        // The last record takes what is left: 4093 bytes make 127 records of 32 and one of 29.
        const int length = std::min(32, n - at);
        char head[16];
        std::snprintf(head, sizeof head, "%02X%02X%02X", item, sequence, length);
        reply += head + std::string(2 * static_cast<std::size_t>(length), '0');
        // The mask turns 100 into 00 when the header sums to zero.
        std::snprintf(head, sizeof head, "%02X\r\n", (0x100 - (item + sequence + length)) & 0xFF);
        reply += head;
        // Goes from 127 back to 1, so 0 marks the first record alone.
        sequence = sequence == 127 ? 1 : sequence + 1;
    }
    return reply + ">";
}

// The event types that end a request; the other events of the loop are not collected.
bool IsAnswer(int type) {
    return type == IO_DONE || type == IO_RADIO_ERROR || type == IO_LINK_ERROR;
}

// The link on a scripted serial device and the manual clock, inside a whole kit so that the
// event loop polls it as the program's does.
class LinkTest : public ::testing::Test {
  protected:
    // The profile is set in the initializer list, so it is in force before the desk and the link
    // are built. The former one is kept for the destructor to put back.
    LinkTest() : previous_(SetToolProfile(&profile_)) {
        // Handed to the event manager of the desk; the fixture keeps the pointer to look at the
        // link's state and does not delete it.
        link = new IO_MSG;
        KitEventManagerAdd(*desk.eventManager, link);
    }
    ~LinkTest() override { SetToolProfile(previous_); }

    void Dispatch(int type, int raw = 0, void* data = nullptr) {
        // Opening and retrying are addressed to the link itself, and the other requests go out to
        // any device.
        KIT_EVENT event;
        event.type = type;
        event.rawCode = raw;
        event.data = data;
        KitEventDispatch(*desk.eventManager, event,
                         type == IO_OPEN || type == IO_RETRY ? DEV_IO_MSG : DEV_ANY);
    }

    // One turn of the loop that never waits: true when an event was taken.
    bool Turn() {
        KIT_EVENT event;
        // A result other than 0 means that no event was there.
        if (KitEventGet(*desk.eventManager, event, GET_NO_WAIT) != 0) return false;
        if (IsAnswer(event.type)) answers.push_back(event);
        return true;
    }
    std::size_t BytesOnTheWay() {
        // Adds the bytes that have arrived unread to those still on the line, so a paced reply
        // counts before it has come in.
        std::size_t waiting = 0;
        unsigned flags = 0;
        SerialQuery(1, waiting, flags);
        return waiting + serial().LineBytes();
    }
    // Turns until the link has taken what the line holds (or reads nothing, awaiting nothing).
    void Drain() {
        // The limit turns a link that reads without end into a failed test instead of a hang.
        for (int turn = 0; turn < 100000; ++turn) {
            if (Turn()) continue;
            // During the settle the link leaves waiting bytes unread on purpose, so an empty line
            // cannot be the condition here.
            if (link->awaitingReply == 0 || link->linkState == LINK_WAIT_SETTLE) return;
            // A last poll with nothing left to read is where a time-out is noticed.
            if (BytesOnTheWay() == 0 && !Turn()) return;
        }
        ADD_FAILURE() << "the link never stopped reading";
    }
    // Seconds pass one at a time, the loop running after each.
    void Wait(int seconds) {
        // Going second by second lets the link notice a deadline in the second it falls due; one
        // big step would hide a time-out that comes too early or too late.
        for (int i = 0; i < seconds; ++i) {
            desk.fakes.clock.Advance(1);
            Drain();
        }
    }

    // Opens COM1 and wakes the radio, which answers at once; the answers are forgotten.
    void Wake() {
        // The three replies answer the three writes of the wake-up in turn: "^", "#" and the
        // carriage return.
        serial().AnswerNextWrite("v");
        serial().AnswerNextWrite("\r\nRadio ready\r\n>");
        serial().AnswerNextWrite("\r\n>");
        Dispatch(IO_OPEN, 1);
        Drain();
        // The settle must last more than one second of the clock, so two are needed.
        Wait(2);
        // A failed assertion leaves this helper and not the calling test, which then goes on with
        // a link that is not awake.
        ASSERT_EQ(Kinds(), std::vector<std::string>{"done 3"}) << Writes();
        // Answers and writes are emptied so that a test counts its own alone. The clock now stands
        // two seconds after the start.
        answers.clear();
        serial().writes.clear();
    }

    FakeSerialDevice& serial() { return desk.fakes.serial; }
    // The answers as "done <kind>", "radio <text>" or "link <text>".
    std::vector<std::string> Kinds() const {
        // The text is read for the two error types alone, since the data of a done event is not a
        // string: for a parsed reply it points to the incoming record.
        std::vector<std::string> kinds;
        for (const KIT_EVENT& e : answers) {
            if (e.type == IO_DONE) kinds.push_back("done " + std::to_string(e.rawCode));
            if (e.type == IO_RADIO_ERROR) kinds.push_back("radio " + std::string(Text(e)));
            if (e.type == IO_LINK_ERROR) kinds.push_back("link " + std::string(Text(e)));
        }
        return kinds;
    }
    static const char* Text(const KIT_EVENT& e) { return static_cast<const char*>(e.data); }
    std::string Writes() const {
        std::string all;
        for (const std::string& w : desk.fakes.serial.writes) all += "[" + w + "]";
        return all;
    }
    std::string IncomingData() const {
        // Needs a record to be there; after IO_CLOSE, incoming is null.
        const MSG_RECORD& r = *link->incoming;
        return std::string(r.data.begin(), r.data.begin() + r.length);
    }

    TOOL_PROFILE profile_{4096};
    const TOOL_PROFILE* previous_;
    KIT_TEST_DESK desk;
    IO_MSG* link = nullptr;
    std::vector<KIT_EVENT> answers;
};

// ---- Wake-up -----------------------------------------------------------------------------------

TEST_F(LinkTest, WakesTheRadioAndReadsItsAnswerOnlyAfterTheSettle) {
    // Opening sends "^" and then waits for a "v"; other characters before it do not count.
    Dispatch(IO_OPEN, 1);
    EXPECT_EQ(Writes(), "[^]");
    EXPECT_EQ(serial().settings.baud, 4800);
    EXPECT_EQ(serial().settings.breakLength, 250);
    serial().Receive("x\r?v");  // noise first: ignored
    serial().AnswerNextWrite("\r\nRadio ready\r\n>");
    Drain();
    EXPECT_EQ(Writes(), "[^][#]");
    EXPECT_EQ(link->linkState, LINK_WAIT_SETTLE);
    // The "v" came at second 1000 and more than one second has to pass, so the first whole second
    // that will do is 1002.
    EXPECT_EQ(link->NextDeadlineMs(), (1000u + 2u) * 1000u);
    Wait(1);  // one whole second is not more than one
    EXPECT_EQ(Writes(), "[^][#]");
    // Scripted only now, so that it answers the carriage return that ends the settle and not an
    // earlier write.
    serial().AnswerNextWrite(">");
    Wait(1);
    EXPECT_EQ(Writes(), "[^][#][\r]");
    EXPECT_EQ(Kinds(), std::vector<std::string>{"done 3"});
    EXPECT_EQ(link->linkState, LINK_READY);
    EXPECT_EQ(link->NextDeadlineMs(), platform::NO_DEADLINE);
}

TEST_F(LinkTest, TheSettleEndsOnceTheSecondsClockIsMoreThanOnePastTheV) {
    // The settle is counted in whole seconds. The "v" comes at 1000.999, which counts as 1000. A
    // further 1000 ms lead to 1001.999, one second on and not enough; 1 ms more makes it 1002.
    // Here the settle lasts 1001 ms, where a "v" at the start of a second would make it 2000.
    desk.fakes.clock.AdvanceMs(999);  // the "v" comes late in its second
    Dispatch(IO_OPEN, 1);
    serial().Receive("v");
    serial().AnswerNextWrite(">");
    Drain();
    desk.fakes.clock.AdvanceMs(1000);
    Drain();
    EXPECT_EQ(Writes(), "[^][#]");
    desk.fakes.clock.AdvanceMs(1);
    Drain();
    EXPECT_EQ(Writes(), "[^][#][\r]");
}

// Unlike the characters of a reply, noise before the "v" does not put off the time-out: it comes
// within the six seconds although something arrives in each of them.
TEST_F(LinkTest, EndlessNoiseBeforeTheVEndsInTheTimeOut) {
    Dispatch(IO_OPEN, 1);
    for (int second = 0; second < 6; ++second) {
        serial().Receive("#x");
        Wait(1);
    }
    EXPECT_EQ(Kinds(), std::vector<std::string>{"link ERROR! ASYNCH. Timeout, check connections."});
    EXPECT_EQ(Writes(), "[^]");
}

TEST_F(LinkTest, OpeningAWokenLinkSendsACarriageReturn) {
    Wake();
    serial().AnswerNextWrite("\r\n>");
    Dispatch(IO_OPEN, 1);
    Drain();
    // No "^" and no settle this time; the answer is also a different one, done 1 instead of done
    // 3.
    EXPECT_EQ(Writes(), "[\r]");
    EXPECT_EQ(Kinds(), std::vector<std::string>{"done 1"});
}

TEST_F(LinkTest, ClosingForgetsTheWakeUp) {
    Wake();
    Dispatch(IO_CLOSE, 1);
    EXPECT_FALSE(serial().IsOpen(1));
    EXPECT_EQ(link->open, 0);
    EXPECT_EQ(link->incoming, nullptr);
    Dispatch(IO_OPEN, 1);
    // The "^" shows that the link starts from the wake-up again, as it did on the first opening.
    EXPECT_EQ(Writes(), "[^]");
}

// ---- Requests and replies ----------------------------------------------------------------------

TEST_F(LinkTest, EachRequestIsSentAsItsFrameAndItsReplyParsed) {
    // One row per request: the event, the text the link must send, the scripted reply and the
    // answer expected. IO_READ_ITEM with 0x105 sends r05 like 5 does, so just the low byte of the
    // raw code names the item.
    const struct {
        int request;
        int raw;
        const char* sent;
        const char* reply;
        const char* done;
        // Strings with NULs inside are given their size, 34 for the configuration: 10 + 8 + 8 + 4
        // characters and four NULs. The record's length is 30, without the NULs.
        std::string data;  // the first bytes of the record's data
        int length;
    } cases[] = {
        // Each configuration record as its hex text and a NUL; the length counts no NUL.
        {IO_READ_CONFIG, 0, "r00\r", kConfigReply, "done 4",
         std::string("4B36353830\0"
                     "30333132\0"
                     "30313034\0"
                     "01F0\0",
                     34),
         30},
        {IO_READ_ITEM, 5, "r05\r", kItem5Reply, "done 5", "\x01\x02\x03", 3},
        {IO_READ_ITEM, 0x105, "r05\r", kItem5Reply, "done 5", "\x01\x02\x03", 3},
        {IO_READ_LIST, 0, "l\r", kListReply, "done 7", "\x03\x05\x0B", 3},
        {IO_READ_SIZE, 0, "s\r", kSizeReply, "done 8", std::string("1000\0", 5), 4},
        {IO_ENTER_PROGRAM, 0, "b\r", "\r\n>", "done 9", "", 0},
        {IO_EXIT_PROGRAM, 0, "e\r", ">", "done 12", "", 0},
        {IO_SELECT_DATABASE, 2, "d02\r", "\r\n>", "done 11", "", 0},
    };
    Wake();
    for (const auto& c : cases) {
        serial().writes.clear();
        answers.clear();
        serial().AnswerNextWrite(c.reply);
        Dispatch(c.request, c.raw);
        Drain();
        EXPECT_EQ(Writes(), "[" + std::string(c.sent) + "]") << c.sent;
        ASSERT_EQ(Kinds(), std::vector<std::string>{c.done}) << c.sent;
        // The assertions below are about a parsed reply in the incoming record, which this request
        // does not fill.
        if (c.request == IO_SELECT_DATABASE) continue;  // not parsed
        // The done event carries the link's own record, not a copy, so its contents are those of
        // the latest reply.
        EXPECT_EQ(answers[0].data, link->incoming.get()) << c.sent;
        const std::vector<std::uint8_t>& data = link->incoming->data;
        // Compares by the size of the expected text and not by the record's length, which would
        // leave out the closing NULs.
        EXPECT_EQ(std::string(data.begin(), data.begin() + c.data.size()), c.data) << c.sent;
        EXPECT_EQ(link->incoming->length, c.length) << c.sent;
    }
}

// An item as large as a record group can be comes as over 9000 characters of text.
TEST_F(LinkTest, TheReplyOfTheLargestItemFitsTheBuffer) {
    Wake();
    // 127 full records of 74 characters, a last one of 68 and the prompt make 9467 characters.
    serial().AnswerNextWrite(ZeroItemReply(0x18, 4093));
    Dispatch(IO_READ_ITEM, 0x18);
    Drain();
    EXPECT_EQ(Kinds(), std::vector<std::string>{"done 5"});
    EXPECT_EQ(link->incoming->length, 4093);
}

TEST_F(LinkTest, AnEmptyItemReplyIsAnItemOfNoBytes) {
    Wake();
    serial().AnswerNextWrite("\r\n>");
    Dispatch(IO_READ_ITEM, 9);
    Drain();
    EXPECT_EQ(Kinds(), std::vector<std::string>{"done 5"});
    // The reply is a bare prompt and names no item, so the number comes from the request.
    EXPECT_EQ(link->incoming->item, 9);
    EXPECT_EQ(link->incoming->length, 0);
}

// The reply has 17 characters, 4 seconds apart, and so takes 68 seconds in all. The time-out runs
// from the latest character, and no gap is longer than five seconds.
TEST_F(LinkTest, ASlowReplyIsWaitedForAsLongAsItsCharactersKeepComing) {
    Wake();
    Dispatch(IO_READ_ITEM, 5);
    const std::string reply = kItem5Reply;
    for (char c : reply) {
        desk.fakes.clock.Advance(4);
        serial().Receive(std::string(1, c));
        Drain();
    }
    EXPECT_EQ(Kinds(), std::vector<std::string>{"done 5"});
}

TEST_F(LinkTest, SilenceOfMoreThanFiveSecondsIsATimeOut) {
    Wake();
    Dispatch(IO_READ_SIZE);
    // The request went out at second 1002, where Wake left the clock. More than five whole seconds
    // must pass, so the deadline is second 1008.
    EXPECT_EQ(link->NextDeadlineMs(), (1002u + 6u) * 1000u);
    Wait(5);
    EXPECT_TRUE(answers.empty());
    Wait(1);
    EXPECT_EQ(Kinds(), std::vector<std::string>{"link ERROR! ASYNCH. Timeout, check connections."});
    EXPECT_EQ(serial().writes.size(), 1u) << "a time-out is not repeated";
    // Once the request has failed nothing is due any more, so the loop has no reason to wake for
    // the link.
    EXPECT_EQ(link->NextDeadlineMs(), platform::NO_DEADLINE);
}

// The clock is monotonic: a request just before midnight still times out after it.
TEST_F(LinkTest, TheTimeOutRunsOnOverMidnight) {
    Wake();
    // Puts the clock at 23:59:58, as a day has 86400 seconds; the wait then ends at 00:00:04.
    desk.fakes.clock.Advance(86398 - TimeOfDaySeconds());
    Dispatch(IO_READ_SIZE);
    Wait(6);
    EXPECT_EQ(Kinds(), std::vector<std::string>{"link ERROR! ASYNCH. Timeout, check connections."});
}

// A token three times, then a good reply: done after four sends; four times: the token's text.
TEST_F(LinkTest, ATokenIsRepeatedThreeTimesThenReported) {
    const struct {
        const char* token;
        const char* message;
    } cases[] = {
        {"{C01}", "ERROR! C01. Unrecognised Command Letter."},
        {"{C02}", "ERROR! C02. Checksum error."},
        {"{C03}", "ERROR! C03. Record not accepted."},
        {"{C04}", "ERROR! C04. Item Number not recognized."},
        {"{C05}", "ERROR! C05. Record size error."},
        {"{C06}", "ERROR! C06. Item size overflow."},
        {"{C07}", "ERROR! C07. Item is Read-only"},
        {"{C08}", "ERROR! C08. Record too long for the destination buffer."},
        {"{Z99}", "ERROR! An Unknown LINK ERROR occurred."},
    };
    Wake();
    for (const auto& c : cases) {
        // Both runs make four sends, so the answer is what tells them apart. With three tokens the
        // fourth send meets the good reply; with four it brings the last token, which is then
        // reported.
        for (int times : {3, 4}) {
            serial().writes.clear();
            answers.clear();
            for (int i = 0; i < times; ++i)
                serial().AnswerNextWrite(std::string(c.token) + "\r\n>");
            if (times == 3) serial().AnswerNextWrite(kItem5Reply);
            Dispatch(IO_READ_ITEM, 5);
            Drain();
            EXPECT_EQ(serial().writes.size(), 4u) << c.token << " x" << times;
            const std::string expected = times == 3 ? "done 5" : "link " + std::string(c.message);
            EXPECT_EQ(Kinds(), std::vector<std::string>{expected}) << c.token << " x" << times;
        }
    }
}

// X31, X32 and C11 would not change on another try, so one send is enough and the answer is a
// radio error, not a link error. With {C02}{X31} in one reply the radio's own error wins, though
// C02 alone would be repeated.
TEST_F(LinkTest, TheRadiosOwnErrorsAreToldAtOnce) {
    const struct {
        const char* token;
        const char* message;
    } cases[] = {
        {"{X31}", "ERROR! X31. The ESN for this Radio is corrupted."},
        {"{X32}", "ERROR! X32. The Database for this Radio is corrupted."},
        {"{C11}", "ERROR! C11. Invalid Database Number sent to Radio."},
        {"{C02}{X31}", "ERROR! X31. The ESN for this Radio is corrupted."},
    };
    Wake();
    for (const auto& c : cases) {
        serial().writes.clear();
        answers.clear();
        serial().AnswerNextWrite(std::string(c.token) + ">");
        Dispatch(IO_SELECT_DATABASE, 3);
        Drain();
        EXPECT_EQ(serial().writes.size(), 1u) << c.token;
        EXPECT_EQ(Kinds(), std::vector<std::string>{"radio " + std::string(c.message)}) << c.token;
        // The request is over, so the link must not go on waiting for a reply to it.
        EXPECT_EQ(link->awaitingReply, 0) << c.token;
    }
}

TEST_F(LinkTest, AFaultyParseIsRepeatedThenReportedAsAParsingError) {
    // The five-record case cuts off the closing prompt and adds a record before a new one. That
    // record's checksum is right, 00 + 04 + 01 + 00 being 05 and 100 - 05 being FB, so the count
    // of records is its one fault.
    const std::string config = kConfigReply;
    const struct {
        const char* name;
        int request;
        std::string reply;
    } cases[] = {
        {"three configuration records", IO_READ_CONFIG,
         "0000054B36353830DD\r\n0001043033313235\r\n0002043031303435\r\n>"},
        {"five configuration records", IO_READ_CONFIG,
         config.substr(0, config.size() - 1) + "00040100FB\r\n>"},
        {"a corrupted checksum", IO_READ_ITEM, "050003010203F3\r\n>"},
        {"another item than the one asked", IO_READ_ITEM, kItem6Reply},
    };
    Wake();
    for (const auto& c : cases) {
        serial().writes.clear();
        answers.clear();
        // Enough bad replies for the first send and its three repetitions.
        for (int i = 0; i < 4; ++i) serial().AnswerNextWrite(c.reply);
        Dispatch(c.request, 5);
        Drain();
        EXPECT_EQ(serial().writes.size(), 4u) << c.name;
        EXPECT_EQ(Kinds(),
                  std::vector<std::string>{
                      "link ERROR! Radio response Parsing Error, max retries was exceeded."})
            << c.name;
    }
}

// The first reply is well formed with a correct checksum; its item number alone makes the link ask
// again.
TEST_F(LinkTest, AReplyForAnotherItemIsNeverTakenForTheOneAsked) {
    Wake();
    serial().AnswerNextWrite(kItem6Reply);
    serial().AnswerNextWrite(kItem5Reply);
    Dispatch(IO_READ_ITEM, 5);
    Drain();
    EXPECT_EQ(Writes(), "[r05\r][r05\r]");
    EXPECT_EQ(Kinds(), std::vector<std::string>{"done 5"});
    EXPECT_EQ(link->incoming->item, 5);
}

TEST_F(LinkTest, ALineErrorIsReportedAtOnce) {
    Wake();
    // Two characters arrive with a framing error and without a prompt. The error ends the request
    // at once, with neither a repetition nor a wait for the time-out.
    serial().AnswerNextWrite("05", SERIAL_FRAMING);
    Dispatch(IO_READ_ITEM, 5);
    Drain();
    EXPECT_EQ(Kinds(), std::vector<std::string>{"link ERROR! ASYNCH. Framing or parity error"});
    EXPECT_EQ(serial().writes.size(), 1u);
}

// A reply too long for the buffer, or cut off by a time-out, leaves nothing behind: the next
// reply is read from its first character.
TEST_F(LinkTest, AFailedReplyNeverPoisonsTheNext) {
    Wake();
    // 12288 characters without a prompt. The longest proper reply, 9467 characters, still fits,
    // but this one does not.
    serial().AnswerNextWrite(std::string(3 * 4096, '0'));
    Dispatch(IO_READ_ITEM, 5);
    Drain();
    EXPECT_EQ(Kinds(), std::vector<std::string>{
                           "link ERROR! C08. Record too long for the destination buffer."});
    answers.clear();
    // A reply that stops within its header; the four characters must not end up in front of the
    // next reply.
    serial().AnswerNextWrite("0500");
    Dispatch(IO_READ_ITEM, 5);
    Drain();
    Wait(6);
    EXPECT_EQ(Kinds(), std::vector<std::string>{"link ERROR! ASYNCH. Timeout, check connections."});
    answers.clear();
    serial().AnswerNextWrite(kItem5Reply);
    // Sends the failed request again without naming it: the link keeps the last request for this.
    Dispatch(IO_RETRY, 0);
    Drain();
    EXPECT_EQ(Kinds(), std::vector<std::string>{"done 5"});
    EXPECT_EQ(IncomingData(), "\x01\x02\x03");
}

// Each new request, and each Retry of the user, may be repeated three times anew.
TEST_F(LinkTest, TheRepetitionsStartAfreshForEachRequestAndEachRetry) {
    Wake();
    serial().AnswerNextWrite("{C02}>");
    serial().AnswerNextWrite("{C02}>");
    Dispatch(IO_READ_SIZE);
    Drain();
    Wait(6);  // the third send meets silence
    EXPECT_EQ(Kinds(), std::vector<std::string>{"link ERROR! ASYNCH. Timeout, check connections."});
    answers.clear();
    for (int i = 0; i < 3; ++i) serial().AnswerNextWrite("{C02}>");
    serial().AnswerNextWrite(kSizeReply);
    Dispatch(IO_RETRY, 0);
    Drain();
    EXPECT_EQ(Kinds(), std::vector<std::string>{"done 8"});
    // Three sends before the time-out and four after the retry.
    EXPECT_EQ(serial().writes.size(), 3u + 4u);

    // The same course again, but with a new request in place of the retry.
    answers.clear();
    serial().AnswerNextWrite("{C02}>");
    serial().AnswerNextWrite("{C02}>");
    Dispatch(IO_READ_LIST);
    Drain();
    Wait(6);
    answers.clear();
    for (int i = 0; i < 3; ++i) serial().AnswerNextWrite("{C02}>");
    serial().AnswerNextWrite(kListReply);
    Dispatch(IO_READ_LIST);
    Drain();
    EXPECT_EQ(Kinds(), std::vector<std::string>{"done 7"});
}

TEST_F(LinkTest, ARequestSentOnceIsNeverRepeated) {
    Wake();
    serial().AnswerNextWrite("{C02}>");
    // The flag travels in the raw code. C02 is normally repeated, but here the first one is
    // reported straight away.
    Dispatch(IO_EXIT_PROGRAM, IO_SEND_ONCE);
    Drain();
    EXPECT_EQ(Writes(), "[e\r]");
    EXPECT_EQ(Kinds(), std::vector<std::string>{"link ERROR! C02. Checksum error."});
}

// ---- Writing items -----------------------------------------------------------------------------

class WriteTest : public LinkTest {
  protected:
    // 70 bytes are split into frames of 32, 32 and 6, and each byte equals its index, so a shifted
    // or repeated part would show in the frames.
    WriteTest() : item(0x0B, 70) {
        for (int i = 0; i < 70; ++i) item.SetData(i, static_cast<std::uint8_t>(i));
    }
    // A frame is "w", then item, sequence, length, data and checksum in hex, and a carriage
    // return. In the last one the bytes 0B, 02, 06 and 40 to 45 add up to 1A2; the low byte is A2,
    // and 100 - A2 is 5E.
    static constexpr const char* kFrames[] = {
        "w0B0020000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1FE5\r",
        "w0B0120202122232425262728292A2B2C2D2E2F303132333435363738393A3B3C3D3E3FE4\r",
        "w0B02064041424344455E\r",
    };
    RADIO_ITEM item;
};

TEST_F(WriteTest, AnItemGoesFrameByFrameEachAnsweredByThePrompt) {
    Wake();
    // One prompt per frame: the next frame goes out after the prompt for the one before.
    for (int i = 0; i < 3; ++i) serial().AnswerNextWrite("\r\n>");
    Dispatch(IO_WRITE_ITEM, 0, &item);
    Drain();
    EXPECT_EQ(serial().writes, (std::vector<std::string>{kFrames[0], kFrames[1], kFrames[2]}));
    EXPECT_EQ(Kinds(), std::vector<std::string>{"done 6"});
}

// The repetition starts at the first frame and not at the one that failed, so a complete second
// run must be answered.
TEST_F(WriteTest, AFaultOnTheLastFrameSendsTheWholeItemAgain) {
    Wake();
    serial().AnswerNextWrite(">");
    serial().AnswerNextWrite(">");
    serial().AnswerNextWrite("{C02}>");
    for (int i = 0; i < 3; ++i) serial().AnswerNextWrite(">");
    Dispatch(IO_WRITE_ITEM, 0, &item);
    Drain();
    EXPECT_EQ(serial().writes, (std::vector<std::string>{kFrames[0], kFrames[1], kFrames[2],
                                                         kFrames[0], kFrames[1], kFrames[2]}));
    EXPECT_EQ(Kinds(), std::vector<std::string>{"done 6"});
}

// There is no frame to send, so there is no prompt to wait for; the done event still has to come,
// or the caller would wait for it in vain.
TEST_F(WriteTest, AnEmptyItemIsDoneWithoutAnExchange) {
    Wake();
    RADIO_ITEM empty(4, 0);
    Dispatch(IO_WRITE_ITEM, 0, &empty);
    Drain();
    EXPECT_TRUE(serial().writes.empty());
    EXPECT_EQ(Kinds(), std::vector<std::string>{"done 6"});
}

// Refused before anything about the request changes; a Retry finds nothing to send.
TEST_F(WriteTest, AnItemTooLargeIsRefusedForGood) {
    Wake();
    for (int i = 0; i < 3; ++i) serial().AnswerNextWrite(">");
    // A normal write goes first, so that the link has an earlier request which the retry below
    // could wrongly send again.
    Dispatch(IO_WRITE_ITEM, 0, &item);
    Drain();
    ASSERT_EQ(Kinds(), std::vector<std::string>{"done 6"});
    answers.clear();
    serial().writes.clear();
    RADIO_ITEM huge(0x18, 4096);
    Dispatch(IO_WRITE_ITEM, 0, &huge);
    Dispatch(IO_RETRY, 0);
    Drain();
    const std::string refusal =
        "link SYSTEM_ERROR! buffer overflow: IO_MSG, Please report this error.";
    // One refusal for the write and one for the retry, with nothing sent in between.
    EXPECT_EQ(Kinds(), (std::vector<std::string>{refusal, refusal}));
    EXPECT_TRUE(serial().writes.empty());
}

// ---- Opening -----------------------------------------------------------------------------------

TEST_F(LinkTest, AFailedOpenIsReportedAndARetryOpensThePortAgain) {
    // In the first two cases opening itself fails. In the third the port opens and setting its
    // line fails, which must close the port again.
    const struct {
        int open;
        int setLine;
        const char* message;
    } cases[] = {
        {SERIAL_NOT_FOUND, 0, "ERROR! ASYNCH. Port not found."},
        {SERIAL_IN_USE, 0, "ERROR! ASYNCH. Port already opened."},
        {0, 54, "ERROR! An ASYNCH MANAGER ERROR or unknown LINK ERROR occurred"},
    };
    for (const auto& c : cases) {
        serial().openStatus = c.open;
        serial().setLineStatus = c.setLine;
        answers.clear();
        serial().writes.clear();
        Dispatch(IO_OPEN, 1);
        Drain();
        EXPECT_EQ(Kinds(), std::vector<std::string>{"link " + std::string(c.message)});
        EXPECT_FALSE(serial().IsOpen(1)) << c.message;
        EXPECT_EQ(link->open, 0);
        serial().openStatus = 0;
        serial().setLineStatus = 0;
        // The retry knows the port from the failed IO_OPEN and starts from the "^" of the wake-up.
        Dispatch(IO_RETRY, 0);
        EXPECT_TRUE(serial().IsOpen(1)) << c.message;
        EXPECT_EQ(Writes(), "[^]") << c.message;
        // Closes the port so that the next case begins with a closed one.
        Dispatch(IO_CLOSE, 1);
    }
}

// The error is the link's own answer: the device sees no attempt to open it.
TEST_F(LinkTest, ARequestOnAClosedPortIsReportedWithoutTouchingIt) {
    Dispatch(IO_READ_SIZE);
    Drain();
    EXPECT_EQ(Kinds(), std::vector<std::string>{"link ERROR! ASYNCH. Port not open."});
    EXPECT_EQ(serial().opens, 0);
}

// ---- The event wait ----------------------------------------------------------------------------

// Bytes come at line speed; the loop sleeps only when none is waiting, and reads every byte that
// is there without a sleep between.
TEST_F(LinkTest, TheWaitNeverSleepsWhileBytesWait) {
    // Puts the paced device in place of the fixture's usual one before anything is opened. Replies
    // must therefore be scripted on pacing, not through serial().
    desk.fakes.Get().serial = &desk.fakes.pacing;
    FakeSerialDevice& pacing = desk.fakes.pacing;
    pacing.AnswerNextWrite("v");
    pacing.AnswerNextWrite(">");
    pacing.AnswerNextWrite(">");
    Dispatch(IO_OPEN, 1);
    int idles = 0;
    int sleptWithBytes = 0;
    // Runs whenever the loop goes to sleep. It notes whether bytes were waiting then, moves the
    // clock on by 3 ms so that more can arrive, and gives up after 10000 sleeps.
    desk.screen->onIdle = [&] {
        std::size_t waiting = 0;
        unsigned flags = 0;
        if (SerialQuery(1, waiting, flags) > 0) ++sleptWithBytes;
        desk.fakes.clock.AdvanceMs(3);
        if (++idles > 10000) throw KIT_INPUT_EXHAUSTED();
    };
    auto runUntilAnswer = [&] {
        while (answers.empty()) {
            KIT_EVENT event;
            // Called without GET_NO_WAIT, so the loop may sleep; that sleep is what is measured
            // here.
            KitEventGet(*desk.eventManager, event, 0);
            if (IsAnswer(event.type)) answers.push_back(event);
        }
    };
    runUntilAnswer();
    ASSERT_EQ(Kinds(), std::vector<std::string>{"done 3"});
    answers.clear();
    sleptWithBytes = 0;  // in the settle the program sleeps with the answer waiting, unread
    // The blanks lengthen the reply to 617 characters, so it arrives over many sleeps; they must
    // not disturb the parsing.
    std::string reply(600, ' ');
    reply += kItem5Reply;
    pacing.AnswerNextWrite(reply);
    Dispatch(IO_READ_ITEM, 5);
    const int before = idles;
    runUntilAnswer();
    EXPECT_EQ(Kinds(), std::vector<std::string>{"done 5"});
    EXPECT_EQ(sleptWithBytes, 0);
    // 617 bytes of 2.083 ms arrive over 1285 ms; each idle turn lets 3 ms pass.
    EXPECT_LE(idles - before, 1285 / 3 + 2);
}

// With nothing to read the loop sleeps exactly until the settle ends or the reply times out,
// and not at all longer.
TEST_F(LinkTest, AnIdleLoopSleepsUntilTheSettleOrTheTimeOutIsDue) {
    serial().AnswerNextWrite("v");
    serial().AnswerNextWrite(">");
    serial().AnswerNextWrite(">");
    std::vector<int> sleeps;
    // Stands in for the sleep: it notes the time asked for and moves the clock by just that much.
    // A negative time would be a sleep without an end, so the test is broken off there, as it is
    // after more than ten sleeps.
    desk.screen->onIdle = [&] {
        sleeps.push_back(desk.screen->waitTimeoutMs);
        if (desk.screen->waitTimeoutMs < 0 || sleeps.size() > 10) throw KIT_INPUT_EXHAUSTED();
        desk.fakes.clock.AdvanceMs(static_cast<std::uint64_t>(desk.screen->waitTimeoutMs));
    };
    auto runUntilAnswer = [&] {
        while (answers.empty()) {
            KIT_EVENT event;
            KitEventGet(*desk.eventManager, event, 0);
            if (IsAnswer(event.type)) answers.push_back(event);
        }
    };
    Dispatch(IO_OPEN, 1);
    runUntilAnswer();
    EXPECT_EQ(Kinds(), std::vector<std::string>{"done 3"});
    // One sleep covers the whole settle. The "v" came at the start of a second, so the time until
    // the clock is more than one second on is 2000 ms.
    EXPECT_EQ(sleeps, std::vector<int>{2000});
    answers.clear();
    sleeps.clear();
    Dispatch(IO_READ_SIZE);
    runUntilAnswer();
    EXPECT_EQ(Kinds(), std::vector<std::string>{"link ERROR! ASYNCH. Timeout, check connections."});
    // Again a single sleep: more than five whole seconds, counted from the start of a second,
    // makes 6000 ms.
    EXPECT_EQ(sleeps, std::vector<int>{6000});
}

}  // namespace
