/*
 * Saves and loads a map list's items as a file of record groups: identity, version, then one group
 * per item. Saving turns fields into items, composes every group in memory and only then replaces
 * the file. Loading empties the list, checks identity and version, stores groups up to the end of
 * the file and maps the items back to fields. Both directions go through SendItem and ReceiveItem,
 * which set up their frames alike.
 */
#include "framework/files/data_file.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/event_codes.h"
#include "framework/frame/io_frame.h"
#include "framework/items/map_list.h"
#include "framework/items/radio_item.h"
#include "framework/tool_profile.h"
#include "platform/dos/dos_file.h"
#include "platform/dos/dos_path.h"

namespace {

constexpr std::uint8_t FILE_OUT_TERMINATOR = '\n';
constexpr int FILE_IN_TERMINATOR = 0;

// A frame of the file's medium set for MSG_FILE_RECORD, whatever kind a record carries.
IO_FRAME FileFrame() {
    IO_FRAME frame(FILE_OUT_TERMINATOR, FILE_IN_TERMINATOR);
    // The loop runs to the end of the table, so the last row of this kind would win; without one
    // the frame keeps what its constructor gave it.
    for (const COMMAND_ENTRY& row : COMMAND_TABLE) {
        if (row.kind == MSG_FILE_RECORD) {
            frame.letter = row.letter;
            frame.sendType = row.sendType;
            frame.replyType = row.replyType;
        }
    }
    return frame;
}

// The whole file is composed in memory, each line feed put as CR LF, and then written at once:
// one write to check instead of a flush per line.
class DOS_TEXT_STREAM final : public FRAME_STREAM {
  public:
    // This stream only collects output, so a read finds nothing.
    int Peek() override { return -1; }
    int Get() override { return -1; }
    // A line feed after "A" makes three bytes: A, CR, LF.
    void Put(std::uint8_t ch) override {
        if (ch == '\n') text.push_back('\r');
        text.push_back(static_cast<char>(ch));
    }
    int Flush() override { return 0; }

