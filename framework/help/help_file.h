// Reading the help file: a text file of topics, each starting after a separator of three '-'
// in a row; the rest of the separator's line is the topic's title, the text up to the next
// separator its body. Text before the first separator belongs to no topic, and the last topic
// ends three characters before the end of the file, so a help file ends with a separator. CR LF
// and LF end lines alike; a 0x1A byte ends the file. The functions read the stream they are
// given and own nothing.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// A title keeps at most this many characters; the rest of its line is dropped.
inline constexpr std::size_t HELP_TITLE_LENGTH = 255;

// The topic index of indexSize topics, and one entry more that closes the last of them: entry
// k is the byte position where topic k + 1 starts (just after its separator). After the last
// topic found comes the file's length, or, when the file has more topics than the index holds,
// the start of the first one left out; every entry after that is -1.
std::vector<std::int64_t> BuildTopicIndex(std::FILE* file, int indexSize);

// The topic between two entries of the index: the title line (no line end, no CR) and the body
// up to three characters before the next topic's start. In the body every line end is one
// blank, a '\' is a line break ('\n'), a tab is a blank and a NUL is dropped. 0, or -1 when the
// entries are not a topic of the file (the body then holds what could be read).
int ReadHelpTopic(std::FILE* file, std::int64_t start, std::int64_t next, std::string& title,
                  std::string& body);
