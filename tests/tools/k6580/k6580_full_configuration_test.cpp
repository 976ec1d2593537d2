// Whole K6580 configurations through data files: one with every table at its largest saves,
// loads and saves again byte for byte; and files of the older database versions, written here
// record by record from bytes worked out by hand, load with their own codings and save in the
// layouts of the version a save stamps, which load back to the same values.
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "framework/event_codes.h"
#include "tests/tools/k6580/k6580_config_fixture.h"
#include "tools/k6580/k6580_channels.h"
#include "tools/k6580/k6580_key_presets.h"
#include "tools/k6580/k6580_selcall_identity.h"

namespace {

using K6580FullConfiguration = K6580ConfigTest;
using Bytes = std::vector<int>;

// Pads the number to two digits, so "CH " and 7 give "CH 07". The buffer takes 15 characters and
// snprintf cuts off anything longer; "PRESET19", with 8, is among the longest made here.
std::string Numbered(const char* prefix, int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%s%02d", prefix, n);
    return text;
}

// The choice by its text, as the pages set it.
void Choose(FI_ENUM* item, const char* text) {
    // A text that is not in the list gives a negative position. The assertion then leaves this
    // helper before SetEnumPosition is called with it, but the calling test goes on.
    ASSERT_GE(item->FindText(text), 0) << text;
    item->SetEnumPosition(item->FindText(text), 0);
}

// ---- Every table at its largest -----------------------------------------------------------------
constexpr const char* SIGNALLING[] = {"", "C 67.0", "C250.3", "D  023", "D  526", "C100.0"};
// A channel's transmit signalling is of its receive kind, or none.
constexpr const char* TRANSMIT_SIGNALLING[] = {"", "C 71.9", "", "D  754", "", "C203.5"};
constexpr const char* GROUP_TYPES[] = {"S", "P", "V", "D", "DP", "VS", "DS"};
constexpr const char* DTMF_32 = "0123456789ABCD*#0123456789ABCD*#";
// SELCALL tones that read back as they were sent ("A" would come back as "G").
constexpr const char* SELCALL_32 = "123456789BCDFG0G123456789BCDF000";

// Fills both channel pages from one running number. n / 50 picks the page and n % 50 the row, so n
// = 73 is row 23 of the second page with ID 74. The IDs run from 1 to 100 without a gap or a
// repeat across the pages, which the group members rely on.
void FillChannels() {
    chan1->SetRowsInUse(50);
    chan2->SetRowsInUse(50);
    for (int n = 0; n < 100; ++n) {
        const K6580_CHANNEL_PAGE& page = k6580ChannelPages[n / 50];
        const int row = n % 50;
        (*page.chanId)->SetValue(std::to_string(n + 1).c_str(), row);
        (*page.chanName)->SetValue(Numbered("CH ", n).c_str(), row);
        (*page.rxFreq)->SetStoredValue(470000000 + n * 493750, row);
        (*page.txFreq)->SetStoredValue(470005000 + n * 495000, row);
        (*page.ctcssDcsRx)->SetValue(SIGNALLING[n % 6], row);
        (*page.ctcssDcsTx)->SetValue(TRANSMIT_SIGNALLING[n % 6], row);
    }
}

// Groups 101-120, each of 16 channels.
void FillGroups() {
    grp->SetRowsInUse(20);
    for (int g = 0; g < 20; ++g) {
        grp_id->SetValue(std::to_string(101 + g).c_str(), g);
        grp_name->SetValue(Numbered("GROUP ", g).c_str(), g);
        grp_type->SetValueByStr(GROUP_TYPES[g % 7], g);
        grp_programmable->SetValue(static_cast<std::int16_t>(g % 2), g);
        // The steps of 6 stay below 100 within a group (15 * 6 = 90), so its 16 channels are all
        // different, and the remainder keeps them within the IDs 1 to 100. For g = 19 and k = 15
        // that is 1 + 185 % 100 = 86, stored in cell 19 * 16 + 15 = 319.
        for (int k = 0; k < 16; ++k)
            grp_member->SetValue(std::to_string(1 + (g * 5 + k * 6) % 100).c_str(),
                                 g * grp_member->cellsPerRow + k);
        // A new row shows only two members; without this the other fourteen would be set but not
        // shown.
        grp_member->SetShownCount(16, g);
    }
}

void FillSymbols() {
    sym->SetRowsInUse(20);
    for (int s = 0; s < 20; ++s) {
        sym_name->SetValue(Numbered("SYM-", s).c_str(), s);
        const int kind = s % 3;  // none, DTMF, SELCALL
        sym_sigType->SetValueByStr(kind == 0 ? "NONE" : (kind == 1 ? "DTMF" : "SELCALL"), s);
        sym_sigSeq->SetValue(kind == 0 ? "" : (kind == 1 ? DTMF_32 : SELCALL_32), s);
        // Each fourth symbol gets "0", the other even ones a group and the odd ones a channel: s =
        // 2 gives 103, s = 3 gives 3. The highest group is 101 + 18 = 119, within the 101 to 120
        // that FillGroups makes.
        sym_newChan->SetValue(s % 4 == 0 ? "0" : std::to_string(s % 2 == 0 ? 101 + s : s).c_str(),
                              s);
        sym_newStatus->SetValue(s % 5 == 0 ? "N" : std::to_string(s * 4).c_str(), s);
    }
}

void FillStatusesAndPresets() {
    txFormat->SetValue("RRRRR--SS", 0);
    rxFormat->SetValue("RRRRR--SS", 0);
    txCall1->SetValue("12345-V", 0);
    // The status table gets its rows from UpdateStatusDisplayRows, not from SetRowsInUse, so the
    // maximum has to be set before that call and the texts after it.
    maxStatusDigit->SetStoredValue(100, 0);
    UpdateStatusDisplayRows();
    for (int s = 0; s < 100; ++s) statDisp_msg->SetValue(Numbered("MSG ", s).c_str(), s);
    presetSig->SetRowsInUse(20);
    for (int p = 0; p < 20; ++p) {
        presetSig_number->SetStoredValue(p, p);
        presetSig_label->SetValue(Numbered("PRESET", p).c_str(), p);
        presetSig_rxSig->SetValue(SIGNALLING[p % 6], p);
        // The shift by 3 gives each preset two different entries, and unlike the channels some mix
        // the kinds: preset 1 receives "C 67.0" and transmits "D  526".
        presetSig_txSig->SetValue(SIGNALLING[(p + 3) % 6], p);
    }
}

void FillOptions() {
    radioType->SetValue(83, 0);
    cbsn->SetValue("1234567", 0);
    selcall->SetValue(1, 0);
    dtmf->SetValue(1, 0);
    pwrUpMsg1->SetValue("FLEET ONE", 0);
    pwrUpMsg2->SetValue("  \\<+-*/>  ", 0);
    Choose(pwrOffSave, "High");
    vLID->SetStoredValue(2550, 0);
    selcallTxTolerance->SetStoredValue(0, 0);
    reverseToneBurstDuration->SetStoredValue(255, 0);
    // These lists are indexed by key up to K6580_KEY_COUNT, so a further key needs a further entry
    // in each of the four. The keys cover a channel (100), a group (120) and "0", and a sequence
    // of either kind or none.
    const char* functions[] = {"Preset Call (Normal)", "Preset Call (Emergency)",
                               "Preset Call (Normal)"};
    const char* channels[] = {"100", "120", "0"};
    const char* types[] = {"DTMF", "SELCALL", "None"};
    const char* sequences[] = {DTMF_32, SELCALL_32, ""};
    for (int k = 0; k < K6580_KEY_COUNT; ++k) {
        const K6580_KEY& key = k6580Keys[k];
        Choose(*key.function, functions[k]);
        Choose(*key.action, k == 1 ? "Long" : "Normal");
        (*key.channel)->SetValue(channels[k], 0);
        (*key.status)->SetValue(k == 2 ? "N" : "99", 0);
        Choose(*key.signalling, types[k]);
        (*key.sequence)->SetValue(sequences[k], 0);
    }
}

TEST_F(K6580FullConfiguration, EveryTableAtItsLargestSavesLoadsAndSavesToTheSameBytes) {
    FillOptions();
    FillChannels();
    FillGroups();
    FillSymbols();
    FillStatusesAndPresets();
    ASSERT_EQ(dataFile.DataFileWrite(map.get(), PathOf("full.dat")), 0);
    const std::string saved = FileBytes(PathOf("full.dat"));
    ITEM_LIST* items = map->GetItemList();
    EXPECT_EQ(BytesOf(items, 11).size(), 1700u);
    EXPECT_EQ(BytesOf(items, 12).size(), 560u);
    // A symbol's size depends on its signalling: 12 bytes, and 32 more for a sequence. Of the 20
    // symbols the 7 with s % 3 == 0 have none. The other tables have fixed records: 100 channels
    // of 17 bytes, 20 groups of 28, 100 statuses of 8 and 20 presets of 10.
    EXPECT_EQ(BytesOf(items, 13).size(), 7u * 12 + 13u * 44);
    EXPECT_EQ(BytesOf(items, 18).size(), 800u);
    EXPECT_EQ(BytesOf(items, 25).size(), 200u);
    for (int key : {16, 17}) EXPECT_EQ(BytesOf(items, key).size(), 44u) << key;
    // The third key has no sequence and so takes 12 bytes where the other two take 12 + 32 = 44.
    EXPECT_EQ(BytesOf(items, 23).size(), 12u);
    // The counts of channels, groups and symbols, then the size of the symbol table in two bytes,
    // high byte first: 0x0290 = 656 = 7 * 12 + 13 * 44. Statuses and presets follow.
    EXPECT_EQ(BytesOf(items, 1), (Bytes{100, 20, 20, 0x02, 0x90, 100, 20}));

    // Clears everything filled in above, so the second save can only match if the load brought
    // each value back from the file.
    ResetAllFields(fields.get());
    ASSERT_EQ(dataFile.DataFileRead(map.get(), PathOf("full.dat")), 0);
    ASSERT_EQ(dataFile.DataFileWrite(map.get(), PathOf("again.dat")), 0);
    EXPECT_EQ(FileBytes(PathOf("again.dat")), saved);
    EXPECT_TRUE(messages.Texts().empty());

    EXPECT_EQ(grp->RowsInUse(), 20);
    EXPECT_EQ(grp_member->GetShownCount(19), 16);
    EXPECT_EQ(sym->RowsInUse(), 20);
    EXPECT_STREQ(sym_sigSeq->GetValue(2), SELCALL_32);
    EXPECT_EQ(statDisp->RowsInUse(), 100);
    // Status texts come back padded with spaces to 8 characters and the power-up messages to 16,
    // so they are not compared with the text that was set.
    EXPECT_STREQ(statDisp_msg->GetValue(99), "MSG 99  ");
    EXPECT_EQ(presetSig->RowsInUse(), 20);
    EXPECT_STREQ(presetSig_label->GetValue(19), "PRESET19");
    EXPECT_STREQ(pgm1SigNo->GetValue(0), DTMF_32);
    EXPECT_STREQ(pgm2Chan->GetValue(0), "120");
    EXPECT_STREQ(pwrUpMsg2->GetValue(0), "  \\<+-*/>       ");
    EXPECT_EQ(vLID->GetStoredValue(0), 2550);
    EXPECT_EQ(reverseToneBurstDuration->GetStoredValue(0), 255);
}

// ---- Files of older databases -------------------------------------------------------------------
// A data file as a tool of that version writes one: record groups of at most 32 bytes a record,
// each record "f", item, sequence, length, data and the two's complement of their sum in hex,
// ended by CR LF; a NUL after each group.
std::string Hex(int byte) {
    // The mask keeps the low byte, which makes a negative argument come out as its two's
    // complement: -8 gives "F8".
    char text[3];
    std::snprintf(text, sizeof text, "%02X", byte & 0xFF);
    return text;
}

// Group(6, {1}) sums 6 + 0 + 1 + 1 = 8 and gives "f06000101F8". Longer data is split and the
// sequence counts the records from 0: the 51 bytes of three channels become records of 32 and 19
// bytes. Empty data gives the closing NUL alone.
std::string Group(int item, const Bytes& data) {
    std::string text;
    int sequence = 0;
    for (std::size_t at = 0; at < data.size(); at += 32, ++sequence) {
        const std::size_t length = std::min<std::size_t>(32, data.size() - at);
        int sum = item + sequence + static_cast<int>(length);
        text += "f" + Hex(item) + Hex(sequence) + Hex(static_cast<int>(length));
        for (std::size_t k = 0; k < length; ++k) {
            text += Hex(data[at + k]);
            sum += data[at + k];
        }
        text += Hex(-sum) + "\r\n";
    }
    // The NUL is built as a string of length 1, because a "\0" literal would be appended as an
    // empty text.
    return text + std::string(1, '\0');
}

Bytes TextOf(const std::string& text, std::size_t size) {
    Bytes bytes(text.begin(), text.end());
    // Fills up with spaces to the size, and would cut a longer text off at it.
    bytes.resize(size, ' ');
    return bytes;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The default channel record with its ID and the digit of its name.
Bytes Channel(int id) {
    // 17 bytes, the size of a channel record. The digit is made by adding to '0', so only IDs up
    // to 9 give a proper name.
    return {id, 'C', 'H', 'A', 'N', '0' + id, ' ', 0xA0, ' ', 0, 0, 0, 0, 0x5E, 0x7F, 0x7F, 0x01};
}

// Group 30 "NORTH" of type VS on channels 1 and 3, 31 "WEST" of type DS on channel 2, 32 "EAST"
// of type DP without members, with the type codes of the version.
Bytes Groups(int vs, int ds, int dp) {
    // A record is 28 bytes: the ID, 8 characters of name, the type code at byte 9, the number of
    // members at byte 11 and room for 16 members from byte 12. Members are numbered from 0, so
    // channels 1 and 3 are written as 0 and 2. The resize fills the unused places with zeros.
    auto record = [](Bytes head) {
        head.resize(28, 0);
        return head;
    };
    return Concat({
        record({30, 'N', 'O', 'R', 'T', 'H', ' ', ' ', ' ', vs, 0, 2, 0, 2}),
        record({31, 'W', 'E', 'S', 'T', ' ', ' ', ' ', ' ', ds, 1, 1, 1}),
        record({32, 'E', 'A', 'S', 'T', ' ', ' ', ' ', ' ', dp, 0, 0}),
    });
}

struct OLD_FILE {
    const char* version;
    Bytes groups;
    bool presets;    // version 102 on: item 25, the preset count and its flag
    bool tolerance;  // version 103 on: item 29
    // What it loads as.
    const char* eastType;
    // A file without item 29 reads as 8, which is not the field's own default of 12.
    std::int32_t toleranceRead;
};

std::string FileOf(const OLD_FILE& old) {
    const Bytes counts = old.presets ? Bytes{3, 3, 0, 0, 0, 0, 2} : Bytes{3, 3, 0, 0, 0, 0};
    // Byte 6 carries the preset flag 0x80, which must agree with the seventh byte of the counts:
    // both are there or neither is.
    const Bytes options{0x30, 0x85, 0x00, 0x50, 0x00, 0xA9, old.presets ? 0x80 : 0x00, 0, 0, 0};
    std::string text = Group(0, TextOf("K6580", 5)) + Group(0, TextOf(old.version, 4));
    text += Group(3, {0x31, 0x10, 0xB8, 0x0D, 0x60});
    // The last byte, 13, is 0 here, yet the reverse tone burst loads as 150 from all of these
    // versions; the save then writes 150 into that place.
    text += Group(
        4, {0x3C, 0x1E, 0x00, 0x05, 0x06, 0x3C, 0x3F, 0x32, 0x64, 0x0F, 0x0F, 0x64, 0x03, 0x00});
    text += Group(5, options);
    text += Group(1, counts);
    text += Group(2, Concat({TextOf("OLD RADIO", 16), TextOf("", 16)}));
    text += Group(11, Concat({Channel(1), Channel(2), Channel(3)}));
    text += Group(6, {1});
    text += Group(12, old.groups);
    // Transmit DCS 023 and receive CTCSS 67.0; no signalling.
    if (old.presets)
        text += Group(25, Concat({TextOf("AMBULANC", 8), Bytes{0x80, 0x00}, TextOf("POLICE", 8),
                                  Bytes{0x7F, 0x7F}}));
    if (old.tolerance) text += Group(29, {0x05});
    text += Group(19, {0, 0, 0});
    return text;
}

void WriteText(const std::string& path, const std::string& text) {
    // Binary mode keeps CR LF as written on every platform, and the size is passed because the
    // text contains NULs.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

// Called twice for each version, after the old file and after the file saved from it, so it may
// only expect what survives the change of layout.
void ExpectOldFileValues(const OLD_FILE& old) {
    EXPECT_STREQ(pwrUpMsg1->GetValue(0), "OLD RADIO       ");
    EXPECT_EQ(chan1->RowsInUse(), 3);
    ASSERT_EQ(grp->RowsInUse(), 3);
    EXPECT_STREQ(grp_type->GetEnumString(0), "VS");
    EXPECT_STREQ(grp_type->GetEnumString(1), "DS");
    EXPECT_STREQ(grp_type->GetEnumString(2), old.eastType);
    EXPECT_EQ(grp_member->GetShownCount(0), 2);
    EXPECT_STREQ(grp_member->GetValue(1), "3");
    // EAST has no members in the file but still shows one cell, the minimum of grp_member.
    EXPECT_EQ(grp_member->GetShownCount(2), 1);
    EXPECT_EQ(presetSig->RowsInUse(), old.presets ? 2 : 0);
    if (old.presets) {
        EXPECT_STREQ(presetSig_txSig->GetValue(0), "D  023");
        EXPECT_STREQ(presetSig_rxSig->GetValue(0), "C 67.0");
        EXPECT_STREQ(presetSig_label->GetValue(1), "POLICE");
    }
    EXPECT_EQ(selcallTxTolerance->GetStoredValue(0), old.toleranceRead);
    EXPECT_EQ(reverseToneBurstDuration->GetStoredValue(0), 150);
    EXPECT_EQ(vLID->GetStoredValue(0), 60);
}

TEST_F(K6580FullConfiguration, OlderDatabasesLoadWithTheirCodingsAndSaveInTheirOwn) {
    // VS, DS and DP are coded 20, 28 and 2 up to 0101, and 36, 44 and 19 from 0102 on. The old
    // code 2 loads as "P", so EAST is a "P" group in the first two files and stays one when saved.
    const OLD_FILE files[] = {
        {"0002", Groups(20, 28, 2), false, false, "P", 8},
        {"0101", Groups(20, 28, 2), false, false, "P", 8},
        {"0102", Groups(36, 44, 19), true, false, "DP", 8},
        {"0103", Groups(36, 44, 19), true, true, "DP", 5},
    };
    for (const OLD_FILE& old : files) {
        SCOPED_TRACE(old.version);
        messages.Clear();
        WriteText(PathOf("old.dat"), FileOf(old));
        // Also removes what the version before left in the fields, so that each pass starts alike.
        ResetAllFields(fields.get());
        ASSERT_EQ(dataFile.DataFileRead(map.get(), PathOf("old.dat")), 0);
        ExpectOldFileValues(old);

        // The save is stamped "0104" and holds that version's layouts.
        ASSERT_EQ(dataFile.DataFileWrite(map.get(), PathOf("saved.dat")), 0);
        ITEM_LIST* items = map->GetItemList();
        const Bytes groups = BytesOf(items, 12);
        ASSERT_EQ(groups.size(), 84u);
        // Byte 9 of each 28-byte record. The save writes the newer codes whatever was loaded: the
        // 20 and 28 of the older files become 36 and 44, and EAST is 19 as "DP" or 2 as "P".
        EXPECT_EQ((Bytes{groups[9], groups[28 + 9], groups[56 + 9]}),
                  (Bytes{36, 44, std::string(old.eastType) == "DP" ? 19 : 2}));
        // Seven bytes even for the files that came with six, since the layout written has a place
        // for the preset count.
        EXPECT_EQ(BytesOf(items, 1).size(), 7u);
        EXPECT_EQ(BytesOf(items, 29), (Bytes{old.toleranceRead}));
        EXPECT_EQ(BytesOf(items, 4)[13], 150);
        EXPECT_FALSE(BytesOf(items, 24).empty()) << "the display texts";

        ResetAllFields(fields.get());
        ASSERT_EQ(dataFile.DataFileRead(map.get(), PathOf("saved.dat")), 0);
        ExpectOldFileValues(old);
        ASSERT_EQ(dataFile.DataFileWrite(map.get(), PathOf("again.dat")), 0);
        // Saving what was just loaded must change nothing: after the first save the configuration
        // has reached a stable form.
        EXPECT_EQ(FileBytes(PathOf("again.dat")), FileBytes(PathOf("saved.dat")));
        EXPECT_TRUE(messages.Texts().empty());
    }
}

}  // namespace