    std::string text;
};

// A text of at most DATA_FILE_TEXT_SIZE characters into text (one more byte for the NUL).
void CopyText(const char* from, char* text) {
    // A null text counts as empty, and strnlen stops at the limit, so a longer text is cut.
    const std::size_t length = from != nullptr ? strnlen(from, DATA_FILE_TEXT_SIZE) : 0;
    if (length > 0) std::memcpy(text, from, length);
    text[length] = '\0';
}

// An empty text would write no group at all, and the file could not be loaded again.
int TakeIdentityText(char* text) {
    const TOOL_PROFILE& profile = GetToolProfile();
    // A model ID from the profile's callback takes the place of the fixed identity text; when the
    // callback fails, the save ends before a file is touched.
    if (profile.getModelIdText != nullptr) {
        char model[DATA_FILE_TEXT_SIZE + 1] = {};
        if (profile.getModelIdText(model) != 0) return -1;
        CopyText(model, text);
    } else {
        CopyText(profile.identityText, text);
    }
    return text[0] != '\0' ? 0 : -1;
}

// An empty version is refused like an empty identity, because ReadIdentity expects both groups.
int TakeVersionText(char* text) {
    CopyText(ToolVersionText(), text);
    return text[0] != '\0' ? 0 : -1;
}

// One item too large fails the whole save. With a maxItemSize of 103, an item of 100 bytes passes
// and one of 101 does not.
bool ItemsFitTheReader(const ITEM_LIST& items) {
    const int largest = GetToolProfile().maxItemSize - 3;
    for (const RADIO_ITEM* item = items.FirstItem(); item != nullptr;
         item = ITEM_LIST::NextItem(item)) {
        if (item->GetSize() > largest) return false;
    }
    return true;
}

// Saving over a FIFO or a device would replace it with a regular file (or fail half way).
bool IsReplaceableTarget(const std::string& fileName) {
    struct stat st {};
    // A failing stat counts as replaceable, which lets a save create a new file; any other trouble
    // with the path is left to DosCreateReplacement.
    if (stat(DosNativePath(fileName).c_str(), &st) != 0) return true;
    return S_ISREG(st.st_mode);
}

// The length is not tested here: CopyText bounds the two texts and ItemsFitTheReader the items
// beforehand. Bytes past the length are left over from the group before.
void SetRecord(MSG_RECORD& record, int item, const std::uint8_t* bytes, int length) {
    record.kind = MSG_FILE_RECORD;
    record.item = static_cast<std::int16_t>(item);
    record.length = static_cast<std::int16_t>(length);
    if (length > 0) std::memcpy(record.data.data(), bytes, static_cast<std::size_t>(length));
}

int WriteReplacement(const std::string& fileName, const std::string& text) {
    std::string tempPath;
    std::FILE* file = DosCreateReplacement(fileName, tempPath);
    if (file == nullptr) return -1;
    // A short write abandons the temporary file, so the commit is reached only with the whole text
    // handed over.
    if (std::fwrite(text.data(), 1, text.size(), file) != text.size()) {
        DosAbandonReplacement(file, tempPath);
        return -1;
    }
    return DosCommitReplacement(file, tempPath, fileName);
}

// The group's first DATA_FILE_TEXT_SIZE bytes at most, ended by a NUL.
void TakeGroupText(const MSG_RECORD& record, char* text) {
    const int length = record.length < DATA_FILE_TEXT_SIZE ? record.length : DATA_FILE_TEXT_SIZE;
    std::memcpy(text, record.data.data(), static_cast<std::size_t>(length));
    text[length] = '\0';
}

void StoreGroup(ITEM_LIST& items, const MSG_RECORD& record) {
    // A lone NUL is no group: an empty item is never saved, so nothing is lost by passing it.
    if (record.length <= 0) return;
    // The item is requested with the group's length, and just as many bytes are copied into it.
    RADIO_ITEM* item = items.AddItem(record.item, record.length);
    std::memcpy(item->GetBuffer(), record.data.data(), static_cast<std::size_t>(record.length));
}

}  // namespace

int DATA_FILE::DataFileWrite(MAPLIST* mapList, const std::string& fileName) {
    if (mapList == nullptr) return -1;
    const ENCODE_FOR_SAVE encode = GetToolProfile().encodeForSave;
    // A profile's own encoder replaces the plain mapping of fields to items, and it alone can stop
    // the save at this point.
    if (encode == nullptr) {
        MapFieldsToItems(mapList);
    } else if (encode(mapList) != 0) {
        return -1;
    }
    return WriteItems(*mapList->GetItemList(), fileName);
}

int DATA_FILE::DataFileRead(MAPLIST* mapList, const std::string& fileName) {
    if (mapList == nullptr) return -1;
    const int result = ReadItems(*mapList->GetItemList(), fileName);
    // Fields change only after a complete load. After a failure they keep their values, though the
    // item list has already been emptied and may hold part of the file.
    if (result == 0) MapItemsToFields(mapList, CMD_LOAD);
    return result;
}

int DATA_FILE::WriteItems(const ITEM_LIST& items, const std::string& fileName) {
    DOS_TEXT_STREAM stream;
    // Composing comes first, so a refused text or item leaves the target alone.
    if (WriteItems(items, stream) != 0 || !IsReplaceableTarget(fileName)) return -1;
    return WriteReplacement(fileName, stream.text);
}

