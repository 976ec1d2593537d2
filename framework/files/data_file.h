// The data file (".dat"): a configuration's radio items as the hex record groups of the link, in
// a DOS text file: the identity group, the version group, then one group per item. DATA_FILE has
// no state; its operations work on the item list of the map list they are given.
#pragma once

#include <string>

class FRAME_STREAM;
class ITEM_LIST;
class MAPLIST;
struct MSG_RECORD;

// The identity and version texts keep at most this many characters, written and read.
constexpr int DATA_FILE_TEXT_SIZE = 32;

class DATA_FILE {
  public:
    // Saves the configuration: MapFieldsToItems (or the tool's encodeForSave), then WriteItems of
    // the map list's items. 0, or -1 when the tool's encoding refuses, the file cannot be
    // created, an item is too large or the tool refuses its identity (kprog60t without a radio
    // model); the old file is then untouched.
    int DataFileWrite(MAPLIST* mapList, const std::string& fileName);

    // Loads a configuration: ReadItems into the map list's items and, when the whole file was
    // read, MapItemsToFields with CMD_LOAD. Its result (0, -1, 105, 106, 107, 112); after a
    // failure the field items are untouched and the item list empty or partly filled.
    int DataFileRead(MAPLIST* mapList, const std::string& fileName);

    // Writes the items, in list order, after the registered tool's identity and version groups.
    // Everything that can refuse the save is checked before the file is touched: the identity
    // (getModelIdText), and every item's size against what ReceiveItem accepts (MAX_ITEM_SIZE -
    // 3 bytes), so that no file is saved that cannot be loaded again. The text goes to a new file
    // beside the target that replaces it only once every write, the flush and the close have
    // succeeded. 0, or -1 (refused, cannot be created, or lost on the way: the old file is then
    // as it was). A target that exists and is no regular file is refused.
    int WriteItems(const ITEM_LIST& items, const std::string& fileName);
    // The same text onto a stream, each line ended as the stream puts a line feed: 0, or -1
    // (refused as above, or the stream lost the text).
    int WriteItems(const ITEM_LIST& items, FRAME_STREAM& stream);

    // Empties the list, then reads the file into it: 0 loaded; -1 cannot be opened (also a FIFO
    // or device) or refused by the tool's CheckProductVersion; 106 the identity or version group
    // cannot be read, or the file cannot be read on; else the code of the first faulty group
    // (105 letter, 106 checksum, item or a group cut off, 107 sequence, 112 too long). A group
    // adds its bytes at the start of the item of its number, grown to the group's length if
    // shorter; after a fault the list keeps what was read so far.
    int ReadItems(ITEM_LIST& items, const std::string& fileName);
    // The same from a stream; its end is the end of the file.
    int ReadItems(ITEM_LIST& items, FRAME_STREAM& stream);

    // One record group of a MSG_FILE_RECORD: lines of up to 32 bytes ending in a line feed, then
    // a NUL. A record of length 0 writes nothing. 0, or -1 when the record is longer than
    // ReceiveItem accepts (nothing written) or the stream lost the text.
    int SendItem(FRAME_STREAM& stream, const MSG_RECORD& record);

    // Reads one record group of the file into the record: 0, -1 at the end of the file, or the
    // group's fault code as ReadItems gives them.
    int ReceiveItem(FRAME_STREAM& stream, MSG_RECORD& record);

  private:
    // The identity and version groups and the tool's check: 0, 106 or -1.
    int ReadIdentity(FRAME_STREAM& stream, MSG_RECORD& record);
    // Groups up to the end of the file: 0 or the first group's fault.
    int ReadItemGroups(FRAME_STREAM& stream, MSG_RECORD& record, ITEM_LIST& items);
};

// Decimal text to a long, as strtol; also used by the tools' callbacks. Null reads as 0.
long TextToLong(const char* text);