int DATA_FILE::WriteItems(const ITEM_LIST& items, FRAME_STREAM& stream) {
    char identity[DATA_FILE_TEXT_SIZE + 1];
    char version[DATA_FILE_TEXT_SIZE + 1];
    // Both texts and all item sizes are checked before the first group goes out, so these refusals
    // leave the stream empty.
    if (TakeIdentityText(identity) != 0 || TakeVersionText(version) != 0) return -1;
    if (!ItemsFitTheReader(items)) return -1;

    MSG_RECORD record;
    // Identity before version, both as item 0: ReadIdentity tells them apart by order alone.
    for (const char* text : {identity, version}) {
        SetRecord(record, 0, reinterpret_cast<const std::uint8_t*>(text),
                  static_cast<int>(std::strlen(text)));
        if (SendItem(stream, record) != 0) return -1;
    }
    for (const RADIO_ITEM* item = items.FirstItem(); item != nullptr;
         item = ITEM_LIST::NextItem(item)) {
        SetRecord(record, item->GetNumber(), item->GetBuffer(), item->GetSize());
        if (SendItem(stream, record) != 0) return -1;
    }
    return 0;
}

int DATA_FILE::ReadItems(ITEM_LIST& items, const std::string& fileName) {
    // Emptied before the file is opened, so a file that cannot be opened also leaves an empty
    // list.
    items.DeleteAll();
    std::FILE* file = DosOpenRegularStream(fileName, "rb");
    if (file == nullptr) return -1;
    FRAME_FILE_STREAM stream(file);
    int result = ReadItems(items, stream);
    // A read error looks like the end of the file to the stream; it is no complete file.
    if (result == 0 && std::ferror(file)) result = FRAME_BAD_CHECKSUM;
    std::fclose(file);
    return result;
}

int DATA_FILE::ReadItems(ITEM_LIST& items, FRAME_STREAM& stream) {
    items.DeleteAll();
    MSG_RECORD record;
    const int result = ReadIdentity(stream, record);
    return result == 0 ? ReadItemGroups(stream, record, items) : result;
}

int DATA_FILE::ReadIdentity(FRAME_STREAM& stream, MSG_RECORD& record) {
    char identity[DATA_FILE_TEXT_SIZE + 1];
    char version[DATA_FILE_TEXT_SIZE + 1];
    // Every failure here, even the end of the file, becomes FRAME_BAD_CHECKSUM: a file without
    // both groups is damaged, not empty.
    if (ReceiveItem(stream, record) != 0) return FRAME_BAD_CHECKSUM;
    TakeGroupText(record, identity);
    if (ReceiveItem(stream, record) != 0) return FRAME_BAD_CHECKSUM;
    TakeGroupText(record, version);
    const int answer = CheckProductVersion(identity, static_cast<int>(std::strlen(identity)),
                                           version, static_cast<int>(std::strlen(version)));
    // Only an answer of 1 accepts the file; any other gives -1, which sets a refused identity or
    // version apart from an unreadable group.
    return answer == 1 ? 0 : -1;
}

int DATA_FILE::ReadItemGroups(FRAME_STREAM& stream, MSG_RECORD& record, ITEM_LIST& items) {
    for (;;) {
        const int result = ReceiveItem(stream, record);
        // Here -1 from ReceiveItem is the regular end of the file and so a success. Any other
        // failure is passed on, with the groups stored so far still in the list.
        if (result == -1) return 0;
        if (result != 0) return result;
        StoreGroup(items, record);
    }
}

int DATA_FILE::SendItem(FRAME_STREAM& stream, const MSG_RECORD& record) {
    // Each group gets a fresh frame, so no frame state carries over from the last one.
    IO_FRAME frame = FileFrame();
    return WriteRecordGroup(frame, stream, record);
}

int DATA_FILE::ReceiveItem(FRAME_STREAM& stream, MSG_RECORD& record) {
    record.kind = MSG_FILE_RECORD;
    IO_FRAME frame = FileFrame();
    return ReadRecordGroup(frame, stream, record);
}

// Reads the leading decimal number: "12 km" gives 12, and a text without one gives 0, as null
// does. A number too large for a long gives the nearest limit.
long TextToLong(const char* text) {
    if (text == nullptr) return 0;
    return std::strtol(text, nullptr, 10);
}
